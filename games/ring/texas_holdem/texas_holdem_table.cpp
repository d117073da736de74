#include "games/ring/texas_holdem/texas_holdem_table.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/node.h"
#include "engine/world.h"
#include "games/ring/ring_layout.h"
#include "games/ring/ring_table_frame.h"
#include "games/ring/texas_holdem/texas_holdem_game_controller.h"
#include "shell/game_identity.h"
#include "tablekit/speed_panel_controller.h"

namespace baize {

namespace games {

namespace {

using engine::Node;

constexpr float kSettingsY = 32;  // midway between the top bar and the dock
constexpr float kMuckY = 300;
// Under the speed icon, shown while the player sets it.
constexpr engine::Vec3 kSpeedMarks{760, 380, 0};
constexpr size_t kMostCards = 7 * 2 + 5;

}  // namespace

void BuildTexasHoldemTable(Node& root) {
  const RingLayout& layout = HoldemLayout5();
  const RingTableFrame frame =
      RingTableFrame::Build(root, Utility::GetGameNameFromGameType(GameType::TEXAS_HOLDEM), true, kSettingsY);

  Node& table = *frame.table;
  auto& seats = Node::Create(table, "seats").AddComponent<Stud5SeatController>();
  seats.GetNode().AddComponent<EmoticonHolder>(Stud5SeatController::EmoticonPictures());
  seats.SetLayout(layout);
  Stud5PotController& pot5 = Stud5PotController::Create(table, HoldemLayout5(), seats);
  Stud5PotController& pot7 = Stud5PotController::Create(table, HoldemLayout7(), seats);
  Node& muck = Node::Create(table, "muck");
  muck.SetLocalPosition({0, kMuckY, 0});
  auto& cards = Node::Create(table, "cards").AddComponent<TexasHoldemCardController>(seats, muck);
  cards.SetLayout(layout);
  cards.SetFoldTarget(&pot5.PotMoneyTrans());
  // The busiest hand's cards and pot chips are made once, here, not in the middle of a show.
  cards.Prewarm(kMostCards);
  for (Stud5PotController* pot : {&pot5, &pot7}) {
    pot->Chips().Prewarm(static_cast<size_t>(layout.potAnchors * layout.potMaxChips));
  }
  frame.raise->SetOptions({.plusMinus = true, .potButtons = true, .snapToSteps = true});
  frame.raise->SetFoot(layout.raisePanel);
  auto& settings = frame.settings->AddComponent<TexasHoldemGameSettingPanel>(Utility::IsAllInOneApp());

  // The icon brings the marks up and puts them away; a tap on the marks steps the level.
  auto& speed = frame.AddSpeedMarks(GameType::TEXAS_HOLDEM, kSpeedMarks, SpeedIconTap::Toggles, true);

  auto view = std::make_unique<TexasHoldemWidgets>(
      TexasHoldemWidgets::Parts{&seats, &pot5, &cards, frame.buttons, frame.raise, &settings, frame.cloth}, cards,
      TexasHoldemWidgets::Layout{&HoldemLayout5(), &pot5}, TexasHoldemWidgets::Layout{&HoldemLayout7(), &pot7});
  auto& controller = root.AddComponent<TexasHoldemGameController>(std::move(view));
  controller.SetSpeedControl(&speed);
  frame.Connect(controller, settings);
}

}  // namespace games
}  // namespace baize
