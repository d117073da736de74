// The Caribbean Stud table's widgets, made from the kit's templates and its own felt, with every
// part bound to its handler.
#include "games/house_poker/caribbean_stud/caribbean_stud_table.h"

#include <string>

#include "engine/world.h"
#include "games/house_poker/caribbean_stud/caribbean_stud_scene_controller.h"
#include "games/house_poker/caribbean_stud/caribbean_stud_views.h"
#include "games/house_poker/house_felt_print.h"
#include "tablekit/table_frame.h"

namespace baize {

namespace {

using engine::Node;
using Chips = CaribbeanStudChipController;

}  // namespace

void CaribbeanStudSceneController::BuildWidgets() {
  const TableFelt laid = LayClosedRowsFelt(widgets_, kTemplate, "caribbeanStud",
                                           {{Chips::kAnte, "anteSpot", 0},
                                            {Chips::kRaise0, "raise0Spot"},
                                            {Chips::kRaise1, "raise1Spot"},
                                            {Chips::kPowerPlay, "powerPlaySpot", 2, true},
                                            {Chips::kSixCard, "sixCardSpot", 1, true}},
                                           SideBetSigns::Push);
  Node& felt = laid.felt;
  widgets_.handBet = &felt.Require("raise0Spot");

  // The settings, behind the bar's settings icon; they push the chosen six-card table to the pays.
  auto& settings = AddSettings<PokerStudSettingPanel>(widgets_, laid, "house_poker/CaribbeanStudSettings");
  widgets_.payTable->FollowSettings(settings);

  const TableFrame frame =
      BuildFrame("Caribbean Stud", settings,
                 {.confirmAnte = "Confirm ante",
                  .first = {.name = "SixCard", .enter = "Six-card bet", .skip = "No six-card"},
                  .second = {.name = "PowerPlay", .enter = "Power play", .skip = "No power play, deal"}});
  widgets_.fold = AddDecision(frame, "fold", "Fold", false, [this] { OnClickFold(); });
  widgets_.raise = AddDecision(frame, "raise", "Raise", true, [this] { OnClickBet(); });
  HouseFeltPrint(felt, &settings, [] { return FeltPrint(CaribbeanStudSettings::Load()); });
  FinishTable(*server_, *widgets_.chips, frame);
}

FeltPrintText CaribbeanStudSceneController::FeltPrint(const CaribbeanStudSettings& settings) {
  using Server = PokerStudServer;
  std::string high;
  for (const int index : Server::kQualifyingHighCards) {
    high += (high.empty() ? "" : "-") + house_print::RankWord(index == 0 ? 14 : index + 1);
  }
  FeltPrintText print{.title = house_print::DealerQualifies(high), .lines = {}};
  if (settings.powerPlay) print.lines.push_back(house_print::Pays("Power play", Server::kPowerPlayMultiple));
  return print;
}

}  // namespace baize

namespace baize::games {

void BuildCaribbeanStudTable(engine::Node& root) {
  engine::Node::Create(root, "caribbeanStudTable").AddComponent<CaribbeanStudSceneController>();
}

}  // namespace baize::games
