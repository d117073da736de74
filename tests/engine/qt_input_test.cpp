/*
 * Sends pointer and key input into a QtStage window and checks what the engine's nodes make of it.
 * The tap test is a table: each case builds its own stage and button, applies one obstacle, runs a
 * frame, then compares both the CheckReach verdict and the outcome of a click with the expected
 * result. The drag and key tests work on the same kind of stage, and canvas positions go through
 * CanvasToScene before they reach the window. A frame runs after the tree is changed and before
 * input is sent.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/qt/qt_view_factory.h"
#include "engine/widgets.h"
#include "engine/world.h"
#include "tests/support/qt_stage.h"
#include "tools/drive/pointer.h"

namespace baize::engine {
namespace {

constexpr const char* kButton = R"(
import QtQuick
Rectangle {
  width: 200; height: 120; color: "gray"
  signal tapped()
  MouseArea { anchors.fill: parent; onClicked: parent.tapped() }
}
)";
// Like a dialog's mask: the whole canvas, taking every press.
constexpr const char* kMask = R"(
import QtQuick
Item { width: 1920; height: 1080; MouseArea { anchors.fill: parent } }
)";

using Obstacle = std::function<void(testing::QtStage&, Node& button)>;

struct TapCase {
  const char* name;
  bool fromTemplate;  // a template's button, or a plain rectangle with a Button
  Obstacle obstacle;
  bool reaches;
};

void Nothing(testing::QtStage&, Node&) {}
void LabelOver(testing::QtStage& stage, Node&) {
  LabelVisual label;
  label.text = "a caption over the button";
  Node::Create(stage.Layer(Layer::TopUi), "caption", label);
}
void NodeMask(testing::QtStage& stage, Node&) {
  RectVisual dim;
  dim.fill = Color{0, 0, 0, 0.5F};
  Node& mask = Node::Create(stage.Layer(Layer::TopUi), "mask", dim);
  mask.SetSize({1920, 1080});
  // Blocking is asked for explicitly here. LabelOver puts a node on the same layer without this
  // call, and there the tap is expected to get through.
  mask.SetBlocksInput(true);
}
// No SetBlocksInput here: the press has to be stopped by the MouseArea inside the template itself.
void TemplateMask(testing::QtStage& stage, Node&) {
  Node::Instantiate(stage.Layer(Layer::TopUi), "test/Mask", "dialog");
}
void Hide(testing::QtStage&, Node& button) { button.SetActive(false); }
void Disable(testing::QtStage&, Node& button) { button.GetComponent<Button>()->SetInteractable(false); }

// Both kinds end up with a Button, but only the plain one adds it by hand; the template gets it
// from its tapped() signal. Neither sets a position, and the test clicks at canvas (0, 0), so a
// button moved elsewhere would need a different click point.
Node& MakeButton(testing::QtStage& stage, bool fromTemplate) {
  Node& table = stage.Layer(Layer::GameUi);
  if (fromTemplate) return Node::Instantiate(table, "test/Button", "deal");
  Node& node = Node::Create(table, "deal", RectVisual{});
  node.SetSize({200, 120});
  node.AddComponent<Button>();
  return node;
}

TEST(QtInput, ATapReachesOnlyAnUncoveredShownEnabledButton) {
  const TapCase cases[] = {
      {"template, open", true, Nothing, true},
      {"plain, open", false, Nothing, true},
      {"template, under a label", true, LabelOver, true},
      {"plain, under a label", false, LabelOver, true},
      {"template, masked", true, NodeMask, false},
      {"plain, masked", false, NodeMask, false},
      {"template, dialog", true, TemplateMask, false},
      {"plain, dialog", false, TemplateMask, false},
      {"template, hidden", true, Hide, false},
      {"plain, hidden", false, Hide, false},
      {"template, disabled", true, Disable, false},
      {"plain, disabled", false, Disable, false},
  };
  for (const TapCase& c : cases) {
    testing::QtStage stage({{"test/Button", kButton}, {"test/Mask", kMask}});
    Node& button = MakeButton(stage, c.fromTemplate);
    int taps = 0;
    button.GetComponent<Button>()->AddOnClick([&taps] { ++taps; });
    c.obstacle(stage, button);
    stage.Frames(1);

    QQuickWindow& window = stage.Host().Window();
    drive::Reach reach = drive::CheckReach(window, button);
    EXPECT_EQ(reach.ok, c.reaches) << c.name << ": " << reach.why;
    // The press goes where the button is drawn, whatever the check said.
    drive::Click(window, stage.Host().Views().CanvasToScene(Vec2{0, 0}));
    stage.Frames(1);
    // Exactly one tap is wanted, so a click delivered twice fails as well as one that is lost.
    EXPECT_EQ(taps, c.reaches ? 1 : 0) << c.name;
  }
}

TEST(QtInput, APressDragDrivesADraggableInCanvasUnits) {
  testing::QtStage stage;
  Node& chip = Node::Create(stage.Layer(Layer::Table), "chip", RectVisual{});
  chip.SetSize({120, 120});
  chip.SetLocalPosition({-300, 0, 0});
  auto& drag = chip.AddComponent<Draggable>();
  std::vector<Vec2> begins;
  std::vector<Vec2> ends;
  int moves = 0;
  drag.onBeginDrag = [&](Vec2 at) { begins.push_back(at); };
  drag.onDrag = [&](Vec2 at) {
    // The handler moves the chip itself, so the final WorldPosition check depends on the last
    // onDrag as well as on the reported end point.
    chip.SetWorldPosition(at);
    ++moves;
  };
  drag.onEndDrag = [&](Vec2 at) { ends.push_back(at); };
  stage.Frames(1);

  QPointF from = stage.Host().Views().CanvasToScene(Vec2{-300, 0});
  QPointF to = stage.Host().Views().CanvasToScene(Vec2{200, 150});
  // The callback runs a frame during the drag, so the chip can follow while the pointer is still
  // down.
  drive::Drag(stage.Host().Window(), from, to, [&] { stage.Frames(1); });

  ASSERT_EQ(begins.size(), 1U);
  ASSERT_EQ(ends.size(), 1U);
  EXPECT_GT(moves, 3);
  EXPECT_NEAR(begins[0].x, -300, 1);
  EXPECT_NEAR(ends[0].x, 200, 1);
  EXPECT_NEAR(ends[0].y, 150, 1) << "y points up";
  EXPECT_NEAR(chip.WorldPosition().x, 200, 1);
}

TEST(QtInput, TheBackKeyReachesTheScene) {
  struct Listener : Component {
    int backs = 0;
    void OnBackKey() override { ++backs; }
  };
  testing::QtStage stage;
  auto& listener = Node::Create(stage.Layer(Layer::GameUi), "menu").AddComponent<Listener>();
  stage.Frames(1);
  drive::PressKey(stage.Host().Window(), Qt::Key_Escape);
  stage.Frames(1);
  EXPECT_EQ(listener.backs, 1);
}

}  // namespace
}  // namespace baize::engine
