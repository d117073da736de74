// The Mississippi Stud table's widgets, made from the kit's templates and its own felt, with every
// part bound to its handler.
#include <string>
#include <utility>
#include <vector>

#include "cards/card_hand.h"
#include "engine/world.h"
#include "games/house_poker/dock_hint.h"
#include "games/house_poker/house_felt_print.h"
#include "games/house_poker/house_poker_tables.h"
#include "games/house_poker/mississippi_stud/mis_stud_scene_controller.h"
#include "games/house_poker/mississippi_stud/mis_stud_views.h"
#include "tablekit/table_frame.h"

namespace baize {

namespace {

using Chips = MisStudChipView;

// The marker stands still right of the ring, between it and the next: circling, it would cross the
// spot's pill and label.
constexpr ClosedHandTableScene::TrailOrbit kTrail{.step = 0};
constexpr float kAnteWinBeside = 95;
constexpr float kStreetWinBeside = 62;
constexpr float kWinBelow = -10;

}  // namespace

void MisStudSceneController::BuildWidgets() {
  // The streets are bets of the hand, without a pill: their stacks say what lies there.
  std::vector<Spot> streets;
  for (int street = 0; street < MisStudServer::kStreets; ++street) {
    for (int k = 0; k < Chips::kStreetSpots; ++k)
      streets.push_back({.name = Chips::StreetSpot(street, k), .node = Chips::StreetSpot(street, k), .pill = false});
  }
  const TableFelt laid = LayStreetFelt(widgets_, kTemplate, "misStud", &MisStudCardView::Anchors,
                                       {{Chips::kAnte, "anteSpot", 0}}, streets, kTrail, MisStudPays());
  // The wins stand beside their stacks, level with them: above, they would hide the cards' corners.
  Chips& chips = *widgets_.chips;
  // A win: a stack of one ante beside the ante and beside each street stack; from 2 to 1 on, a stack
  // of win / multiple on each of the first multiple - 1 win places there are.
  Chips::WinLayout wins{
      .spots = {Chips::kAnte}, .beside = engine::Vec3{kStreetWinBeside, kWinBelow, 0}, .fewerRows = 1};
  for (const Spot& spot : streets) wins.spots.push_back(spot.name);
  chips.SetWinLayout(std::move(wins));
  chips.Spot(Chips::kAnte).winBeside = engine::Vec3{-kAnteWinBeside, kWinBelow, 0};
  for (int street = 0; street < MisStudServer::kStreets; ++street)
    streetPlaces_.push_back(&laid.felt.Require(Chips::StreetSpot(street, 0)));

  const TableFrame frame = BuildStreetFrame(
      widgets_, laid, "house_poker/MisStudSettings", "Mississippi Stud", "Confirm ante",
      std::vector<TableSwitch>{TableSwitch::ThreeCardBet, TableSwitch::SixCardBet, TableSwitch::ShowCardAfterFold});
  widgets_.fold = AddDecision(frame, "fold", "Fold", false, [this] { OnClickFold(); });
  widgets_.hint = AddDecision(frame, "hint", "Hint", false, [this] { OnTriggerHint(); });
  for (int count = 1; count <= MisStudServer::kMaxStreetBet; ++count) {
    const std::string n = std::to_string(count);
    widgets_.streets.push_back(AddDecision(frame, ("bet" + n).c_str(), ("Bet " + n + "x").c_str(), count == 1,
                                           [this, count] { OnClickBetStreet(count); }));
  }
  for (engine::Button* advised : {widgets_.streets[0], widgets_.streets[1], widgets_.streets[2], widgets_.fold}) {
    widgets_.hints.push_back(&AddDockHint(advised->GetNode(), true));
  }
  HouseFeltPrint(laid.felt, nullptr, [] { return FeltPrint(); });
  FinishTable(*server_, chips, frame);
}

FeltPrintText MisStudSceneController::FeltPrint() {
  using Server = MisStudServer;
  const std::string paying = house_print::Sentence(house_print::RankWord(Server::kLowestPayingPair, true));
  const std::string pushing = house_print::Sentence(house_print::RankWord(Server::kLowestPushPair, true));
  return {.title = "Bet 1x to " + std::to_string(Server::kMaxStreetBet) + "x on every street",
          .lines = {house_print::Pays(paying + " or better", Server::kJacksOrBetterPays),
                    pushing + " to " + house_print::RankWord(Server::kLowestPayingPair - 1, true) + " push"}};
}

}  // namespace baize

namespace baize::games {

void BuildMisStudTable(engine::Node& root) {
  engine::Node::Create(root, "misStudTable").AddComponent<MisStudSceneController>();
}

}  // namespace baize::games
