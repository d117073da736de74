// CaribbeanStudSceneController: the Caribbean Stud table. The betting between hands is the house
// poker flow: an ante, then the six-card bonus and power play asked in turn when switched on, a
// rebet, and all three stakes stored as the last bets. The server books every stake and win when
// it decides; the table plays its answers back: the deal with the six-card bonus (paid at the
// deal, only revealed here) and the jackpot on the player's five (booked as the deal's answer
// arrives), the raise through the flow's bankroll test, the showdown against the dealer's
// qualification with the power play, and the fold. The balance label holds each booked win back
// until its step shows it, so closing the table at any moment loses nothing.
#pragma once

#include <vector>

#include "engine/routine.h"
#include "engine/widgets.h"
#include "games/house_poker/caribbean_stud/poker_stud_server.h"
#include "games/house_poker/closed_rows_table.h"
#include "tablekit/felt_print.h"

namespace baize {

class CaribbeanStudCardView;
class CaribbeanStudChipController;
class PokerStudPayoutTable;

// The widgets of the table, made from its template in Awake.
struct CaribbeanStudWidgets
    : ClosedRowsWidgets<CaribbeanStudCardView, CaribbeanStudChipController, PokerStudPayoutTable> {
  engine::Button* raise = nullptr;
};

class CaribbeanStudSceneController
    : public ClosedRowsTable<CaribbeanStudSceneController, PokerStudServer, CaribbeanStudWidgets> {
 public:
  // What the felt prints, from the rules the server plays, with power play where it is offered.
  static FeltPrintText FeltPrint(bool powerPlay);

  static constexpr const char* kTemplate = "tables/CaribbeanStud";

  // Pauses of the play-back, seconds at speed 1.
  static constexpr double kSideBetEnd = 0.5;
  static constexpr double kPowerPlayStart = 0.5;
  static constexpr double kPowerPlayStaked = 3.05;  // its stake alone on show, before its outcome
  static constexpr double kRaiseLaid = 0.7;
  // The dealer's hand shown, at the showdown and after a fold: `turned` from the turn's start.
  static constexpr DealerPauses kDealerShown{.turned = 3, .lit = 0.5, .named = 2};
  static constexpr double kRowLit = 1;  // whether or not a row lights
  static constexpr double kNotQualifiedShown = 1.5;
  static constexpr double kResultShown = 2;
  static constexpr double kFoldSweep = 0.5;
  static constexpr double kFoldCardsKept = 0.5;  // the dealer's cards not shown: before they go

  CaribbeanStudSceneController();

  // The table's actions in a hand, as its buttons call them.
  void OnClickRaise();
  void OnClickFold();

 private:
  void BuildWidgets() override;

  engine::Routine PlayDeal(PokerStudDealResponse deal) override;
  engine::Routine AnimSixCardResult(SixCardBonusResult result, Money stake);
  engine::Routine PlayResult(PokerStudResultResponse result) override;
  engine::Routine PlayFold(PokerStudFoldResponse fold) override;
};

}  // namespace baize
