// The shell's popups drawn over a table by the real renderer. With BAIZE_SHOTS set to a folder,
// each is saved there as a PNG to be looked at beside the reference table.
#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <cstdlib>
#include <functional>
#include <string>

#include "engine/world.h"
#include "shell/count_down_timeline.h"
#include "shell/custom_slider.h"
#include "shell/dialog_manager.h"
#include "shell/loading_spinner.h"
#include "shell/on_demand_panel.h"
#include "shell/resource_define.h"
#include "shell/user_controller.h"
#include "tests/support/qt_stage.h"

namespace baize {
namespace {

using engine::Layer;
using engine::Node;

// Visits the item itself and then everything below it, parents before children.
void Walk(QQuickItem* item, const std::function<void(QQuickItem*)>& visit) {
  visit(item);
  for (QQuickItem* child : item->childItems()) Walk(child, visit);
}

// Climbs to the root because opacity() gives only an item's own value: a text at full opacity
// inside a box faded to 0 can't be seen.
bool Shown(const QQuickItem* item) {
  for (const QQuickItem* i = item; i != nullptr; i = i->parentItem()) {
    if (!i->isVisible() || i->opacity() <= 0) return false;
  }
  return true;
}

// Lays out a table with felt, top bar and dock, so every popup is checked over the parts it will
// cover. Each test opens its popup and then calls Check, which does the waiting and the judging.
class DialogLookTest : public ::testing::Test {
 protected:
  DialogLookTest() : stage({}, false, BAIZE_SOURCE_ASSETS) {
    Node::Instantiate(stage.Layer(Layer::Table), "kit/Felt", "felt");
    Node& bar = Node::Instantiate(stage.Layer(Layer::GameUi), "kit/TopBar", "topBar");
    bar.SetProperty("title", std::string("Baize"));
    bar.SetProperty("jackpot", std::string("1,284,550"));
    Node& dock = Node::Instantiate(stage.Layer(Layer::GameUi), "kit/Dock", "dock");
    dock.SetProperty("bankroll", std::string("0"));
    // Held to the canvas edges, as the tables hold them.
    bar.SetLocalPosition({0, 540 - bar.ContentSize().y / 2, 0});
    // Positions are those of a part's middle, with y counted upwards from the canvas centre. A
    // dock 100 high would sit at -490, its lower edge on -540.
    dock.SetLocalPosition({0, -540 + dock.ContentSize().y / 2, 0});
  }

  // Text of every shown item at least 30 units high and inside the canvas; then the picture.
  void Check(const std::string& name) {
    // Sixty frames make one second, time enough for a box to grow in. The turn ring test counts on
    // exactly this second, so a change here moves its expected fill.
    stage.Frames(60);
    QQuickWindow& window = stage.Host().Window();
    Walk(window.contentItem(), [&](QQuickItem* item) {
      // The text type is matched by class name because Qt keeps its header private. Empty texts
      // are skipped, as they draw nothing.
      if (!Shown(item) || !item->inherits("QQuickText") || item->property("text").toString().isEmpty()) return;
      const std::string text = item->property("text").toString().toStdString();
      EXPECT_GE(item->property("font").value<QFont>().pixelSize(), 30) << name << ": " << text;
      // Mapped through all parents, so scaling and moves count in where the text really lands.
      const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
      EXPECT_TRUE(QRectF(window.contentItem()->boundingRect()).contains(box)) << name << " off screen: " << text;
      // 0 is NoWrap. Only such a text can run past its own width on one line; the extra unit
      // allows for rounding.
      if (item->property("wrapMode").toInt() == 0) {
        EXPECT_LE(item->property("contentWidth").toReal(), item->width() + 1) << name << " cut: " << text;
      }
    });
    // Without the variable no picture is written, but the checks above have run all the same.
    if (const char* folder = std::getenv("BAIZE_SHOTS")) {
      const std::string file = std::string(folder) + "/baize-" + name + ".png";
      EXPECT_TRUE(window.grabWindow().save(QString::fromStdString(file))) << file;
    }
    // Read last, so that warnings raised while drawing count as well as those from opening the
    // popup.
    EXPECT_EQ(stage.World().GetLog().WarningCount(), 0U) << stage.World().GetLog().LastWarning();
  }

  testing::QtStage stage;
};

TEST_F(DialogLookTest, ARefillBox) {
  DialogManager::ShowNotEnoughMoney(500);
  Check("refill");
}

TEST_F(DialogLookTest, AQuestionWithTwoButtons) {
  DialogManager::Show("You have run out of money refill time\nPlease watch an ads to receive chips!", 0, {}, true);
  Check("question");
}

TEST_F(DialogLookTest, TheBankrollManagementBox) {
  // Must come before the call: with bankroll management on, the same ShowNotEnoughMoney asks to
  // open the panel and pays no refill.
  UserController::GetInstance().EnableBankroll(true);
  DialogManager::ShowNotEnoughMoney(1'250'000);
  Check("bankroll");
}

TEST_F(DialogLookTest, TheLoadingSignAndTheAmountPicker) {
  Node& picker = Node::Instantiate(stage.Layer(Layer::GameUi), std::string(ResourceDefine::CUSTOM_SLIDER_PATH));
  picker.AddComponent<CustomSlider>().InitThenShow(100, 250'000, 0);
  picker.SetLocalPosition({0, -200, 0});
  LoadingSpinner::GetInstance().Show();
  Check("loading");
}

TEST_F(DialogLookTest, TheTurnRingAtHalfTime) {
  Node& seat = Node::Create(stage.Layer(Layer::GameUi), "seat");
  seat.SetLocalPosition({-500, 100, 0});
  Node& ring = Node::Create(seat, "ring",
                            engine::SpriteVisual{.path = "misc/timer_ring", .fill = engine::FillMethod::Radial360});
  ring.SetSize({120, 120});
  // The timer sits on the seat and changes the fill of the ring, which it is given by reference.
  auto& timer = seat.AddComponent<CountDownTimeline>(ring.GetRef());
  timer.StartCountDown(std::make_shared<RingTurnClock>(RingTurnClock{2, 2}), 0);
  Check("turn-ring");  // a second into a two-second turn
  // One of two seconds is left, so half the ring is filled. The tolerance of 0.02 is 0.04 s of the
  // turn, a little over two frames.
  EXPECT_NEAR(std::get<engine::SpriteVisual>(ring.GetVisual()).fillAmount, 0.5F, 0.02F);
}

}  // namespace
}  // namespace baize
