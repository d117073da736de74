// The table frame built from the kit's real templates: what each option leaves on the bar and the
// dock, the action buttons, and what a tap on the speed icon or the marks does in each mode.
#include "tablekit/table_frame.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <string>
#include <vector>

#include "engine/widgets.h"
#include "engine/world.h"
#include "tablekit/chip_tray.h"
#include "tablekit/jackpot_panel_controller.h"
#include "tablekit/part_tap.h"
#include "tablekit/speed_panel_controller.h"
#include "tablekit/user_money_panel.h"
#include "tests/support/qt_stage.h"

namespace baize {
namespace {

using engine::Layer;
using engine::Node;

// Opens an empty scene and runs one frame, so that each test starts with a loaded scene holding
// nothing of its own. The stage is a member with an initializer and is therefore ready before the
// constructor's body uses it.
struct FrameStage {
  FrameStage() {
    stage.World().Scenes().Register("Baccarat", [](Node&) {});
    stage.World().Scenes().Load("Baccarat");
    stage.Frames(1);
  }
  testing::QtStage stage{{}, false, BAIZE_SOURCE_ASSETS};
};

TEST(TableFrame, EachOptionLeavesItsPartsOnTheBarAndTheDock) {
  struct Case {
    const char* what;
    TableFrameOptions options;
    // Zero stands for no tray at all, not for a tray without chips.
    size_t trayChips;
    bool jackpot;
    bool freeChips;
  };
  const Case cases[] = {
      {"a house poker table",
       {.title = "Poker", .trayChips = {5, 25, 100}, .jackpot = PokerJackpot(GameType::JUBILEE_DRAW)},
       3,
       true,
       true},
      {"a table with its own jackpot and no free chips",
       {.title = "Cards",
        .trayChips = {5, 25},
        .jackpot = [](Node& pill, Node& info) -> BaseJackpotPanelController& {
          // A game can bring its own controller: the option is a function that gets the pill and
          // the info node, adds the controller and returns it for frame.jackpot.
          return pill.AddComponent<JubileeDrawJackpotController>(GameType::THREE_CARD_HOLDEM, &pill, &info);
        },
        .freeChipsOnBankroll = false},
       2,
       true,
       false},
      {"a ring table", {.title = "Stud", .speedIcon = false, .settingsIcon = false}, 0, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets its own stage, because parts are looked up by name in the world and those of
    // an earlier case would be found as well.
    FrameStage s;
    const TableFrame frame = BuildTableFrame(s.stage.World(), c.options);
    s.stage.Frames(2);
    EXPECT_EQ(std::get<std::string>(frame.bar->Property("title")), c.options.title);
    // Compared with false rather than read as a bool, so a property that was never set counts as
    // shown.
    EXPECT_EQ(frame.bar->Property("showJackpot") != engine::Value(false), c.jackpot);
    EXPECT_EQ(frame.jackpot != nullptr, c.jackpot);
    EXPECT_EQ(s.stage.World().FindNode("jackpotInfo") != nullptr, c.jackpot);
    ASSERT_EQ(frame.tray != nullptr, c.trayChips > 0);
    if (frame.tray != nullptr) EXPECT_EQ(frame.tray->Chips().size(), c.trayChips);
    EXPECT_EQ(frame.dock->Require("bankrollTap").GetComponent<UserMoneyPanelOnClick>() != nullptr, c.freeChips);
    EXPECT_EQ(frame.bar->Require("speed").ActiveSelf(), c.options.speedIcon);
    EXPECT_EQ(frame.bar->Require("settings").ActiveSelf(), c.options.settingsIcon);
    // Money panel and rules are expected in every case, whatever the options leave out.
    ASSERT_NE(frame.money, nullptr);
    ASSERT_NE(frame.rules, nullptr);
    // The help icon opens the rules page.
    ButtonOf(frame.bar->Require("help")).Tap();
    // The page gets 30 frames to open. The check on the next line needs its parents active too,
    // not just the page itself.
    s.stage.Frames(30);
    EXPECT_TRUE(s.stage.World().FindNode("rules")->ActiveInHierarchy());
  }
}

TEST(TableFrame, AnActionWaitsHiddenInTheDocksRowWithItsTextAndColour) {
  FrameStage s;
  const TableFrame frame = BuildTableFrame(s.stage.World(), {.title = "Cards"});
  Node& deal = frame.AddAction("deal", "Deal", true);
  Node& clear = frame.AddAction("clear", "Clear");
  s.stage.Frames(1);
  EXPECT_EQ(deal.Parent(), &frame.dock->Require("actions"));
  EXPECT_EQ(clear.Parent(), deal.Parent());
  // An action is built inactive; the game shows it when the round allows it.
  EXPECT_FALSE(deal.ActiveSelf());
  EXPECT_EQ(std::get<std::string>(deal.Property("text")), "Deal");
  EXPECT_EQ(std::get<bool>(deal.Property("gold")), true);
  // Leaving out the third argument gives a plain button.
  EXPECT_EQ(std::get<bool>(clear.Property("gold")), false);
}

// Searches depth first, the root included, and returns the first match or null. It finds hidden
// items too.
QQuickItem* ItemNamed(QQuickItem* root, const char* name) {
  if (root->objectName() == name) return root;
  for (QQuickItem* child : root->childItems()) {
    if (QQuickItem* found = ItemNamed(child, name)) return found;
  }
  return nullptr;
}

// A second tap where the first took a chip must take the same chip, whatever buttons the first
// tap brought to the dock.
TEST(TableFrame, TheTrayKeepsItsPlaceWhileTheDocksButtonsComeAndGo) {
  FrameStage s;
  // Five chips and three buttons are the fullest dock in these tests, so a row that pushes the
  // tray aside or runs into it shows up here.
  const TableFrame frame = BuildTableFrame(s.stage.World(), {.title = "Cards", .trayChips = {5, 25, 100, 500, 1000}});
  std::vector<Node*> actions = {&frame.AddAction("clear", "Clear"), &frame.AddAction("rebet", "Rebet"),
                                &frame.AddAction("deal", "Deal", true)};
  s.stage.Frames(2);
  QQuickItem* tray = ItemNamed(s.stage.Host().Window().contentItem(), "tray");
  ASSERT_NE(tray, nullptr);
  // Measured in scene coordinates, so a shift of any parent counts as well. No button is shown
  // yet, which makes this the place to hold.
  const double at = tray->mapToScene(QPointF()).x();
  for (size_t shown = 1; shown <= actions.size(); ++shown) {
    // Shows the buttons from the front: first Clear, then Clear and Rebet, then all three.
    for (size_t i = 0; i < actions.size(); ++i) actions[i]->SetActive(i < shown);
    // The layout gets two frames to follow the change before positions are read.
    s.stage.Frames(2);
    EXPECT_EQ(tray->mapToScene(QPointF()).x(), at) << shown << " buttons shown";
    const QQuickItem* row = ItemNamed(s.stage.Host().Window().contentItem(), "actions");
    // The tray's right edge may touch the row's left edge but not pass it.
    EXPECT_LE(tray->mapToScene(QPointF(tray->width(), 0)).x(), row->mapToScene(QPointF()).x())
        << "the tray runs under the buttons";
  }
}

TEST(TableFrame, TheSpeedIconAndTheMarksDoWhatTheirModeSays) {
  struct Case {
    SpeedIconTap iconTap;
    bool marksStep;
    bool shownAtStart;
    int levelsAfterIconTap;  // steps a tap on the icon makes
    bool shownAfterIconTap;
    int levelsAfterMarksTap;
  };
  // With Steps, the icon changes the speed and the marks ignore taps. With Shows, neither tap
  // changes it. With Toggles, the marks start hidden, the icon brings them up and they step when
  // tapped. With None, the icon does nothing and the marks do the stepping.
  const Case cases[] = {
      {SpeedIconTap::Steps, false, true, 1, true, 0},
      {SpeedIconTap::Shows, false, true, 0, true, 0},
      {SpeedIconTap::Toggles, true, false, 0, true, 1},
      {SpeedIconTap::None, true, true, 0, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.iconTap));
    FrameStage s;
    const TableFrame frame = BuildTableFrame(s.stage.World(), {.title = "Cards"});
    SpeedPanelController& speed = frame.AddSpeedMarks(GameType::JUBILEE_DRAW, {800, 380, 0}, c.iconTap, c.marksStep);
    speed.Init();
    s.stage.Frames(1);
    Node& marks = speed.GetNode();
    EXPECT_EQ(marks.Name(), "speedMarks");
    EXPECT_EQ(marks.LocalPosition().x, 800);
    EXPECT_EQ(marks.ActiveSelf(), c.shownAtStart);
    // Levels are counted from wherever the panel starts, so the stored speed does not matter as
    // long as one more step is free; no case makes more than one.
    const int start = speed.GetCurrentSpeed();
    ButtonOf(frame.bar->Require("speed")).Tap();
    s.stage.Frames(1);
    EXPECT_EQ(speed.GetCurrentSpeed(), start + c.levelsAfterIconTap);
    EXPECT_EQ(marks.ActiveSelf(), c.shownAfterIconTap);
    // The marks are on view by now in every case, since the tap on the icon has brought them up
    // where they began hidden.
    ButtonOf(marks).Tap();
    s.stage.Frames(1);
    EXPECT_EQ(speed.GetCurrentSpeed(), start + c.levelsAfterIconTap + c.levelsAfterMarksTap);
    if (c.iconTap == SpeedIconTap::Toggles) {
      ButtonOf(frame.bar->Require("speed")).Tap();
      s.stage.Frames(1);
      EXPECT_FALSE(marks.ActiveSelf()) << "a second tap puts the marks away";
    }
  }
}

}  // namespace
}  // namespace baize
