// LetItRideSceneController: the Let It Ride table. The betting between hands is the house poker
// flow: three equal bets (a chip lands on all three spots), then the three-card and six-card
// bonuses asked in turn when switched on, a rebet, and every stake stored as the last bets. The
// server books every stake and win when it decides; the table plays its answers back: the deal
// with the three-card bonus (paid at the deal, only revealed here), the two decisions (withdraw a
// bet or let it ride; the buttons grey while a decision is on its way and ignore taps), and the
// second decision's settlement: the community cards, the jackpot on the five, the final hand's
// pay on each bet still in play, and the six-card bonus with its extra card. The balance label
// holds each booked win back until its step shows it, so closing the table at any moment loses
// nothing.
#pragma once

#include <span>
#include <utility>

#include "engine/routine.h"
#include "engine/widgets.h"
#include "games/house_poker/let_it_ride/let_it_ride_server.h"
#include "games/house_poker/street_table_scene.h"
#include "tablekit/felt_print.h"

namespace baize {

class LetItRideCardView;
class LetItRideChipView;
class ThreeCardBonusPayoutTable;

// The widgets of the table, made from its template in Awake.
struct LetItRideWidgets : ClosedHandWidgets<LetItRideCardView, LetItRideChipView, ThreeCardBonusPayoutTable> {
  engine::Button* withdraw = nullptr;
  const engine::Node* betTrans[LetItRideServer::kSpots] = {};  // where the trail marks each decision
};

class LetItRideSceneController : public StreetTable<LetItRideSceneController, LetItRideServer, LetItRideWidgets> {
 public:
  // What the felt prints, from the rules the server plays.
  static FeltPrintText FeltPrint();

  static constexpr const char* kTemplate = "tables/LetItRide";

  // Pauses of the play-back, seconds at speed 1.
  static constexpr double kDealShown = 2;
  // The three-card bonus lights as its trail arrives; the six-card bonus waits for the hand's end.
  static constexpr ThreeCardSteps kThreeCard{.start = 0.5, .lightAtOnce = true, .darkensPays = true, .end = 0.85};
  static constexpr SixCardSteps kSixCard{.start = 2.85, .toDealer = 1.45};
  static constexpr double kWithdrawn = 0.15;  // the bet on its way back, before the card turns
  static constexpr double kTurned = 0.5;      // the card turned, before the buttons take taps again
  static constexpr double kLastTurned = 1;
  static constexpr double kHandNamed = 1.5;
  static constexpr double kRowLit = 0.5;
  static constexpr double kWinStacked = 0.5;
  static constexpr double kBannerShown = 0.95;
  static constexpr int kLongBannerFrom = 3;  // three of a kind and up hold the banner longer
  static constexpr double kLongBannerMore = 0.5;
  static constexpr double kBigWinStep = 0.095;  // more banner time for each pay step beyond 1 to 1
  static constexpr double kBigWinMost = 2;
  static constexpr double kSwept = 0.75;

  LetItRideSceneController();

  // The table's actions in a hand, as its buttons call them.
  void OnClickWithdraw();
  void OnClickContinue();

 protected:
  void RequestDeal(std::span<const Money> stakes) override;
  void ResetRoundWidgets() override;

  // The deal and the first decision credit what they answer (the three-card bonus, the bet taken
  // back): it is held back for their shows.
  void OnResponse(StreetDeal deal) override;
  void OnResponse(StreetCard turn) override { PlayAnswer(ShowStreet(std::move(turn))); }
  engine::Routine ShowDeal(StreetDeal deal) override;
  engine::Routine ShowStreet(StreetCard turn) override;
  engine::Routine ShowSettled(StreetResult end, PokerJackpotWin jackpot) override;
  // Let It Ride has no fold: every hand is played to its settlement.
  engine::Routine ShowFold(StreetFold /*fold*/) override { co_return; }

 private:
  void BuildWidgets() override;
  // The decision buttons shown; usable, or greyed and deaf to taps.
  void ShowDecision(bool usable);

  engine::Routine AnimFinalHand(const StreetResult& end);
};

}  // namespace baize
