// UltimateTexasHoldemSceneController: the Ultimate Texas Hold'em table. The betting between hands
// is the house poker flow: the ante laid on the ante and the blind spots at once, then trips, bad
// beat and the six-card bet asked in turn (each as its switch says), rebet, four last bets. The
// server books every stake and win inside the request that decides it; the table plays its answers
// back: the deal, a check or a bet of 4x or 3x, the flop, a check or 2x, the turn and river, a
// call or a fold, then the settlement stage by stage (the board, trips, the six-card bonus, the
// dealer's cards, the jackpot, the dealer's qualification, bad beat, the blind, ante and play).
// Each booked win is held back from the balance until its stage shows it, so closing the table at
// any moment loses nothing. Hints show in the game's own edition when the settings ask for them.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/routine.h"
#include "engine/widgets.h"
#include "games/house_poker/house_board_table_scene.h"
#include "games/house_poker/ultimate_holdem/ultimate_holdem_labels.h"
#include "games/house_poker/ultimate_holdem/ultimate_holdem_server.h"
#include "games/house_poker/ultimate_holdem/ultimate_holdem_views.h"
#include "tablekit/felt_print.h"
#include "tablekit/side_bet_result.h"

namespace baize {

// The widgets of the table, made by its builder.
struct UltimateHoldemWidgets : BoardWidgets<UltimateHoldemCardView, UltimateHoldemChipView, UltimateHoldemPayoutTable,
                                            UltimateHoldemSettingPanel> {
  engine::Button* bet4 = nullptr;
  engine::Button* bet3 = nullptr;
  engine::Button* bet2 = nullptr;
  engine::Button* call = nullptr;
  engine::Button* hint = nullptr;    // the advice again, in the game's own edition
  std::vector<engine::Node*> hints;  // a marker over check, bet 4x, 3x, 2x, call and fold
  engine::Node* playSpot = nullptr;
};

class UltimateTexasHoldemSceneController
    : public HouseBoardTable<UltimateTexasHoldemSceneController, UltimateTexasHoldemServer, UltimateHoldemWidgets>,
      public UltimateTexasHoldemListener {
 public:
  // What the felt prints, from the rules the server plays.
  static FeltPrintText FeltPrint();

  static constexpr int kTripsSpot = 1;
  static constexpr int kBadBeatSpot = 2;
  static constexpr int kSixCardSpot = 3;

  // Pauses of the play-back, seconds at speed 1.
  static constexpr double kAfterBet = 0.5;
  static constexpr double kHint = 0.4;
  static constexpr double kStreetShown = 0.5;
  static constexpr double kHandLit = 0.5;
  static constexpr double kShowdownLit = 1;  // a hand lit at the end, before its name
  static constexpr double kBoardShown = 1;
  static constexpr double kPlayerNamed = 1.25;
  static constexpr double kDealerShown = 1;
  static constexpr double kDealerNamed = 1.5;
  static constexpr double kQualified = 1.5;
  static constexpr double kBeforeNotQualified = 0.5;
  static constexpr double kNotQualifiedShown = 3;
  static constexpr double kTie = 2.35;
  static constexpr double kSixCardTrail = 0.75;
  static constexpr double kSixCardLit = 0.5;
  static constexpr double kSixCardKept = 0.75;  // the hand kept as a best hand, before its name
  static constexpr double kSixCardNamed = 1.25;
  static constexpr double kDraw = 1;
  static constexpr double kAnteWinStep = 0.2;  // the ante's win leaves before the play's
  static constexpr double kMainWins = 1;
  static constexpr float kWinBannerDelay = 2.5F;
  static constexpr double kChipsToPlayer = 1.5;
  static constexpr double kBeforeLoss = 0.5;
  static constexpr double kLossShown = 0.95;
  static constexpr double kSweepStep = 0.2;
  // A pushed blind's show is timed in plain seconds, whatever the speed.
  static constexpr double kBlindPushGone = 0.5;

  static constexpr const char* kTripsWin = "Trips Win +";
  static constexpr const char* kNoTrips = "No Trip bet win";
  static constexpr const char* kBadBeatWin = "Bad Beat Win +";
  static constexpr const char* kNoBadBeat = "No Bad Beat win";
  static constexpr const char* kBlindWin = "Blind Win +";
  static constexpr const char* kBlindPush = "Blind pushes";

  UltimateTexasHoldemSceneController();

  // A play bet of that many antes, as its button calls it (the check and the fold are the board
  // table's).
  void OnClickBet(int antes);

 protected:
  void BuildWidgets() override;
  void RequestDeal(std::span<const Money> stakes) override;
  void ResetRoundWidgets() override;
  void HideButtons() override;

  void OnResponse(PokerDJStartGameModel deal) override;
  void OnResponse(BoardStreetAnswer street) override;
  void OnResponse(UltimateTexasHoldemEndGameResponse response) override;

 private:
  static HouseBettingRules Rules(const UltimateTexasHoldemSceneController* table);
  bool SideBetOn(int spot) const;
  // A street's play-back offering these decisions, the hint button among them, and the advice.
  BoardStreet Offer(std::vector<engine::Button*> buttons, BoardStreet street);
  // The advice for the decision in play, also as the hint button asks it; none when hints are off.
  void ShowHint();
  bool ShowsHandRank() const;
  // A side bet's show: a win's panel counts the stake in; a won stake leaves the felt's count with
  // its chips, a lost one stays counted until the hand ends (the pill clears either way); the
  // balance shows stake and win.
  SideBetStage Stage(int spot, bool won, std::string winText, std::string noWinText);

  engine::Routine AnimDeal(PokerDJStartGameModel deal);
  engine::Routine AnimStreet(bool river, CardHand hand);
  engine::Routine AnimEndGame(UltimateTexasHoldemEndGameResponse end, PokerJackpotWin jackpot);
  engine::Routine AnimRevealBoard(const UltimateTexasHoldemEndGameResponse& end);
  engine::Routine AnimSixCard(const UltimateTexasHoldemEndGameResponse& end);
  engine::Routine AnimDealerCards(const UltimateTexasHoldemEndGameResponse& end);
  engine::Routine AnimMainResult(const UltimateTexasHoldemEndGameResponse& end);
  engine::Routine AnimBlind(const UltimateTexasHoldemEndGameResponse& end);
  void Report(const CardHand& hand) const;

  // The hand's stake on a flow spot: ante, trips, bad beat, six-card.
  const Money& Stake(int spot) const { return Flow().Stake(spot); }
  bool flopShown_ = false;
  bool riverShown_ = false;
};

}  // namespace baize
