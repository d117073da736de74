// The centred rows of the simple card games: a card lands half a step right of its place in the
// grown row, the row closes up around its anchor, and the card turns face up.
#include "games/baccarat_war/centred_row_card_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/node.h"
#include "tests/cards/card_names.h"
#include "tests/support/test_world.h"

namespace baize {
namespace {

using engine::Node;
using testing::C;

constexpr float kAnchorX = -100;
constexpr float kStep = 160;
// The bottom row closes up slowly, so that a card stands at its landing place for a while.
constexpr float kSlowSlide = 10;

// Two rows on a bare scene, the shoe far right.
struct RowStage {
  RowStage() {
    Node& root = Node::Create(world->SceneRoot(), "cards");
    view = &root.AddComponent<CentredRowCardView>(GameType::BACCARAT);
    view->holePos.position = {800, 500, 0};
    top = view->AddRow(
        {.anchor = {kAnchorX, 200, 0}, .padding = kStep, .slideTime = 0.1F, .euler = {}, .scale = {1, 1, 1}});
    bottom = view->AddRow(
        {.anchor = {kAnchorX, -200, 0}, .padding = kStep, .slideTime = kSlowSlide, .euler = {}, .scale = {1, 1, 1}});
    world.Frames(1);
  }
  float X(int row, int i) const { return view->RowCards(row)[static_cast<size_t>(i)]->GetNode().LocalPosition().x; }
  void Seconds(double s) { world.Frames(static_cast<int>(s * 60 + 0.5)); }

  testing::TestWorld world;
  CentredRowCardView* view = nullptr;
  int top = 0;
  int bottom = 0;
};

// Card after card at either speed, on the slow row: the landing place, then the row centred.
TEST(CentredRowCardView, EachCardLandsHalfAStepRightThenTheRowCloses) {
  for (const float speed : {1.0F, 0.5F}) {
    SCOPED_TRACE(speed);
    RowStage stage;
    stage.view->SetSpeed(speed);
    const int row = stage.bottom;
    const std::vector<int> ids = {C(2, 'h'), C(9, 'c'), C(14, 's')};
    for (int n = 0; n < 3; ++n) {
      stage.view->StartDeal(row, ids[static_cast<size_t>(n)]);
      stage.Seconds(stage.view->timeCardMove * speed + 2.0 / 60);
      EXPECT_NEAR(stage.X(row, n), kAnchorX + kStep + kStep * n * 0.5F, 2) << "landing of card " << n;
      EXPECT_TRUE(stage.view->RowCards(row)[static_cast<size_t>(n)]->IsCardBack()) << "still down on landing";
      stage.Seconds(kSlowSlide * speed + 1);
      for (int i = 0; i <= n; ++i) {
        EXPECT_NEAR(stage.X(row, i), CentredRowCardView::RestX(kAnchorX, kStep, i, n + 1), 0.01)
            << i << " of " << n + 1;
        EXPECT_FALSE(stage.view->RowCards(row)[static_cast<size_t>(i)]->IsCardBack()) << i;
      }
    }
    // Three cards: from half a step left of the anchor, a step apart; the other row untouched.
    EXPECT_NEAR(stage.X(row, 0), kAnchorX - kStep * 0.5F, 0.01);
    EXPECT_NEAR(stage.X(row, 2), kAnchorX + kStep * 1.5F, 0.01);
    EXPECT_TRUE(stage.view->RowCards(stage.top).empty());
    EXPECT_EQ(stage.view->RowCards(row)[2]->ID(), ids[2]);
  }
}

// Two deals begun a frame apart, and a row cleared for the next hand, still end a step apart.
TEST(CentredRowCardView, OverlappingDealsAndANewHandKeepTheRowCentred) {
  RowStage stage;
  stage.view->StartDeal(stage.top, C(5, 'd'));
  stage.world.Frames(1);
  stage.view->StartDeal(stage.top, C(6, 'd'));
  stage.view->StartDeal(7, C(7, 'd'));  // no such row
  stage.Seconds(1.5);
  ASSERT_EQ(stage.view->RowCards(stage.top).size(), 2U);
  EXPECT_NEAR(stage.X(stage.top, 0), kAnchorX, 0.01);
  EXPECT_NEAR(stage.X(stage.top, 1), kAnchorX + kStep, 0.01);

  stage.view->ClearRows();
  stage.view->StartDeal(stage.top, C(8, 'd'));
  stage.Seconds(1.5);
  ASSERT_EQ(stage.view->RowCards(stage.top).size(), 1U);
  EXPECT_NEAR(stage.X(stage.top, 0), kAnchorX + kStep * 0.5F, 0.01);
}

}  // namespace
}  // namespace baize
