// The Red Dog table's widgets, made from the kit's templates and its own felt, with every part
// bound to its handler.
#include <string>
#include <vector>

#include "games/baccarat_war/felt_places.h"
#include "games/baccarat_war/red_dog/red_dog_scene_controller.h"
#include "games/baccarat_war/table_parts.h"
#include "games/baccarat_war/war_tables.h"
#include "tablekit/wager_slider.h"

namespace baize {

namespace {

using engine::Node;

constexpr float kCardStep = 180;   // as the felt prints its three places
constexpr float kRowSlide = 0.3F;  // the row closing up, at speed 1
constexpr int kAnteWinPlaces = 10;
constexpr int kRaiseWinPlaces = 4;
// Wide and flat: past the ring at its sides, inside its rim above and below, so the glow never
// crosses the spot's name under the ring or its stake above it.
constexpr ClosedHandTableScene::TrailOrbit kTrail{.a = 94, .b = 58};

}  // namespace

void RedDogSceneController::BuildWidgets() {
  const TableFelt laid = LayTable(
      "redDog", {.title = "Three of a kind pays " + PaysText(RedDogServer::kTripsPays),
                 .lines = {"A spread of one pays " + PaysText(RedDogServer::SpreadPay(1)), "Consecutive cards push"}});
  Node& felt = laid.felt;
  AddCards(felt, GameType::RED_DOG)
      .AddRow({.anchor = felt.Require("cardRow").LocalPosition(), .padding = kCardStep, .slideTime = kRowSlide});
  Chips& chips = AddChips(felt, {{Chips::kAnte, "anteSpot", 0}, {Chips::kRaise, "raiseSpot"}}, kTrail);
  Node& slots = felt.Require("winSlots");
  chips.antePlaces = FeltPlaces(slots, "anteWin", kAnteWinPlaces);
  chips.raisePlaces = FeltPlaces(slots, "raiseWin", kRaiseWinPlaces);
  widgets_.payTable = &AddPayTable<RedDogPayoutTable>(felt);

  Node& panel = felt.Require("raisePanel");
  AddDecisionPart(panel);
  widgets_.wager = &AddWagerSlider(panel, "raiseSlider", "raiseAmount");
  panel.SetActive(false);

  const TableFrame frame = AddFrame(laid, "userHandLabel", "Red Dog", {.confirmAnte = "Deal"});
  AddDecision(frame, "noRaise", "No raise", false, [this] { OnClickDontRaise(); });
  AddDecision(frame, "raise", "Raise", true, [this] { OnClickRaise(); });
  FinishTable(frame);
}

}  // namespace baize

namespace baize::games {

void BuildRedDogTable(engine::Node& root) { AddTableTo<RedDogSceneController>(root, "redDogTable"); }

}  // namespace baize::games
