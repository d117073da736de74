// The Boston 5 table's widgets, made from the kit's templates and its own felt, with every part
// bound to its handler.
#include "games/house_poker/boston5/boston5_table.h"

#include "engine/world.h"
#include "games/house_poker/boston5/boston5_scene_controller.h"
#include "games/house_poker/boston5/boston5_views.h"
#include "games/house_poker/house_felt_print.h"
#include "tablekit/rule_panels.h"
#include "tablekit/table_frame.h"

namespace baize {

namespace {

using engine::Node;
using Chips = Boston5ChipController;

}  // namespace

void Boston5SceneController::BuildWidgets() {
  // One unit on each of the ante and the first wagers at once; the raise's two wagers belong to
  // the hand, not to the flow.
  const TableFelt laid = LayClosedRowsFelt(widgets_, kTemplate, "boston5",
                                           {{Chips::kAnte, "anteSpot", 0},
                                            {Chips::kFirstWager1, "firstWager1Spot", 0},
                                            {Chips::kFirstWager2, "firstWager2Spot", 0},
                                            {Chips::kSecondWager1, "secondWager1Spot"},
                                            {Chips::kSecondWager2, "secondWager2Spot"},
                                            {Chips::kBonus, "bonusSpot", 1, true}},
                                           SideBetSigns::FlyingAmount, false);
  Node& felt = laid.felt;
  widgets_.raiseTrans = &felt.Require("secondWager1Spot");

  const TableFrame frame =
      BuildPlainFrame("Boston 5", {.confirmAnte = "Confirm ante",
                                   .first = {.name = "Bonus", .enter = "Bonus, deal", .skip = "No bonus, deal"},
                                   .second = {.name = nullptr, .enter = nullptr, .skip = nullptr}});
  frame.rules->SetTextKey(kRulesKey);
  widgets_.raise = AddDecision(frame, "raise", "Raise", true);
  HouseFeltPrint(felt, nullptr, [] { return FeltPrint(); });
  FinishTable(*server_, *widgets_.chips, frame);
}

FeltPrintText Boston5SceneController::FeltPrint() {
  using Server = Boston5Server;
  return {.title = house_print::Pays("A win", Server::kWinUnits - Server::kTieUnits, Server::kTieUnits),
          .lines = {"Dealer plays every hand"}};
}

}  // namespace baize

namespace baize::games {

void BuildBoston5Table(engine::Node& root) {
  engine::Node::Create(root, "boston5Table").AddComponent<Boston5SceneController>();
}

}  // namespace baize::games
