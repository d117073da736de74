// WagerSlider: whole chips over its range, the player's share of it carried to a new range (or the
// middle when the share lies below it), an amount placed without moving the share, and a range
// far beyond 64-bit integers read exactly.
#include "tablekit/wager_slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/node.h"
#include "engine/widgets.h"
#include "tests/support/test_world.h"

namespace baize {
namespace {

using engine::Node;

struct SliderTable {
  explicit SliderTable(bool plainWhileDragging = false) {
    Node& root = Node::Create(world->SceneRoot(), "wager");
    slider = &Node::Create(root, "slider").AddComponent<engine::Slider>();
    amount = &Node::Create(root, "amount");
    wager = &root.AddComponent<WagerSlider>(
        WagerSlider::Parts{.slider = slider, .amount = amount, .plainWhileDragging = plainWhileDragging});
    wager->OnChanged([this](const Money& m) { changes.push_back(m); });
    world.Frames(1);
  }
  // The player drags the slider there.
  void Drag(float value) const { slider->SetValue(value); }

  testing::TestWorld world;
  engine::Slider* slider = nullptr;
  Node* amount = nullptr;
  WagerSlider* wager = nullptr;
  std::vector<Money> changes;
};

TEST(WagerSlider, TheChosenShareCarriesToTheNextRange) {
  SliderTable t;
  // A bankroll of 1,200 wagers 1 to a twelfth of it; nothing chosen yet: the middle.
  t.wager->SetRange(1, Money(1200) / 12);
  EXPECT_EQ(t.wager->Minimum(), 1);
  EXPECT_EQ(t.wager->Maximum(), 100);
  EXPECT_EQ(t.wager->Amount(), WagerSlider::Middle(1, 100));
  EXPECT_EQ(t.slider->Max(), 100.0F);

  t.Drag(80.2F);
  EXPECT_EQ(t.wager->Amount(), 80);
  EXPECT_DOUBLE_EQ(t.wager->Share(), 0.8);
  EXPECT_EQ(t.amount->Text(), "80");
  // The slider's own clamp to a smaller range is no choice of the player's.
  t.wager->SetRange(1, 50);
  EXPECT_EQ(t.wager->Amount(), 40);
  t.wager->SetRange(1, 200);
  EXPECT_EQ(t.wager->Amount(), 160);
  EXPECT_EQ(t.changes.back(), 160);

  // A share under half stands at the middle.
  t.Drag(30);
  t.wager->SetRange(1, 50);
  EXPECT_EQ(t.wager->Amount(), WagerSlider::Middle(1, 50));
  // A range whose top is below its bottom is the bottom alone.
  t.wager->SetRange(1, 0);
  EXPECT_EQ(t.wager->Maximum(), 1);
  EXPECT_EQ(t.wager->Amount(), 1);
}

TEST(WagerSlider, AnAmountPlacedWithTheRangeKeepsTheShare) {
  SliderTable t;
  t.wager->SetRange(1, 100);
  t.Drag(90);
  t.wager->SetRange(1, 100, 7);
  EXPECT_EQ(t.wager->Amount(), 7);
  t.wager->SetRange(1, 100, 500);  // clamped
  EXPECT_EQ(t.wager->Amount(), 100);
  t.wager->SetRange(1, 20);
  EXPECT_EQ(t.wager->Amount(), 18);
  t.wager->ShowAtMiddle();
  EXPECT_EQ(t.wager->Share(), 0);
  EXPECT_EQ(t.wager->Amount(), WagerSlider::Middle(1, 20));
}

// Money text by default; a table that asks for it shows a dragged amount as the plain number, while
// an arming still shows money text.
TEST(WagerSlider, ADraggedAmountShowsPlainWhenAsked) {
  for (const bool plain : {false, true}) {
    SliderTable t(plain);
    t.wager->SetRange(1, 200000);
    EXPECT_EQ(t.amount->Text(), "100K") << plain;
    t.Drag(150000);
    EXPECT_EQ(t.amount->Text(), plain ? "150000" : "150K");
  }
}

// A twelfth of a bankroll of 10^25 lies far above any 64-bit integer: the dragged amount is read
// from the slider as it stands, whole and within the range.
TEST(WagerSlider, ARangeBeyondSixtyFourBitsIsReadExactly) {
  SliderTable t;
  const Money top = Money::FromFloat(1e24F);
  t.wager->SetRange(1, top);
  t.Drag(5e23F);
  EXPECT_GT(t.wager->Amount(), Money::FromFloat(4.9e23F));
  EXPECT_LE(t.wager->Amount(), top);
  EXPECT_EQ(t.wager->Amount(), t.wager->Amount().Truncate());
}

}  // namespace
}  // namespace baize
