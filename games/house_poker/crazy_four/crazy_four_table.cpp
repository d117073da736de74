// The Crazy Four Poker table's widgets, made from the kit's templates and its own felt, with every
// part bound to its handler.
#include "games/house_poker/crazy_four/crazy_four_table.h"

#include <string>
#include <vector>

#include "engine/world.h"
#include "games/house_poker/crazy_four/crazy_four_scene_controller.h"
#include "games/house_poker/crazy_four/crazy_four_views.h"
#include "games/house_poker/house_felt_print.h"
#include "tablekit/table_frame.h"

namespace baize {

namespace {

using engine::Node;
using Chips = CrazyFourPokerChipController;

constexpr float kSixCardSlide = 50;  // the six clear of the pays on the left and of the hand names on the right

}  // namespace

void CrazyFourPokerSceneController::BuildWidgets() {
  // A chip on the ante lands on the super bonus too.
  const TableFelt laid = LayClosedRowsFelt(widgets_, kTemplate, "crazyFourPoker",
                                           {{Chips::kAnte, "anteSpot", 0},
                                            {Chips::kSuperBonus, "superBonusSpot", 0},
                                            {Chips::kPlay, "playSpot"},
                                            {Chips::kQueenUp, "queenUpSpot", 1, true},
                                            {Chips::kSixCard, "sixCardSpot", 2, true}},
                                           SideBetSigns::Push);
  Node& felt = laid.felt;
  widgets_.cards->sixCardPos.position = felt.Require("sixCardPos").LocalPosition();
  widgets_.cards->xDiffMoveListCardToLeft = kSixCardSlide;
  widgets_.handBet = &felt.Require("playSpot");

  // The settings, behind the bar's settings icon; they push the chosen six-card table to the pays.
  auto& settings = AddSettings<BaseSettingPanel>(
      widgets_, laid, "house_poker/CrazyFourPokerSettings",
      std::vector<TableSwitch>{TableSwitch::QueenUpBet, TableSwitch::SixCardBet, TableSwitch::ShowCardAfterFold});
  widgets_.payTable->FollowSettings(settings);

  const TableFrame frame =
      BuildFrame("Crazy Four Poker", settings,
                 {.confirmAnte = "Confirm ante",
                  .first = {.name = "QueenUp", .enter = "Queen Up", .skip = "No Queen Up"},
                  .second = {.name = "SixCard", .enter = "Six-card bet", .skip = "No six-card, deal"}});
  widgets_.fold = AddDecision(frame, "fold", "Fold", false, [this] { OnClickFold(); });
  widgets_.raise1 = AddDecision(frame, "raise1", "Raise", true, [this] { OnClickBetFlop(1); });
  widgets_.raise3 = AddDecision(frame, "raise3", "Raise 3x", true, [this] { OnClickBetFlop(3); });
  HouseFeltPrint(felt, nullptr, [] { return FeltPrint(); });
  FinishTable(*server_, *widgets_.chips, frame);
}

FeltPrintText CrazyFourPokerSceneController::FeltPrint() {
  using Server = CrazyFourPokerServer;
  return {.title = house_print::DealerQualifies(house_print::HandWord(Server::kDealerQualifiesAbove + 1)),
          .lines = {"Raise " + std::to_string(Server::kBigRaise) + "x with " +
                    house_print::HandWord(Server::k3xAbove + 1) + " or better"}};
}

}  // namespace baize

namespace baize::games {

void BuildCrazyFourPokerTable(engine::Node& root) {
  engine::Node::Create(root, "crazyFourPokerTable").AddComponent<CrazyFourPokerSceneController>();
}

}  // namespace baize::games
