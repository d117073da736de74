// The Bonus Six table's widgets, made from the kit's templates and its own felt, with every part
// bound to its handler.
#include <optional>
#include <string>
#include <vector>

#include "engine/world.h"
#include "games/house_poker/bonus_six/bonus_six_scene_controller.h"
#include "games/house_poker/bonus_six/bonus_six_views.h"
#include "games/house_poker/house_felt_print.h"
#include "games/house_poker/house_poker_tables.h"
#include "tablekit/table_frame.h"

namespace baize {

namespace {

using engine::Node;
using Chips = BonusSixChipView;

// The marker stands still right of the ring: circling, it would cross the spot's pill and label.
constexpr ClosedHandTableScene::TrailOrbit kTrail{.step = 0};
constexpr float kWinBeside = 70;
constexpr float kWinBelow = -10;
constexpr int kStacksPerRow = 3;
// Right of the hand's name, between the cards and the sixth card's spot: at the kit's place it
// would cover that spot.
constexpr float kResultRise = 110;

}  // namespace

void BonusSixSceneController::BuildWidgets() {
  // The re-bets and the sixth card are bets of the hand; the insurance is the flow's side bet.
  const TableFelt laid = LayRowFelt(widgets_, kTemplate, "bonusSix", &BonusSixCardView::Anchors,
                                    {{Chips::kAnte, "anteSpot", 0},
                                     {Chips::kInsurance, "insuranceSpot", kInsuranceSpot, true},
                                     {Chips::kRebets[0], "rebet1Spot"},
                                     {Chips::kRebets[1], "rebet2Spot"},
                                     {Chips::kBuy, "buySpot"}},
                                    kTrail, std::nullopt, BonusSixPays());
  Node& felt = laid.felt;
  // The trail marks each street at the card it shows.
  for (int i = BonusSixServer::kFirstShown; i < BonusSixCardView::kCards; ++i)
    streetPlaces_.push_back(&felt.Require("card" + std::to_string(i)));
  // The wins stand beside their stacks, level with them: above, they would cover the pills.
  Chips& chips = *widgets_.chips;
  // A win: a stack of one ante beside the ante and each re-bet; from a factor of 2 on, rows of three
  // stacks of win / factor over the win places, a row for each unit of the factor while places remain.
  chips.SetWinLayout({.spots = {Chips::kAnte, Chips::kRebets[0], Chips::kRebets[1]},
                      .beside = engine::Vec3{kWinBeside, kWinBelow, 0},
                      .perRow = kStacksPerRow,
                      .scaledStep = true});
  widgets_.result->GetNode().SetLocalPosition(widgets_.result->GetNode().LocalPosition() +
                                              engine::Vec3{0, kResultRise, 0});

  const TableFrame frame =
      BuildFrame("Bonus Six", {.confirmAnte = "Deal",
                               .first = {.name = "Insurance", .enter = "Insure (half ante)", .skip = "No insurance"},
                               .second = {.name = nullptr, .enter = nullptr, .skip = nullptr}});
  widgets_.fold = AddDecision(frame, "fold", "Fold", false, [this] { OnClickFold(); });
  widgets_.rebet = AddDecision(frame, "rebetAnte", "Re-bet", true, [this] { OnClickBet(); });
  // Both refusals are the same: no purchase.
  widgets_.surrender = AddDecision(frame, "surrender", "Surrender", false, [this] { OnClickYesNoBuyCard(false); });
  widgets_.noBuy = AddDecision(frame, "noBuy", "No", false, [this] { OnClickYesNoBuyCard(false); });
  widgets_.buy = AddDecision(frame, "buy", "Buy sixth card", true, [this] { OnClickYesNoBuyCard(true); });
  HouseFeltPrint(felt, nullptr, [] { return FeltPrint(); });
  FinishTable(*server_, chips, frame);
}

FeltPrintText BonusSixSceneController::FeltPrint() {
  using Server = BonusSixServer;
  const std::string pair = house_print::Sentence(house_print::HandWord(Server::kPayingPairs[0].lowest));
  // The insurance is half the ante (Server::Insurance); the sixth card costs one more.
  return {.title = pair + " or better pays on " + house_print::RankWord(Server::kPaidAntes) + " antes",
          .lines = {"Insurance of half the ante buys a sixth card for one ante"}};
}

}  // namespace baize

namespace baize::games {

void BuildBonusSixTable(engine::Node& root) {
  engine::Node::Create(root, "bonusSixTable").AddComponent<BonusSixSceneController>();
}

}  // namespace baize::games
