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

void OmahaWidgets::ApplyTimes(const BoardConstant& times, float speed) {
  BoardWidgets::ApplyTimes(times, speed);
  cards_.SetHighlightPace({.darken = kDarkenGap * speed, .pause = kLightPause, .light = kLightGap * speed});
  cards_.SetArrivalGrow(kArrivalGrow * speed);
  // The face's swell keeps its fixed half second; the cards grow with the table's pace.
  Widgets().seats->SetWinLook({.avatarScale = kWinAvatarScale,
                               .avatarEase = engine::Ease::Linear,
                               .cardScale = kWinCardScale,
                               .cardGrow = times.timeMoveCardGroupToMiddleAvatar,
                               .cardEase = engine::Ease::Linear});
}

namespace games {

namespace {

using engine::Node;

constexpr float kSettingsY = 32;  // midway between the top bar and the dock
constexpr float kMuckY = 300;
// Under the speed icon, shown while the player sets it.
constexpr engine::Vec3 kSpeedMarks{760, 380, 0};
constexpr size_t kMostCards = 7 * OmahaPokerServer::HOLE_CARDS + 5;
// Right of the pot's chips, over the dock, clear of the user's fan even as a winner's grows; the
// raise panel opens over it, and it steps aside.
constexpr engine::Vec2 kHighLowPanel{330, -262};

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
  auto& cards = Node::Create(table, "cards").AddComponent<OmahaPokerCardController>(seats, muck);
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
  auto& highLow = OmahaPokerHighLowPanel::Create(table, kHighLowPanel);

  // The icon brings the marks up and puts them away; a tap on the marks steps the level.
  auto& speed = frame.AddSpeedMarks(GameType::OMAHA_POKER, kSpeedMarks, SpeedIconTap::Toggles, true);

  auto view = std::make_unique<OmahaWidgets>(
      OmahaWidgets::Parts{&seats, &pot5, &cards, frame.buttons, frame.raise, &settings, frame.cloth}, cards,
      OmahaWidgets::Layout{&OmahaLayout5(), &pot5}, OmahaWidgets::Layout{&OmahaLayout7(), &pot7}, highLow);
  auto& controller = root.AddComponent<OmahaPokerGameController>(std::move(view));
  controller.SetSpeedControl(&speed);
  frame.Connect(controller, settings);
}

}  // namespace games
}  // namespace baize
