// The Caribbean Stud table's widgets, made from the kit's templates and its own felt, with every
// part bound to its handler.
#include <string>

#include "engine/world.h"
#include "games/house_poker/caribbean_stud/caribbean_stud_scene_controller.h"
#include "games/house_poker/caribbean_stud/caribbean_stud_views.h"
#include "games/house_poker/house_felt_print.h"
#include "games/house_poker/house_poker_tables.h"
#include "shell/game_type.h"
#include "tablekit/table_settings.h"

namespace baize {

void CaribbeanStudSceneController::BuildWidgets() {
  // The settings push the chosen six-card table to the pays, and power play to the print; a switch
  // takes effect at the next ask and rebet, a stake already placed stays.
  auto& settings =
      LayTable({.name = "caribbeanStud",
                .spots = {{Chips::kAnte, "anteSpot", 0},
                          {Chips::kRaise0, "raise0Spot"},
                          {Chips::kRaise1, "raise1Spot"},
                          {Chips::kPowerPlay, "powerPlaySpot", 2, true},
                          {Chips::kSixCard, "sixCardSpot", 1, true}},
                .handBet = "raise0Spot",
                .settings = "house_poker/CaribbeanStudSettings",
                .switches = {TableSwitch::SixCardBet, TableSwitch::ShowCardAfterFold, TableSwitch::PowerPlayBet},
                .title = "Caribbean Stud",
                .texts = {.confirmAnte = "Confirm ante",
                          .first = {.name = "SixCard", .enter = "Six-card bet", .skip = "No six-card"},
                          .second = {.name = "PowerPlay", .enter = "Power play", .skip = "No power play, deal"}},
                .decisions = {FoldButton([this] { OnClickFold(); }),
                              StakeButton(&widgets_.raise, "raise", "Raise", [this] { OnClickRaise(); })},
                .print = [] { return FeltPrint(SwitchOn(TableSwitch::PowerPlayBet, GameType::CARIBEAN_POKER)); },
                .printFollowsSettings = true,
                .deal = &PokerStudServer::RequestDealCard});
  widgets_.payTable->FollowSettings(settings);
}

FeltPrintText CaribbeanStudSceneController::FeltPrint(bool powerPlay) {
  using Server = PokerStudServer;
  std::string high;
  for (const int rank : Server::kQualifyingHighCards) high += (high.empty() ? "" : "-") + house_print::RankWord(rank);
  FeltPrintText print{.title = house_print::DealerQualifies(high), .lines = {}};
  if (powerPlay) print.lines.push_back(house_print::Pays("Power play", Server::kPowerPlayMultiple));
  return print;
}

}  // namespace baize

namespace baize::games {

void BuildCaribbeanStudTable(engine::Node& root) {
  engine::Node::Create(root, "caribbeanStudTable").AddComponent<CaribbeanStudSceneController>();
}

}  // namespace baize::games
