// HousePokerTableScene: the base of the house poker tables whose hand lies closed against the
// dealer's or the pay table (Three Card Poker, High Card Flush, Let It Ride, Caribbean Stud, Crazy
// Four, Bonus Six, Mississippi Stud, Boston 5). On ClosedHandTableScene it holds the steps those
// tables play alike at a hand's end: the banner with its sound, the bonus shows, and the banner and
// labels cleared with the cards swept to the pile.
//
// How to use it: derive it in place of ClosedHandTableScene and register the widgets with the
// kit's KeepWidgets(widgets_); the steps below find the cards, labels and banner there.
#pragma once

#include <string>

#include "cards/side_bets.h"
#include "engine/node.h"
#include "engine/routine.h"
#include "shell/game_type.h"
#include "shell/money.h"
#include "stats/base_stat_reporter.h"
#include "tablekit/closed_hand_table_scene.h"
#include "tablekit/house_betting_flow.h"
#include "tablekit/side_bet_payout_panels.h"
#include "tablekit/side_bet_result.h"
#include "tablekit/table_settings.h"

namespace baize {

// A side bet the player switches on or off in the table's settings; the switch is read at every
// ask and rebet, so a change counts from the next one.
HouseSideBet SwitchedSideBet(GameType game, TableSwitch setting);

// The pauses of the named bonus shows of the tables that deal a three-card and a six-card bonus
// (Let It Ride, Mississippi Stud), seconds at speed 1. The three-card hand is named before its row
// lights; its win stacks land before the panel counts stake and win. The six-card panel comes up
// before the win stacks and stays until the balance has counted them; each table times the lost
// stake's way to the dealer.
inline constexpr SideBetPauses kNamedThreeCardPauses{.rowAfterName = 1,
                                                     .named = 0.7,
                                                     .afterStacks = 0.7,
                                                     .panel = 1.5,
                                                     .toPlayer = 1.5,
                                                     .lossNamed = 1,
                                                     .toDealer = 0.85,
                                                     .noWinOut = 0};
constexpr SideBetPauses NamedSixCardPauses(double toDealer) {
  return {.named = 1,
          .afterStacks = 2.95,
          .panel = 1,
          .toPlayer = 1.25,
          .afterReveal = 0.5,
          .panelGone = 1.05,
          .lossNamed = 1.5,
          .toDealer = toDealer,
          .noWinOut = 0};
}

class HousePokerTableScene : public ClosedHandTableScene {
 public:
  // The no-win sign of a six-card bonus named by its hand.
  static constexpr const char* kNoSixCard = "No six card bonus win";
  // The no-win sign of a three-card bonus named by its hand.
  static constexpr const char* kNoThreeCard = "No three card bonus win";

 protected:
  using ClosedHandTableScene::ClosedHandTableScene;

  // The builders a table adds to the kit's. A card view of two closed rows at the felt's
  // userCard<i> and dealerCard<i> anchors, with its piles.
  template <class Cards>
  static Cards& AddClosedRows(engine::Node& felt, int cards) {
    auto& view = engine::Node::Create(felt, "cards").AddComponent<Cards>();
    view.SetSpots(HouseRowCardView::ClosedHandSpots(felt, "userCard", "dealerCard", cards));
    LayCardPiles(view, felt);
    return view;
  }
  // The player's and the dealer's labels, and the dealer's qualifying one when the table has it, at
  // the felt's anchors of those names.
  template <class W>
  static void AddHandLabels(W& w, engine::Node& felt, bool qualifying = true) {
    w.userHand = &AddSlidingHandLabel(felt.Require("userHandLabel"));
    w.dealerHand = &AddSlidingHandLabel(felt.Require("dealerHandLabel"));
    if (qualifying) w.qualifiedText = &AddSlidingHandLabel(felt.Require("qualifiedText"));
  }

  // The banner of the hand's end, with its sound: a win of `amount` (its words after `delay`), a
  // push, a loss of `amount`.
  void ShowWinBanner(const Money& amount, float delay);
  void ShowDrawBanner();
  void ShowLoseBanner(const Money& amount);
  // The dealer's cards turned up (the card view's own turn), then `pause` (seconds at speed 1).
  template <class Cards>
  engine::Routine TurnDealerCards(Cards* cards, double pause) {
    if (cards != nullptr) cards->StartRoutine(cards->AnimShowDealerCard(), "turn");
    co_await Wait(pause);
  }
  // The six-card bonus's show at the flow's spot, its row lit on the six-card table for the hand.
  SideBetStage SixCardShow(int flowSpot, SixCardBonusPayoutPanel* pays, int handValue);
  // The same named by the hand: the name is the win text and comes before a loss's sign; the panel
  // counts stake and win before the stacks fly.
  SideBetStage NamedSixCardShow(int flowSpot, SixCardBonusPayoutPanel* pays, int handValue, const std::string& name);
  // The three-card bonus named by its hand at the flow's spot: the name is the win text and comes
  // before a loss's sign, the hand's row lit won or lost; the panel counts stake and win once the
  // stacks have landed, and so does the biggest win.
  SideBetStage NamedThreeCardShow(int flowSpot, ThreeCardBonusPayoutTable* pays, int handValue, const std::string& name,
                                  const Money& stake, StatReporter::BaseStatReporter& reporter);
  static SideBetOutcome ThreeCardOutcome(const ThreeCardBetResult& result, const Money& stake) {
    return {.stake = stake, .win = result.payout > 0 ? result.winMoney - stake : Money()};
  }
  // A settled six-card bonus as the show's outcome: its net win, none on a loss.
  static SideBetOutcome SixCardOutcome(const SixCardBonusResult& result, const Money& stake) {
    return {.stake = stake, .win = result.payout > 0 ? result.winMoney - stake : Money()};
  }
  // The hand's end on the felt: the banner and the labels gone at once, the cards swept to the
  // pile, then `pause` (seconds at speed 1).
  engine::Routine ClearHand(double pause);
};

}  // namespace baize
