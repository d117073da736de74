// The Mississippi Stud table's widgets, made from the kit's templates and its own felt, with every
// part bound to its handler.
#include "games/house_poker/mississippi_stud/mis_stud_table.h"

#include <string>
#include <utility>
#include <vector>

#include "cards/card_hand.h"
#include "engine/component.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "games/house_poker/dock_hint.h"
#include "games/house_poker/house_felt_print.h"
#include "games/house_poker/mississippi_stud/mis_stud_scene_controller.h"
#include "games/house_poker/mississippi_stud/mis_stud_views.h"
#include "tablekit/table_frame.h"

namespace baize {

namespace {

using engine::Node;
using Chips = MisStudChipView;

// The marker stands still right of the ring, between it and the next: circling, it would cross the
// spot's pill and label.
constexpr ClosedHandTableScene::TrailOrbit kTrail{.step = 0};
constexpr float kHintJump = 10;
constexpr float kAnteWinBeside = 95;
constexpr float kStreetWinBeside = 62;
constexpr float kWinBelow = -10;

// A small jump a second, only while the marker is shown: a hidden one bouncing would keep the
// table drawing every frame while it waits.
class HintHop final : public engine::Component {
 protected:
  void OnActivated() override {
    home_ = GetNode().LocalPosition();
    hop_ = engine::tween::JumpTo(GetNode(), home_, kHintJump, 1).SetLoops(-1);
  }
  void OnDeactivated() override {
    if (!hop_.IsActive()) return;
    hop_.Kill();
    GetNode().SetLocalPosition(home_);
  }

 private:
  engine::Vec3 home_;
  engine::TweenRef hop_;
};

// A marker above a dock button that hops while shown: the hint's advice.
Node* Hint(Node& button) {
  Node& hint = AddDockHint(button);
  hint.AddComponent<HintHop>();
  return &hint;
}

}  // namespace

void MisStudSceneController::BuildWidgets() {
  const TableFelt laid = LayFelt(GetWorld(), kTemplate, "misStud");
  Node& felt = laid.felt;

  // Cards, then chips over them, in the felt's own space so its anchors are their places.
  auto& cards = Node::Create(felt, "cards").AddComponent<MisStudCardView>();
  HouseRowCardView::Spots cardSpots;
  for (int i = 0; i < MisStudCardView::kCards; ++i)
    cardSpots.player.push_back(&felt.Require("card" + std::to_string(i)));
  cards.SetSpots(std::move(cardSpots));
  LayCardPiles(cards, felt);
  cards.sixCardPos.position = felt.Require("sixCardPos").LocalPosition();
  widgets_.cards = &cards;

  // The streets are bets of the hand, without a pill: their stacks say what lies there.
  auto& chips = Node::Create(felt, "chips").AddComponent<Chips>();
  std::vector<Spot> spots = {{Chips::kAnte, "anteSpot", 0},
                             {Chips::kThreeCard, "threeCardSpot", 1, true},
                             {Chips::kSixCard, "sixCardSpot", 2, true}};
  for (int street = 0; street < Chips::kStreets; ++street) {
    for (int k = 0; k < Chips::kStreetSpots; ++k)
      spots.push_back({.name = Chips::StreetSpot(street, k), .node = Chips::StreetSpot(street, k), .pill = false});
    widgets_.streetTrans.push_back(&felt.Require(Chips::StreetSpot(street, 0)));
  }
  LaySpots(chips, felt, std::move(spots), kTrail);
  // The wins stand beside their stacks, level with them: above, they would hide the cards' corners.
  chips.Spot(Chips::kAnte).winBeside = engine::Vec3{-kAnteWinBeside, kWinBelow, 0};
  for (int street = 0; street < Chips::kStreets; ++street) {
    for (int k = 0; k < Chips::kStreetSpots; ++k)
      chips.Spot(Chips::StreetSpot(street, k)).winBeside = engine::Vec3{kStreetWinBeside, kWinBelow, 0};
  }
  widgets_.chips = &chips;
  widgets_.misc = &AddSideBetMisc(felt, SideBetSigns::Push);
  widgets_.payTable = &AddPayTable<ThreeCardBonusPayoutTable>(felt, MisStudPays());

  widgets_.userHand = &AddSlidingHandLabel(felt.Require("userHandLabel"));
  widgets_.result = &AddResultPanel(laid.ui);
  // The hand is paid on a fixed table: no dealer wins it.
  widgets_.result->SetLoseText("You lose");

  // The settings, behind the bar's settings icon; they push the chosen tables to the pays.
  auto& settings =
      Node::Instantiate(laid.top, "house_poker/MisStudSettings", "settings").AddComponent<MisStudSettingPanel>();
  widgets_.payTable->FollowSettings(settings);
  widgets_.settings = &settings;

  const TableFrame frame =
      BuildFrame("Mississippi Stud", settings,
                 {.confirmAnte = "Confirm ante",
                  .first = {.name = "ThreeCard", .enter = "Three-card bet", .skip = "No three-card"},
                  .second = {.name = "SixCard", .enter = "Six-card bet", .skip = "No six-card, deal"}});
  widgets_.fold = AddDecision(frame, "fold", "Fold", false);
  widgets_.hint = AddDecision(frame, "hint", "Hint", false);
  widgets_.streets = {AddDecision(frame, "bet1", "Bet 1x", true), AddDecision(frame, "bet2", "Bet 2x", false),
                      AddDecision(frame, "bet3", "Bet 3x", false)};
  for (engine::Button* advised : {widgets_.streets[0], widgets_.streets[1], widgets_.streets[2], widgets_.fold}) {
    widgets_.hints.push_back(Hint(advised->GetNode()));
  }
  HouseFeltPrint(felt, nullptr, [] { return FeltPrint(); });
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
