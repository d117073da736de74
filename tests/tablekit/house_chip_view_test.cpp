#include "tablekit/house_chip_view.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/node.h"
#include "tablekit/side_bet_result.h"
#include "tests/support/test_world.h"
#include "tests/tablekit/chip_fixture.h"

namespace baize {
namespace {

using engine::Node;

// A chip view with the spots of a five-card board table and ten win places.
class HouseChipViewTest : public testing::ChipFixture {
 protected:
  HouseChipViewTest() {
    Node& table = Node::Create(world->SceneRoot(), "chips");
    const auto at = [&table](const char* name, float x, float y) -> Node& {
      Node& node = Node::Create(table, name);
      node.SetLocalPosition({x, y, 0});
      return node;
    };
    Node& player = at("player", 0, -500);
    Node& dealer = at("dealer", 0, 450);
    Node& places = at("places", 0, 250);
    for (int i = 0; i < 10; ++i) Node::Create(places, "place").SetLocalPosition({i * 110.0F - 500, 0, 0});
    view = &table.AddComponent<HouseChipView>();
    view->SetPlayerAnchor(&player);
    view->SetDealerAnchor(&dealer);
    view->SetJackpotAnchors(&places, &dealer);
    view->AddSpot("ante", at("ante", 0, 0));
    view->AddSpot("flop0", at("flop0", -150, 100));
    view->AddSpot("flop1", at("flop1", 150, 100));
    view->AddSpot("river", at("river", 300, 100));
    view->AddSpot("bonus", at("bonus", -300, -100), true);
    world.Frames(1);
  }
  Money ShownWorth() const {
    Money sum;
    for (const int64_t value : ShownValues(view->GetNode())) sum += value;
    return sum;
  }

  HouseChipView* view = nullptr;
};

TEST_F(HouseChipViewTest, AHandLeavesEachSpotWithItsStakeAndTheNextHandStartsClean) {
  view->Add("ante", 5);
  view->Add("ante", 25);
  view->Add("bonus", 5);
  Seconds(1.5);
  EXPECT_EQ(Worth(view->Spot("ante").Chips()), 30);
  EXPECT_EQ(view->Spot("ante").Chips().size(), 2U) << "one stack for the total, not two";
  view->Add("flop0", 30);
  view->Add("flop1", 30);
  Seconds(1.5);

  // Wins beside their spots: none for a spot that won nothing.
  view->AddChipWin({{"ante", 0}, {"flop0", 30}, {"flop1", 30}, {"river", 0}});
  Seconds(2);
  EXPECT_EQ(Worth(view->Spot("flop0").Chips()), 60);
  EXPECT_EQ(Worth(view->Spot("ante").Chips()), 30);
  EXPECT_TRUE(view->Spot("river").Chips().empty());

  // The main bets go; the bonus stack stays; its win lies over the places and leaves with it.
  view->MoveAllChipToUserExceptSideBetChip(true);
  Seconds(3);
  EXPECT_EQ(ShownWorth(), 5);
  view->StartRoutine(view->PaySideBet("bonus", 15));
  Seconds(2);
  EXPECT_EQ(Worth(view->Spot("bonus").Chips()), 20);
  view->MoveSpotTo("bonus", true);
  Seconds(3);
  EXPECT_EQ(ShownWorth(), 0);
  view->ResetBet();

  // The next hand: the chips the last one used are reused, and no spot's old list keeps a chip
  // out of the collection.
  view->Add("ante", 10);
  Seconds(1.5);
  EXPECT_EQ(ShownWorth(), 10);
  for (const char* spot : {"flop0", "flop1", "bonus"}) EXPECT_EQ(view->Spot(spot).Total(), 0) << spot;
  view->MoveAllChipToDealerExceptSideBetChip();
  Seconds(3);
  EXPECT_EQ(ShownWorth(), 0);
}

TEST_F(HouseChipViewTest, ASideBetShowRevealsAWinOnceAtItsEndAndALossNever) {
  struct Case {
    Money win;
    int reveals;
    Money revealed;
    bool lit;  // the row's light: a win or a loss
  };
  for (const Case& c : {Case{15, 1, 15, true}, Case{0, 0, 0, false}}) {
    SCOPED_TRACE(c.win.ToString());
    view->Add("bonus", 5);
    Seconds(1.5);
    int reveals = 0;
    Money revealed;
    std::vector<bool> rows;
    SideBetStage stage;
    stage.chips = view;
    stage.spot = "bonus";
    stage.lightRow = [&rows](bool won) { rows.push_back(won); };
    stage.reveal = [&](const Money& win) {
      ++reveals;
      revealed = win;
    };
    // The table takes the spot's amount away when its chips leave, win or loss.
    std::vector<Money> leftWith;
    stage.chipsLeft = [&] { leftWith.push_back(view->Spot("bonus").Total()); };
    view->StartRoutine(PlaySideBetResult(stage, {.stake = 5, .win = c.win}, {}));
    Seconds(3);
    EXPECT_EQ(reveals, 0) << "not before the chips have gone";
    Seconds(8);
    EXPECT_EQ(reveals, c.reveals);
    EXPECT_EQ(revealed, c.revealed);
    EXPECT_EQ(rows, std::vector<bool>{c.lit});
    EXPECT_EQ(leftWith, std::vector<Money>{0}) << "told once, after the chips left the spot";
    EXPECT_EQ(ShownWorth(), 0) << "stake and win have left the felt";
    view->ResetBet();
  }
  // No stake: nothing shows.
  bool lit = false;
  SideBetStage stage;
  stage.chips = view;
  stage.spot = "bonus";
  stage.lightRow = [&lit](bool) { lit = true; };
  view->StartRoutine(PlaySideBetResult(stage, {.stake = 0, .win = 10}, {}));
  Seconds(8);
  EXPECT_FALSE(lit);
}

// A win no stake bought (an ante bonus) shows as a won bet once the stage names its stacks' worth:
// stacks of that worth over the places, no spot touched, revealed once as they reach the player.
TEST_F(HouseChipViewTest, AWinNoStakeBoughtShowsInStacksOfItsUnitAndLeavesEverySpotAlone) {
  view->Add("ante", 5);
  Seconds(1.5);
  int reveals = 0;
  int left = 0;
  SideBetStage stage;
  stage.chips = view;
  stage.spot = "ante";
  stage.reveal = [&reveals](const Money& /*win*/) { ++reveals; };
  stage.chipsLeft = [&left] { ++left; };
  stage.unstakedUnit = 5;
  view->StartRoutine(PlaySideBetResult(stage, {.stake = 0, .win = 20}, {.panel = 1, .toPlayer = 1}));
  Seconds(2.5);
  EXPECT_EQ(ShownWorth(), 25) << "four stacks of the unit beside the ante";
  EXPECT_EQ(Worth(view->Spot("ante").Chips()), 5);
  Seconds(5);
  EXPECT_EQ(reveals, 1);
  EXPECT_EQ(left, 0) << "no spot's chips left";
  EXPECT_EQ(ShownWorth(), 5) << "the win has gone home, the ante stays";
  // Nothing won: nothing shows.
  view->StartRoutine(PlaySideBetResult(stage, {.stake = 0, .win = 0}, {}));
  Seconds(8);
  EXPECT_EQ(reveals, 1);
}

TEST_F(HouseChipViewTest, ASideBetPushSendsTheStakeBackToThePlayerAndRevealsNoWin) {
  view->Add("bonus", 5);
  Seconds(1.5);
  const ChipStack stake = view->Spot("bonus").Chips();
  ASSERT_FALSE(stake.empty());
  int reveals = 0;
  Money revealed = -1;
  bool lit = false;
  int left = 0;
  SideBetStage stage;
  stage.chips = view;
  stage.spot = "bonus";
  stage.lightRow = [&lit](bool) { lit = true; };
  stage.reveal = [&](const Money& win) {
    ++reveals;
    revealed = win;
  };
  stage.chipsLeft = [&left] { ++left; };
  const SideBetPauses pauses{.pushNamed = 1, .pushBack = 1};
  view->StartRoutine(PlaySideBetResult(stage, {.stake = 5, .win = 0, .pushed = true}, pauses));
  Seconds(1.2);
  // The player sits below the spot, the dealer above it.
  const engine::Node* chip = stake.front().Node();
  ASSERT_NE(chip, nullptr);
  EXPECT_LT(chip->LocalPosition().y, -100) << "on its way to the player";
  EXPECT_EQ(reveals, 0);
  Seconds(3);
  EXPECT_EQ(reveals, 1);
  EXPECT_EQ(revealed, 0);
  EXPECT_EQ(left, 1);
  EXPECT_FALSE(lit) << "a push lights no pay row";
  EXPECT_EQ(ShownWorth(), 0);
}

}  // namespace
}  // namespace baize
