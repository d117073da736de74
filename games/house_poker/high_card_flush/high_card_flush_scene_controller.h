// HighCardFlushSceneController: the High Card Flush table. The betting between hands is the house
// poker flow: an ante, then the flush bet and the straight-flush bet asked in turn when switched
// on, a rebet, and all three stakes stored as the last bets; a deal needs a second ante beside the
// stakes, for the raise. The server books every stake and win when it decides; the table plays its
// answers back: the deal with both side bets (paid at the deal, only revealed here), the raise of
// one to three antes through the flow's bankroll test, or the fold; then the dealer's flush against
// its qualification, the ante and raise chips and the banner. The balance label holds each booked
// win back until its step shows it, so closing the table at any moment loses nothing.
#pragma once

#include <array>

#include "engine/routine.h"
#include "engine/widgets.h"
#include "games/house_poker/closed_rows_table.h"
#include "games/house_poker/high_card_flush/high_card_flush_server.h"
#include "tablekit/felt_print.h"

namespace baize {

class HighCardFlushCardView;
class HighCardFlushChipController;
class HighCardFlushPayoutTable;

// The widgets of the table, made from its template in Awake.
struct HighCardFlushWidgets
    : ClosedRowsWidgets<HighCardFlushCardView, HighCardFlushChipController, HighCardFlushPayoutTable> {
  std::array<engine::Button*, HighCardFlushServer::kMaxRaise> raise = {};  // 1x, 2x, 3x
};

class HighCardFlushSceneController
    : public ClosedRowsTable<HighCardFlushSceneController, HighCardFlushServer, HighCardFlushWidgets> {
 public:
  // What the felt prints, from the rules the server plays.
  static FeltPrintText FeltPrint();

  static constexpr const char* kTemplate = "tables/HighCardFlush";
  static constexpr int kFlushSpot = 1;
  static constexpr int kStraightFlushSpot = 2;
  // A side bet that paid this much or more to 1 keeps its chips in sight a while longer.
  static constexpr int kBigFactor = 11;

  // Pauses of the play-back, seconds at speed 1.
  static constexpr double kBigWinKept = 3;
  static constexpr double kRaiseLaid = 1;
  static constexpr double kEqualLengths = 2;
  static constexpr double kNotQualifiedNamed = 1;
  static constexpr double kFoldSwept = 0.5;
  static constexpr double kClearing = 0.2;

  HighCardFlushSceneController();

  // The table's actions in a hand, as its buttons call them.
  void OnClickRaise(int raiseCount);
  void OnClickFold();

 private:
  void BuildWidgets() override;

  engine::Routine PlayDeal(HighCardFlushDealResponse deal) override;
  engine::Routine PlayResult(HighCardFlushResultResponse result) override;
  engine::Routine PlayFold(HighCardFlushFoldResponse fold) override;
  engine::Routine AnimCleanUp(bool folded);
  // A side bet's win counted toward the hand's biggest win, stake included.
  void CountWin(const Money& credited);
};

}  // namespace baize
