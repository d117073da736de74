/*
 * Instantiates QML templates, handed to QtStage as source text under a name, and checks the node
 * tree that comes out of them. Items with an objectName turn into nodes that code can search,
 * move, resize and fill, while property reads show what arrived on the QML side. A template hidden
 * before its first frame stays pending, and the first request that needs its parts makes them on
 * the spot. Several tests also read the world's log, where a missing part or template shows up as
 * a counted warning.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "engine/widgets.h"
#include "engine/world.h"
#include "tests/support/qt_stage.h"

namespace baize::engine {
namespace {

// A panel 600 x 400 with a title, and an OK button inside an unnamed wrapper.
constexpr const char* kPanel = R"(
import QtQuick
Item {
  width: 600; height: 400
  property string heading: ""
  Text { objectName: "title"; text: "Hello"; x: 0; y: 0; width: 600; height: 60 }
  Item {
    x: 100; y: 200; width: 400; height: 150
    Rectangle {
      objectName: "ok"; width: 200; height: 120
      signal tapped()
      Text { objectName: "okLabel"; text: "OK"; anchors.centerIn: parent }
      Rectangle { objectName: "hiddenMark"; visible: false; width: 10; height: 10 }
    }
  }
}
)";

TEST(QtTemplates, NamedItemsBecomeNodesUnderTheirNearestNamedAncestor) {
  testing::QtStage stage({{"test/Panel", kPanel}});
  Node& panel = Node::Instantiate(stage.Layer(Layer::GameUi), "test/Panel", "panel");
  stage.Frames(1);

  ASSERT_EQ(panel.ChildCount(), 2U);
  EXPECT_EQ(panel.Child(0)->Name(), "title");
  // The item called ok sets no x or y, so it sits at its wrapper's corner: its centre is 100 + 200
  // / 2 = 200 across and 200 + 120 / 2 = 260 down in the panel.
  Node& ok = *panel.Child(1);
  EXPECT_EQ(ok.Name(), "ok") << "the unnamed wrapper adds no node";
  ASSERT_NE(ok.Find("okLabel"), nullptr);
  EXPECT_EQ(ok.Find("okLabel")->Parent(), &ok);
  // Centre (200, 260) in the panel, whose centre is (300, 200): left 100, down 60.
  EXPECT_EQ(ok.LocalPosition(), (Vec3{-100, -60, 0}));
  EXPECT_EQ(ok.Size(), (Vec2{200, 120}));
  EXPECT_NE(ok.GetComponent<Button>(), nullptr) << "signal tapped() makes a button";
  EXPECT_EQ(panel.GetComponent<Button>(), nullptr);
  EXPECT_EQ(panel.Find("title")->Text(), "Hello");
  // An item with visible: false still becomes a node that Find returns; it is just inactive.
  EXPECT_FALSE(ok.Find("hiddenMark")->ActiveSelf());
  EXPECT_TRUE(ok.Find("okLabel")->ActiveSelf());
  EXPECT_EQ(panel.ContentSize(), (Vec2{600, 400}));
}

// Counts the times its node's template made its items after it woke.
class MadeCounter : public Component {
 public:
  int made = 0;

 protected:
  void OnTemplateMade() override { ++made; }
};

TEST(QtTemplates, AHiddenTemplateMakesItsItemsOnlyWhenSomethingNeedsThem) {
  testing::QtStage stage({{"test/Panel", kPanel}});
  Node& panel = Node::Instantiate(stage.Layer(Layer::TopUi), "test/Panel", "panel");
  auto& counter = panel.AddComponent<MadeCounter>();
  // Hidden before any frame has run, which is what keeps the template pending. Adding the counter
  // above does not make it either.
  panel.SetActive(false);
  // The property belongs to a root item that is not made yet, so the value has to be held back and
  // written later. Setting it must not make the template.
  panel.SetProperty("heading", std::string("Later"));
  stage.Frames(2);
  EXPECT_TRUE(panel.TemplatePending()) << "hidden and untouched, it is not made";
  EXPECT_EQ(counter.made, 0);

  // A search from far above reaches a part inside it, in the order of the tree.
  Node* ok = stage.Layer(Layer::TopUi).Find("ok");
  ASSERT_NE(ok, nullptr);
  EXPECT_FALSE(panel.TemplatePending());
  // No frame has run since the search, so the items were made inside Find and the component was
  // told at once, and only once.
  EXPECT_EQ(counter.made, 1);
  EXPECT_NE(ok->GetComponent<Button>(), nullptr);
  stage.Frames(1);
  EXPECT_EQ(panel.Property("heading"), Value{std::string("Later")}) << "what was set before is written";
  EXPECT_EQ(stage.World().GetLog().WarningCount(), 0U) << stage.World().GetLog().LastWarning();
}

// Each way of asking gets its own stage, because a template made by one would no longer be pending
// for the next. The child created by code expects index 2: the template's title and ok must
// already hold 0 and 1.
TEST(QtTemplates, WhatAsksForAPendingTemplateMakesItFirst) {
  const std::vector<std::pair<const char*, std::function<void(Node&)>>> asks = {
      {"children", [](Node& n) { EXPECT_EQ(n.ChildCount(), 2U); }},
      {"a part", [](Node& n) { EXPECT_NE(n.Find("okLabel"), nullptr); }},
      {"its size", [](Node& n) { EXPECT_EQ(n.ContentSize(), (Vec2{600, 400})); }},
      {"a child of code's own", [](Node& n) { EXPECT_EQ(Node::Create(n, "mine").SiblingIndex(), 2); }},
      {"being drawn", [](Node& n) { n.SetActive(true); }},
  };
  for (const auto& [what, ask] : asks) {
    SCOPED_TRACE(what);
    testing::QtStage stage({{"test/Panel", kPanel}});
    Node& panel = Node::Instantiate(stage.Layer(Layer::GameUi), "test/Panel", "panel");
    panel.SetActive(false);
    stage.Frames(1);
    // Without this the later check would prove nothing, as the template could have been made
    // before it was asked.
    ASSERT_TRUE(panel.TemplatePending());
    ask(panel);
    // The last case only switches the panel on, so it is given a frame before the result is read.
    stage.Frames(1);
    EXPECT_FALSE(panel.TemplatePending());
    EXPECT_EQ(panel.Child(0)->Name(), "title") << "the template's parts come first";
  }
}

TEST(QtTemplates, CodeReachesTheTemplateThroughPropertiesTextAndTransform) {
  testing::QtStage stage({{"test/Panel", kPanel}});
  Node& panel = Node::Instantiate(stage.Layer(Layer::GameUi), "test/Panel", "panel");
  stage.Frames(1);
  panel.SetProperty("heading", std::string("Bonus pays"));
  panel.Require("title").SetText("Ante");
  Node& ok = panel.Require("ok");
  ok.SetLocalPosition({-100, 40, 0});  // 100 units up from where the template put it
  stage.Frames(1);

  EXPECT_EQ(panel.Property("heading"), Value{std::string("Bonus pays")});
  // SetText is checked through the item's own text property, which shows that the words reached
  // QML and not just the node.
  EXPECT_EQ(panel.Require("title").Property("text"), Value{std::string("Ante")});
  // Node y points up and QML y points down. At local y 40 the centre is 200 - 40 = 160 from the
  // panel's top, so the upper edge is at 160 - 60 = 100; the wrapper starts at 200, which gives
  // 100 - 200 = -100.
  EXPECT_EQ(ok.Property("y"), Value{-100.0}) << "its wrapper's top was its top";
  EXPECT_EQ(stage.World().GetLog().WarningCount(), 0U) << stage.World().GetLog().LastWarning();
}

// A note whose text wraps at a fixed width and whose height follows the text.
constexpr const char* kNote = R"(
import QtQuick
Item {
  width: 300; height: 300
  Text { objectName: "note"; text: ""; width: 200; wrapMode: Text.WordWrap; font.pixelSize: 20 }
}
)";

TEST(QtTemplates, AWrappingTextFilledByCodeKeepsSizingItself) {
  testing::QtStage stage({{"test/Note", kNote}});
  Node& panel = Node::Instantiate(stage.Layer(Layer::GameUi), "test/Note", "panel");
  stage.Frames(1);
  Node& note = panel.Require("note");
  // Taken while the text is still empty, as the measure the filled height is compared with.
  const Value oneLine = note.Property("height");
  note.SetText("a text long enough to need three or four lines at this width and size");
  stage.Frames(1);
  // std::get throws when the value holds another type, so the type is asserted first.
  ASSERT_TRUE(std::holds_alternative<double>(note.Property("height")));
  EXPECT_GT(std::get<double>(note.Property("height")), 2 * std::get<double>(oneLine));
  // From here on the height must be the 30 given by code, whatever the wrapped text would need.
  note.SetSize({200, 30});  // a size set by code still holds
  stage.Frames(1);
  EXPECT_EQ(note.Property("height"), Value{30.0});
}

TEST(QtTemplates, AMissingPartOrTemplateIsReportedByName) {
  testing::QtStage stage({{"test/Panel", kPanel}});
  Log& log = stage.World().GetLog();
  Node& panel = Node::Instantiate(stage.Layer(Layer::GameUi), "test/Panel", "panel");
  ASSERT_EQ(log.WarningCount(), 0U) << log.LastWarning();

  // Require on an absent name adds one warning, which must quote both the part looked for and the
  // node it was looked for in.
  panel.Require("cancel");
  EXPECT_EQ(log.WarningCount(), 1U);
  EXPECT_NE(log.LastWarning().find("'cancel'"), std::string::npos) << log.LastWarning();
  EXPECT_NE(log.LastWarning().find("'panel'"), std::string::npos) << log.LastWarning();

  Node::Instantiate(stage.Layer(Layer::GameUi), "test/Absent");
  EXPECT_EQ(log.WarningCount(), 2U);
  EXPECT_NE(log.LastWarning().find("test/Absent"), std::string::npos) << log.LastWarning();
}

TEST(QtTemplates, APlainLabelShowsMarkupAsItStands) {
  testing::QtStage stage;
  auto label = [&](const char* text, bool rich) {
    LabelVisual visual;
    visual.text = text;
    visual.rich = rich;
    Node& node = Node::Create(stage.Layer(Layer::GameUi), text, visual);
    return node.GetRef();
  };
  NodeRef name = label("Bob", false);
  NodeRef typed = label("<b>Bob</b>", false);  // a person's chosen name, shown literally
  NodeRef bold = label("<b>Bob</b>", true);
  stage.Frames(1);

  float plainWidth = name->ContentSize().x;
  EXPECT_GT(typed->ContentSize().x, plainWidth * 2) << "the tags must show as characters";
  EXPECT_GE(bold->ContentSize().x, plainWidth) << "bold is no narrower";
  EXPECT_LT(bold->ContentSize().x, plainWidth * 1.4F) << "markup in a rich label is not shown";
}

}  // namespace
}  // namespace baize::engine
