#include "games/ring/omaha/omaha_table.h"

#include <memory>
#include <utility>

#include "engine/node.h"
#include "engine/world.h"
#include "games/ring/omaha/omaha_poker_game_controller.h"
#include "games/ring/ring_layout.h"
#include "games/ring/ring_table_frame.h"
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
constexpr size_t kMostCards = 7 * OmahaPokerServer::HOLE_CARDS + 5;

}  // namespace

void BuildOmahaPokerTable(Node& root) {
  const RingLayout& layout = OmahaLayout5();
  const RingTableFrame frame =
      RingTableFrame::Build(root, Utility::GetGameNameFromGameType(GameType::OMAHA_POKER), true, kSettingsY);

  Node& table = *frame.table;
  auto& seats = Node::Create(table, "seats").AddComponent<Stud5SeatController>();
  seats.GetNode().AddComponent<EmoticonHolder>(Stud5SeatController::EmoticonPictures());
  seats.SetLayout(layout);
  Stud5PotController& pot5 = Stud5PotController::Create(table, OmahaLayout5(), seats);
  Stud5PotController& pot7 = Stud5PotController::Create(table, OmahaLayout7(), seats);
  Node& muck = Node::Create(table, "muck");
  muck.SetLocalPosition({0, kMuckY, 0});
  auto& cards = Node::Create(table, "cards").AddComponent<RingBoardCards>(seats, muck);
  cards.SetLayout(layout);
  cards.SetFoldTarget(&pot5.PotMoneyTrans());
  // The busiest hand's cards and pot chips are made once, here, not in the middle of a show.
  cards.Prewarm(kMostCards);
  for (Stud5PotController* pot : {&pot5, &pot7}) {
    pot->Chips().Prewarm(static_cast<size_t>(layout.potAnchors * layout.potMaxChips));
  }
  frame.raise->SetOptions(
      {.plusMinus = true, .potButtons = true, .snapToSteps = true, .roundedOpening = true, .stepsByLimit = true});
  frame.raise->SetFoot(layout.raisePanel);
  auto& settings = frame.settings->AddComponent<OmahaPokerGameSettingPanel>();

  // The icon brings the marks up and puts them away; a tap on the marks steps the level.
  auto& speed = frame.AddSpeedMarks(GameType::OMAHA_POKER, kSpeedMarks, SpeedIconTap::Toggles, true);

  auto view = std::make_unique<OmahaWidgets>(
      OmahaWidgets::Parts{&seats, &pot5, &cards, frame.buttons, frame.raise, &settings}, cards,
      OmahaWidgets::Layout{&OmahaLayout5(), &pot5}, OmahaWidgets::Layout{&OmahaLayout7(), &pot7});
  auto& controller = root.AddComponent<OmahaPokerGameController>(std::move(view));
  controller.SetSpeedControl(&speed);
  frame.Connect(controller, settings);
}

}  // namespace games
}  // namespace baize
