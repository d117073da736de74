// The card-back chooser drawn with the real look: a pick is stored, marked alone, and shown by
// the next card dealt face down. BAIZE_SHOTS=folder saves the picture.
#include <gtest/gtest.h>

#include <QQuickWindow>
#include <algorithm>
#include <cstdlib>

#include "cards/card_custom_panel.h"
#include "cards/sprite_card.h"
#include "engine/widgets.h"
#include "shell/user_controller.h"
#include "tests/support/qt_stage.h"

namespace baize {
namespace {

using engine::Layer;
using engine::Node;

TEST(CardBackChooser, APickIsStoredMarkedAloneAndShownOnTheNextCardFaceDown) {
  testing::QtStage stage({}, false, BAIZE_SOURCE_ASSETS);
  Node::Instantiate(stage.Layer(Layer::Table), "kit/Felt", "felt");
  SpriteCard& card = SpriteCard::Create(stage.Layer(Layer::Table));
  card.GetNode().SetLocalPosition({0, -380, 0});
  card.SetID(7);
  CardCustomPanel& chooser = CardCustomPanel::Open();
  stage.Frames(2);
  // Counts afresh at each call, so it sees the highlights as they stand after the latest tap.
  const auto marked = [&] {
    return std::count_if(chooser.Items().begin(), chooser.Items().end(),
                         [](const CustomCardPanelScrollviewItem* item) { return item->IsHighlight(); });
  };
  // The standard back comes first, so the item at index 3 is the one for cardBack_3.
  ASSERT_EQ(chooser.Items().size(), 6U);
  EXPECT_TRUE(chooser.Items().front()->IsHighlight()) << "the standard back is the default";
  EXPECT_EQ(marked(), 1);

  // The second pass taps the back that is already chosen: it must stay stored and marked rather
  // than be switched off.
  for (int twice = 0; twice < 2; ++twice) {
    chooser.GetNode().Require("back3").GetComponent<engine::Button>()->Tap();
    stage.Frames(1);
    EXPECT_EQ(UserController::GetInstance().CustomCardBackName(), "cardBack_3");
    EXPECT_TRUE(chooser.Items()[3]->IsHighlight());
    EXPECT_EQ(marked(), 1);
  }
  // The card was made before the pick, so this shows that SetCardBack goes by the stored choice at
  // the time of the call.
  card.SetCardBack();
  EXPECT_EQ(std::get<engine::SpriteVisual>(card.Face().GetVisual()).path, "cardBack/cardBack_3");

  stage.Frames(60);
  // Unless BAIZE_SHOTS is set no picture is taken, and the rest of the test runs the same.
  if (const char* folder = std::getenv("BAIZE_SHOTS")) {
    EXPECT_TRUE(
        stage.Host().Window().grabWindow().save(QString::fromStdString(std::string(folder) + "/baize-card-backs.png")));
  }
  // Confirm has to close the panel. The frames after it leave time for the panel to go, and
  // chooser must not be used from here on.
  chooser.GetNode().Require("confirm").GetComponent<engine::Button>()->Tap();
  stage.Frames(60);
  EXPECT_EQ(stage.Layer(Layer::TopUi).Find(std::string(CardCustomPanel::kTemplatePath)), nullptr);
  // Checked last so that it covers the whole run, from opening the panel to closing it.
  EXPECT_EQ(stage.World().GetLog().WarningCount(), 0U) << stage.World().GetLog().LastWarning();
}

}  // namespace
}  // namespace baize
