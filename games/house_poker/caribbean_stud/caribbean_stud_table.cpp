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
  const TableFelt laid = LayFelt(GetWorld(), kTemplate, "caribbeanStud");
  Node& felt = laid.felt;

  // Cards, then chips over them, in the felt's own space so its anchors are their places.
  auto& cards = AddClosedRows<CaribbeanStudCardView>(felt, CaribbeanStudCardView::kCards);
  widgets_.cards = &cards;

  auto& chips = Node::Create(felt, "chips").AddComponent<Chips>();
  LaySpots(chips, felt,
           {{Chips::kAnte, "anteSpot", 0},
            {Chips::kRaise0, "raise0Spot"},
            {Chips::kRaise1, "raise1Spot"},
            {Chips::kPowerPlay, "powerPlaySpot", 2, true},
            {Chips::kSixCard, "sixCardSpot", 1, true}},
           {});
  widgets_.chips = &chips;
  widgets_.misc = &AddSideBetMisc(felt, SideBetSigns::Push);
  widgets_.payTable = &AddPayTable<PokerStudPayoutTable>(felt);

  AddHandLabels(widgets_, felt);
  widgets_.raiseTrans = &felt.Require("raise0Spot");
  widgets_.result = &AddResultPanel(laid.ui);

  // The settings, behind the bar's settings icon; they push the chosen six-card table to the pays.
  auto& settings = Node::Instantiate(laid.top, "house_poker/CaribbeanStudSettings", "settings")
                       .AddComponent<PokerStudSettingPanel>();
  widgets_.payTable->FollowSettings(settings);
  widgets_.settings = &settings;

  const TableFrame frame =
      BuildFrame("Caribbean Stud", settings,
                 {.confirmAnte = "Confirm ante",
                  .first = {.name = "SixCard", .enter = "Six-card bet", .skip = "No six-card"},
                  .second = {.name = "PowerPlay", .enter = "Power play", .skip = "No power play, deal"}});
  widgets_.fold = AddDecision(frame, "fold", "Fold", false);
  widgets_.raise = AddDecision(frame, "raise", "Raise", true);
  HouseFeltPrint(felt, &settings, [] { return FeltPrint(CaribbeanStudSettings::Load()); });
  FinishTable(*server_, chips, frame);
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
