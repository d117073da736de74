// ThreeCardPokerSceneController: the Three Card Poker table. The betting between hands is the
// house poker flow: an ante, then pair plus and the six-card bonus asked in turn when switched
// on, a rebet, and all three stakes stored as the last bets. The server books every stake and win
// when it decides; the table plays its answers back: the deal with pair plus and the ante bonus
// (paid at the deal, only revealed here), the play bet through the flow's bankroll test, or the
// fold; then the dealer's cards against queen high, the jackpot of a played hand (booked as the
// answer arrives), the ante and play chips, the banner, and the six-card bonus on both hands. The
// balance label holds each booked win back until its step shows it, so closing the table at any
// moment loses nothing.
#pragma once

#include "engine/routine.h"
#include "engine/widgets.h"
#include "games/house_poker/closed_rows_table.h"
#include "games/house_poker/three_card_poker/three_card_poker_server.h"
#include "tablekit/felt_print.h"

namespace baize {

class ThreeCardPokerCardView;
class ThreeCardPokerChipController;
class ThreeCardPokerPayoutTable;

// The widgets of the table, made from its template in Awake.
struct ThreeCardPokerWidgets
    : ClosedRowsWidgets<ThreeCardPokerCardView, ThreeCardPokerChipController, ThreeCardPokerPayoutTable> {
  engine::Button* play = nullptr;
};

class ThreeCardPokerSceneController
    : public ClosedRowsTable<ThreeCardPokerSceneController, ThreeCardPokerServer, ThreeCardPokerWidgets> {
 public:
  // What the felt prints, from the rules the server plays.
  static FeltPrintText FeltPrint();

  static constexpr const char* kTemplate = "tables/ThreeCardPoker";

  // Pauses of the play-back, seconds at speed 1.
  static constexpr double kAfterSideBetWin = 1;  // after the balance shows a side bet's win
  static constexpr double kDecisionLaid = 1;
  static constexpr DealerPauses kDealerShown{.turned = 1.95, .lit = 0.95, .named = 1.3};
  static constexpr double kTie = 2.35;
  static constexpr double kAnteWinFixed = 0.285;  // unscaled
  static constexpr float kWinBannerDelay = 2;
  static constexpr double kResultShown = 2;
  static constexpr double kChipsSwept = 0.6;  // the hand's chips home before the next show
  static constexpr double kFoldDealerShown = 2.55;

  ThreeCardPokerSceneController();

  // The table's actions in a hand, as its buttons call them.
  void OnClickPlay();
  void OnClickFold();

 private:
  void BuildWidgets() override;

  engine::Routine PlayDeal(ThreeCardPokerDealResponse deal) override;
  engine::Routine AnimAnteBonus(Money bonus);
  engine::Routine PlayResult(ThreeCardPokerResultResponse result) override;
  void ShowResult(const ThreeCardPokerResultResponse& result, const Money& won);
};

}  // namespace baize
