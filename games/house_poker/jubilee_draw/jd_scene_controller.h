// JdSceneController: the Jubilee Draw table. The betting between hands is the house poker flow
// (ante, then the bonus and C5 side bets each asked when switched on, rebet, the fee); this class
// holds the requests of a hand (bet, check, fold) and plays the server's answers back as routines
// of named durations at the table's speed. Every win is booked by the server (or, for the
// jackpot, by the table) when the decision that earns it is taken; the routines only reveal it.
#pragma once

#include <span>
#include <vector>

#include "games/house_poker/house_board_table_scene.h"
#include "games/house_poker/jubilee_draw/jd_views.h"
#include "games/house_poker/jubilee_draw/poker_jd_server.h"
#include "tablekit/felt_print.h"
#include "tablekit/side_bet_result.h"

namespace baize {

// The widgets of the table, made by its builder.
struct JubileeDrawWidgets : BoardWidgets<CardViewController, ChipController, HouseClassPayTable, PokerJDSettingPanel> {
  std::vector<engine::Node*> hints;  // a marker over fold and bet
  engine::Node* felt = nullptr;      // holds the bet spots, whose pills show their stakes
  // The trail's places in a hand.
  const engine::Node* flopSpot = nullptr;
  const engine::Node* turnSpot = nullptr;
  const engine::Node* riverSpot = nullptr;
};

class JdSceneController final : public HouseBoardTable<JdSceneController, PokerJDServer, JubileeDrawWidgets>,
                                public PokerJDListener {
 public:
  // What the felt prints, from the rules the server plays.
  static FeltPrintText FeltPrint();

  // Spots of the betting flow.
  static constexpr int kAnteSpot = 0;
  static constexpr int kBonusSpot = 1;
  static constexpr int kC5Spot = 2;

  // Named durations, in seconds at speed 1.
  static constexpr double kDealShow = 4.05;
  static constexpr double kFlopShown = 0.75;
  static constexpr double kStreetShown = 1;
  static constexpr double kShowdownStart = 0.75;
  static constexpr double kDealerShown = 1.5;
  static constexpr double kDealerLit = 0.5;
  static constexpr double kDealerNamed = 4;
  static constexpr double kEqualHands = 1.35;
  static constexpr float kWinBannerDelay = 2.5F;
  static constexpr double kResultShown = 2;
  static constexpr double kC5BeforeChips = 3.25;
  static constexpr double kRoundClose = 1.5;
  static constexpr double kC5Start = 0.125;
  static constexpr double kC5BoardShown = 1.5;
  static constexpr double kC5NoBoard = 0.5;
  static constexpr double kC5Lit = 0.75;
  static constexpr double kC5Named = 1.25;
  static constexpr double kFoldBoardShown = 1.75;
  static constexpr SideBetPauses kBonusPauses{};
  static constexpr SideBetPauses kC5Pauses{1.5, 0.5, 2.25, 2.5, 1.5, 1, 1};

  JdSceneController();

  // The bet of the hand, as its button calls it (the check and the fold are the board table's).
  void OnBetButtonClick();

 protected:
  void BuildWidgets() override;
  void RequestDeal(std::span<const Money> stakes) override;
  void ResetRoundWidgets() override;
  void PlaceChips(int spot, const Money& added, const Money& spotTotal) override;
  void ClearChips(int spot) override;
  void HideButtons() override;

  void OnResponse(PokerDJStartGameModel model) override;
  void OnResponse(PokerJDFlopRoundResponse response) override;
  void OnResponse(PokerJDTurnRoundResponse response) override;
  void OnResponse(PokerJDRiverRoundResponse response) override;
  void OnResponse(PokerJDFoldResponse response) override;

 private:
  engine::Routine AnimMainOutcome(const BoardShowdownResult& model);
  engine::Routine AnimClearing(CardHandCompareResult result);
  engine::Routine AnimBonusBet(Money bonusWinMoney, PokerDJBonusBetWinType winType, std::vector<int> listUserCard);
  engine::Routine AnimC5Bet(bool willShowDealerCard);
  engine::Routine AnimFoldAndRestart(PokerJDFoldResponse response);

  Money Ante() const { return Flow().Stake(kAnteSpot); }
  // The felt's count of the stakes still on it.
  void ShowStakeLabel();
  void SetSpotAmount(const char* spot, const Money& amount);
  void ClearMainAmounts();
  SideBetStage Stage(int flowSpot);
  // A side bet's show whose win is shown at its reveal and whose spot's amount leaves with its chips.
  SideBetStage Staged(SideBetStage stage, int flowSpot);

  // Whether the main bets have left the felt.
  bool mainSettled_ = false;
};

}  // namespace baize
