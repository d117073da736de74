// The Sic Bo board's chips on a bare scene: how many chips an amount flies and shows, where they
// lie, when a crowded spot is laid again, and the pace and order of every way off the board.
#include "games/dice_and_machines/sicbo/sicbo_chip_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "games/dice_and_machines/chip_scatter.h"
#include "games/dice_and_machines/sicbo/sicbo_bet_spot.h"
#include "tests/tablekit/chip_fixture.h"

namespace baize {
namespace {

using engine::Node;
using engine::Vec3;

// Draws every float at the top of its range, or at the bottom.
class EdgeRandom final : public engine::Random {
 public:
  explicit EdgeRandom(bool high) : Random(1), high_(high) {}
  float Range(float min, float max) override { return high_ ? max : min; }

 private:
  bool high_;
};

std::vector<int64_t> Values(const ChipStack& chips) {
  std::vector<int64_t> values;
  for (const ChipRef& chip : chips) values.push_back(chip.Live() ? chip.chip->money : -1);
  return values;
}

size_t LiveCount(const ChipStack& chips) {
  return static_cast<size_t>(std::count_if(chips.begin(), chips.end(), [](const ChipRef& c) { return c.Live(); }));
}

// Player at the bottom, dealer at the top, two spots of 100 x 80 in the middle.
class SicboChipsTest : public testing::ChipFixture {
 protected:
  static constexpr Vec3 kPlayer{0, -500, 0};
  static constexpr Vec3 kDealer{0, 400, 0};

  SicboChipsTest() {
    Node& felt = Node::Create(world->SceneRoot(), "chips");
    Node& player = Node::Create(felt, "player");
    player.SetLocalPosition(kPlayer);
    Node& dealer = Node::Create(felt, "dealer");
    dealer.SetLocalPosition(kDealer);
    view = &felt.AddComponent<SicboChipController>();
    view->SetPlayerAnchor(&player);
    view->SetDealerAnchor(&dealer);
    view->SetRandom(std::make_unique<EdgeRandom>(true));
    for (int i = 0; i < 2; ++i) {
      Node& node = Node::Create(felt, "spot");
      const Vec3 centre{i * 200.0F, 0, 0};
      node.SetLocalPosition(centre);
      spots.push_back(std::make_unique<SicboBetSpot>(*view, node, i, ChipScatter(centre, {100, 80}, true)));
    }
    world.Frames(1);
  }
  void SetSpeed(float speed) { view->SetSpeed(speed); }
  SicboBetSpot& Spot(int i) { return *spots.at(static_cast<size_t>(i)); }
  ChipStack On(int i) const { return view->ChipsOn(i); }
  static bool At(const ChipRef& chip, Vec3 point) {
    const Vec3 at = chip.Node()->LocalPosition();
    return std::abs(at.x - point.x) < 0.01F && std::abs(at.y - point.y) < 0.01F;
  }
  static bool Inside(const ChipRef& chip, const ChipScatter& area) {
    const Vec3 at = chip.Node()->LocalPosition();
    return at.x >= area.Left() && at.x <= area.Right() && at.y >= area.Bottom() && at.y <= area.Top();
  }

  SicboChipController* view = nullptr;
  std::vector<std::unique_ptr<SicboBetSpot>> spots;
};

TEST(ChipScatter, ChipsLieThreeUnitsInsideTopAndBottomAndInsideOrOverTheSides) {
  struct Case {
    bool insideSides;
    float left, right;
  };
  for (const Case& c : {Case{true, -47, 47}, Case{false, -53, 53}}) {
    const ChipScatter area({0, 10, 0}, {100, 80}, c.insideSides);
    EdgeRandom top(true);
    EdgeRandom bottom(false);
    const Vec3 high = area.Point(top);
    const Vec3 low = area.Point(bottom);
    EXPECT_FLOAT_EQ(high.x, c.right);
    EXPECT_FLOAT_EQ(low.x, c.left);
    EXPECT_FLOAT_EQ(high.y, 47);
    EXPECT_FLOAT_EQ(low.y, -27);
  }
}

// An amount is up to thirty chips, largest first, with no chip of 50; a stake flies at most seven
// of them from the player to points of its spot and lets the others go at once.
TEST_F(SicboChipsTest, AStakeFliesItsFirstSevenChipsFromThePlayerOntoItsSpot) {
  struct Case {
    int64_t amount;
    std::vector<int64_t> chips;
  };
  const Case cases[] = {
      {1'000'000, {1'000'000}},
      {99, {25, 25, 25, 10, 10, 1, 1, 1, 1}},
      {187, {100, 25, 25, 25, 10, 1, 1}},
      {29'000'000'000'000, std::vector<int64_t>(29, 1'000'000'000'000)},
      {31'000'000'000'000, std::vector<int64_t>(30, 1'000'000'000'000)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    const ChipStack breakdown = view->ChipsOf(c.amount);
    EXPECT_EQ(Values(breakdown), c.chips);
    view->Release(breakdown);

    Spot(0).Add(c.amount);
    const ChipStack flown = On(0);
    const size_t expected = std::min(c.chips.size(), SicboChipController::kStakeChipsFlown);
    ASSERT_EQ(flown.size(), expected);
    EXPECT_EQ(Values(flown), std::vector<int64_t>(c.chips.begin(), c.chips.begin() + static_cast<long>(expected)));
    EXPECT_EQ(view->ShownChipCount(), expected) << "the chips past the seventh are let go at once";
    for (const ChipRef& chip : flown) EXPECT_TRUE(At(chip, kPlayer));
    Seconds(0.31);
    for (const ChipRef& chip : flown) EXPECT_TRUE(Inside(chip, Spot(0).Area()));
    view->ClearData();
    Spot(0).Forget();
    EXPECT_EQ(view->ShownChipCount(), 0U);
  }
}

// Up to fifteen chips a spot keeps every chip placed; past fifteen it is laid again, 1.1 flight
// times after the stake, as the chips of its whole stake, at points of the spot.
TEST_F(SicboChipsTest, AStakeThatTakesASpotPastFifteenChipsLaysItAgainAsItsWholeStake) {
  struct Case {
    int taps;
    std::vector<int64_t> kept;
  };
  const Case cases[] = {{15, std::vector<int64_t>(15, 1)}, {16, {10, 5, 1}}, {40, {25, 10, 5}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.taps);
    for (int tap = 0; tap < c.taps; ++tap) Spot(1).Add(1);
    Seconds(0.3);
    EXPECT_EQ(On(1).size(), static_cast<size_t>(c.taps)) << "not yet: the flights have just landed";
    Seconds(0.05);
    const ChipStack kept = On(1);
    EXPECT_EQ(Values(kept), c.kept);
    EXPECT_EQ(view->ShownChipCount(), c.kept.size());
    for (const ChipRef& chip : kept) EXPECT_TRUE(Inside(chip, Spot(1).Area()));
    view->ClearData();
    Spot(1).Forget();
  }
}

// When each chip of a list sets off from where it lay, frame by frame.
class Departures {
 public:
  explicit Departures(const ChipStack& chips) : chips_(chips), rest_(chips.size()), left_(chips.size(), -1) {
    for (size_t i = 0; i < chips.size(); ++i) rest_[i] = chips[i].Node()->LocalPosition();
  }
  void Watch(double now) {
    for (size_t i = 0; i < chips_.size(); ++i) {
      if (left_[i] >= 0) continue;
      const engine::Node* node = chips_[i].chip->node.get();
      const Vec3 at = node->LocalPosition();
      if (!chips_[i].Live() || std::abs(at.x - rest_[i].x) + std::abs(at.y - rest_[i].y) > 0.01F) left_[i] = now;
    }
  }
  const std::vector<double>& Left() const { return left_; }

 private:
  ChipStack chips_;
  std::vector<Vec3> rest_;
  std::vector<double> left_;
};

// A spot's chips go back to the player one after another, 0.55 s over their count apart, and a win
// comes from the dealer 0.085 s a chip apart, seventeen chips at most: both at the table's speed.
TEST_F(SicboChipsTest, WinsAndReturnsSpaceTheirChipsByTheSpeed) {
  constexpr double kFrame = 1.0 / 60;
  for (const float speed : {1.0F, 1.6F, 0.4F}) {
    SCOPED_TRACE(speed);
    SetSpeed(speed);
    for (int tap = 0; tap < 10; ++tap) Spot(0).Add(1);
    Seconds(0.3 * speed + 0.1);
    Departures back(On(0));
    bool done = false;
    view->StartRoutine(view->AnimMoveChipInSlotToUser(0, true, [&done] { done = true; }));
    EXPECT_TRUE(On(0).empty()) << "leaving chips are the spot's no longer";
    // Each pause ends on a frame: ten chips may take ten frames more than their 0.55 s.
    for (double t = 0; t < 0.55 * speed + 11 * kFrame; t += kFrame) {
      back.Watch(t);
      world.Frames(1);
    }
    EXPECT_TRUE(done);
    for (size_t i = 1; i < back.Left().size(); ++i) {
      const double gap = back.Left()[i] - back.Left()[i - 1];
      EXPECT_GE(gap, 0.055 * speed - kFrame) << i;
      EXPECT_LE(gap, 0.055 * speed + kFrame + 1e-6) << i;
    }
    Seconds(0.3 * speed);
    EXPECT_EQ(view->ShownChipCount(), 0U) << "each hidden as it reaches the player";

    // Thirty chips' worth of win: seventeen fly, the other thirteen are let go at once.
    view->StartRoutine(view->AnimAddChipsFromDealerToSlot(1, Spot(1).Area(), 30 * int64_t{1'000'000'000'000}));
    EXPECT_EQ(view->ShownChipCount(), SicboChipController::kWinChipsFlown);
    std::vector<double> launched;
    for (double t = 0; launched.size() < SicboChipController::kWinChipsFlown && t < 3 * speed; t += kFrame) {
      while (launched.size() < On(1).size()) launched.push_back(t);
      world.Frames(1);
    }
    ASSERT_EQ(launched.size(), SicboChipController::kWinChipsFlown);
    for (size_t i = 1; i < launched.size(); ++i) {
      const double gap = launched[i] - launched[i - 1];
      EXPECT_GE(gap, 0.085 * speed - kFrame) << i;
      EXPECT_LE(gap, 0.085 * speed + 2 * kFrame) << i;
    }
    Seconds(0.3 * speed);
    for (const ChipRef& chip : On(1)) EXPECT_TRUE(Inside(chip, Spot(1).Area()));
    view->ClearData();
  }
}

// The board's clear sends the chips back last laid first, every one within half a second whatever
// the speed; a stake made meanwhile stays on its spot.
TEST_F(SicboChipsTest, TheClearSweepsTheLastLaidFirstWithinHalfASecondAtAnySpeed) {
  constexpr double kFrame = 1.0 / 60;
  for (const float speed : {1.6F, 0.4F}) {
    SCOPED_TRACE(speed);
    SetSpeed(speed);
    for (int tap = 0; tap < 4; ++tap) Spot(1).Add(1);
    for (int tap = 0; tap < 6; ++tap) Spot(0).Add(5);
    Seconds(0.3 * speed + 0.1);
    ChipStack laid = On(1);
    const ChipStack second = On(0);
    laid.insert(laid.end(), second.begin(), second.end());
    Departures sweep(laid);
    view->ClearChipBet();
    Spot(0).Forget();
    Spot(1).Forget();
    bool staked = false;
    for (double t = 0; t < 0.6; t += kFrame) {
      sweep.Watch(t);
      if (t > 0.3 && !staked) {
        Spot(1).Add(25);
        staked = true;
      }
      world.Frames(1);
    }
    const std::vector<double>& left = sweep.Left();
    for (size_t i = 0; i < left.size(); ++i) {
      EXPECT_GE(left[i], 0) << i;
      EXPECT_LE(left[i], SicboChipController::kClearSeconds + kFrame) << i;
      if (i > 0) EXPECT_LE(left[i], left[i - 1]) << "the later a chip was laid, the sooner it leaves";
    }
    EXPECT_GT(left.front(), left.back());
    Seconds(2 * 0.3 * speed);
    EXPECT_EQ(Values(On(1)), (std::vector<int64_t>{25})) << "the stake made during the sweep";
    EXPECT_EQ(view->ShownChipCount(), 1U);
    view->ClearData();
    Spot(1).Forget();
  }
}

// A spot deleted twice sends its chips once, and one staked again as they travel keeps its new
// chip; a lost spot's chips all leave for the dealer at once; the round's end hides every chip,
// those in flight too.
TEST_F(SicboChipsTest, DeletesLossesAndTheRoundsEndLeaveNoChipBehindOrTwiceSent) {
  for (int tap = 0; tap < 3; ++tap) Spot(0).Add(5);
  Seconds(0.35);
  const ChipStack first = On(0);
  Spot(0).Clear();
  Spot(0).Clear();
  Seconds(0.1);
  Spot(0).Add(25);
  Seconds(1);
  EXPECT_EQ(LiveCount(first), 0U);
  EXPECT_EQ(Values(On(0)), (std::vector<int64_t>{25}));
  EXPECT_EQ(view->ShownChipCount(), 1U);

  Spot(1).Add(99);
  Seconds(0.35);
  Departures lost(On(1));
  Spot(1).SweepToDealer();
  EXPECT_TRUE(On(1).empty());
  world.Frames(2);
  lost.Watch(0);
  for (const double at : lost.Left()) EXPECT_EQ(at, 0) << "together";
  Seconds(0.31);
  EXPECT_EQ(view->ShownChipCount(), 1U);

  Spot(1).Add(10);
  view->ClearData();
  EXPECT_EQ(view->ShownChipCount(), 0U);
  EXPECT_EQ(view->CountChipActive(), 0U);
}

}  // namespace
}  // namespace baize
