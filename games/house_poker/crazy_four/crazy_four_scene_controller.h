// CrazyFourPokerSceneController: the Crazy Four Poker table. The betting between hands is the
// house poker flow: an ante that lays the super bonus beside it, then Queen Up and the six-card
// bonus asked in turn when switched on, a rebet, and all three stakes stored as the last bets. The
// server books every stake and win when it decides; the table plays its answers back: the deal
// with the jackpot of the player's five and Queen Up (both booked at the deal, only revealed
// here), the raise of one ante (three with aces or better) through the flow's bankroll test, or
// the fold; then the dealer's cards against king high, the super bonus, the ante and play chips,
// the banner, and the six-card bonus card dealt beside the player's five. The balance label holds
// each booked win back until its step shows it, so closing the table at any moment loses nothing.
#pragma once

#include "engine/routine.h"
#include "engine/widgets.h"
#include "games/house_poker/closed_rows_table.h"
#include "games/house_poker/crazy_four/crazy_four_server.h"
#include "tablekit/felt_print.h"

namespace baize {

class CrazyFourPokerCardView;
class CrazyFourPokerChipController;
class CrazyFourPokerPayout;

// The widgets of the table, made from its template in Awake.
struct CrazyFourPokerWidgets
    : ClosedRowsWidgets<CrazyFourPokerCardView, CrazyFourPokerChipController, CrazyFourPokerPayout> {
  engine::Button* raise1 = nullptr;
  engine::Button* raise3 = nullptr;  // shown only with a pair of aces or better
};

class CrazyFourPokerSceneController
    : public ClosedRowsTable<CrazyFourPokerSceneController, CrazyFourPokerServer, CrazyFourPokerWidgets> {
 public:
  // What the felt prints, from the rules the server plays.
  static FeltPrintText FeltPrint();

  static constexpr const char* kTemplate = "tables/CrazyFourPoker";

  // Pauses of the play-back, seconds at speed 1.
  static constexpr double kDecisionLaid = 0.6;
  static constexpr double kTie = 2.35;
  static constexpr double kBeforeNotQualified = 0.5;
  static constexpr double kNotQualifiedShown = 1.5;
  static constexpr double kChipsSwept = 0.6;

  CrazyFourPokerSceneController();

  // The table's actions in a hand, as its buttons call them.
  void OnClickBetFlop(int betCount);
  void OnClickFold();

 private:
  void BuildWidgets() override;

  engine::Routine PlayDeal(CrazyFourPokerDealResponse deal) override;
  engine::Routine PlayResult(CrazyFourPokerResultResponse result) override;
  engine::Routine AnimSuperBonus(const CrazyFourPokerResultResponse& result);
  engine::Routine AnimMainBets(const CrazyFourPokerResultResponse& result);
  engine::Routine AnimFold(const CrazyFourPokerResultResponse& result);
  // The biggest win the round offers the statistics: a fold's side-bet winnings only.
  void ReportBiggestWin(const CrazyFourPokerResultResponse& result, const Money& sixCardWin) const;
};

}  // namespace baize
