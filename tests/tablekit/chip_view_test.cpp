/*
 * Checks how money is pictured on the felt: which chips stand for an amount, where the stacks of a
 * bet or a win stand, and how they leave. Most tests lay out a few anchor nodes, ask the view for
 * a motion, step the headless world past its end, and read back the chip references or the active
 * sprites. Chips come from a pool and are reused, so a reference can outlast the use it was made
 * for, and Live() tells the two apart. The amount test needs no scene, and the closing poker test
 * builds its own around a view with two side-bet spots.
 */
#include "tablekit/chip_view.h"

#include <gtest/gtest.h>

#include <array>
#include <numeric>
#include <set>
#include <vector>

#include "shell/user_controller.h"
#include "tablekit/bet_spot.h"
#include "tablekit/chip_stack.h"
#include "tablekit/chip_view_poker.h"
#include "tests/support/test_world.h"
#include "tests/tablekit/chip_fixture.h"

namespace baize {
namespace {

using engine::Node;

TEST(ChipStack, AnAmountIsPicturedByAtMostSixChipsLargestAtTheBottom) {
  struct Case {
    const char* amount;
    std::vector<int64_t> chips;
  };
  // Chips are taken greedily until six are down, and the rest of the amount is not shown: 99 takes
  // three 25s, two 10s and one 1, a picture worth 96. A fraction is rounded to a whole amount
  // first, so 0.5 becomes 0 and shows nothing. The last row is beyond 64 bits, so the amount
  // cannot be narrowed to an integer before the largest chip has been capped at six.
  const Case cases[] = {
      {"99", {25, 25, 25, 10, 10, 1}},
      {"999", {100, 100, 100, 100, 100, 100}},
      {"2.5", {1, 1}},  // half to even
      {"1.5", {1, 1}},
      {"0.5", {}},
      {"-3", {}},
      {"30", {25, 5}},
      {"2000000", {1'000'000, 1'000'000}},
      {"7000000000000", std::vector<int64_t>(6, 1'000'000'000'000)},
      {"1000000000000000000000", std::vector<int64_t>(6, 1'000'000'000'000)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChipStackValues(Money::Parse(c.amount).value()), c.chips) << c.amount;
  }
  // A table's own chips: the amount as it stands, largest first, what no chip covers left out.
  struct Own {
    const char* amount;
    size_t most;
    std::vector<int64_t> chips;
  };
  const std::array<int64_t, 4> tray = {5, 25, 100, 500};
  // The cap is the caller's here: 3000 with at most three chips stops at 1500. An amount below the
  // smallest chip gives an empty stack.
  const Own own[] = {
      {"630", 6, {500, 100, 25, 5}},
      {"29.5", 6, {25}},  // not rounded to 30: the 4.5 left is under the smallest chip
      {"4", 6, {}},
      {"3000", 3, {500, 500, 500}},
  };
  for (const Own& c : own) {
    EXPECT_EQ(ChipStackValues(Money::Parse(c.amount).value(), tray, c.most), c.chips) << c.amount;
  }
  // There is no chip of 50, so its path falls back to the picture of the 1 chip.
  EXPECT_EQ(ChipSpritePath(50), "Chip/chip_1.png");
  EXPECT_EQ(ChipSpritePath(1'000'000), "Chip/chip_1000000.png");
}

// A chip view on a bare scene: player at the bottom, dealer at the top, a spot in the middle and
// a row of jackpot places.
class ChipViewTest : public testing::ChipFixture {
 protected:
  // The places are 10 apart in x and the spot stands at x 100, so a chip's x tells which anchor it
  // belongs to. The single frame at the end runs before any test asks for a motion.
  explicit ChipViewTest(int jackpotPlaces = 10) {
    Node& root = world->SceneRoot();
    Node& table = Node::Create(root, "chips");
    player = &Node::Create(table, "player");
    player->SetLocalPosition({0, -500, 0});
    dealer = &Node::Create(table, "dealer");
    dealer->SetLocalPosition({0, 400, 0});
    spot = &Node::Create(table, "spot");
    spot->SetLocalPosition({100, 0, 0});
    Node& places = Node::Create(table, "jackpot");
    for (int i = 0; i < jackpotPlaces; ++i) Node::Create(places, "place").SetLocalPosition({i * 10.0F, 200, 0});
    view = &table.AddComponent<BaseChipController>();
    view->SetPlayerAnchor(player);
    view->SetDealerAnchor(dealer);
    view->SetJackpotAnchors(&places, dealer);
    world.Frames(1);
  }
  // Hides the fixture's static function of the same name, so the call inside has to be qualified.
  std::multiset<int64_t> ShownValues() const { return ChipFixture::ShownValues(view->GetNode()); }

  Node* player = nullptr;
  Node* dealer = nullptr;
  Node* spot = nullptr;
  BaseChipController* view = nullptr;
};

// Five taps of 25 come about a tenth of a second apart, so a tap can arrive while earlier chips
// are still moving. The end state must be the picture of the total, 100 and 25, and not five chips
// of 25.
TEST_F(ChipViewTest, QuickTapsEndAsOneStackForTheTotalAndAClearInFlightLeavesNothing) {
  UserController::GetInstance().BankRoll(1000);
  BetSpot bet(*view, *spot);
  for (int tap = 0; tap < 5; ++tap) {
    bet.Add(25);
    Seconds(0.1);
  }
  Seconds(1);
  EXPECT_EQ(bet.Total(), 125);
  EXPECT_EQ(ShownValues(), (std::multiset<int64_t>{100, 25}));
  // Worth skips dead references, so this also fails if the bet's list still holds chips that went
  // back to the pool.
  EXPECT_EQ(Worth(bet.Chips()), 125);
  // The stack stands on the spot, chip by chip upward.
  ASSERT_EQ(bet.Chips().size(), 2U);
  EXPECT_EQ(bet.Chips()[0].Node()->LocalPosition().x, 100);
  EXPECT_GT(bet.Chips()[1].Node()->LocalPosition().y, bet.Chips()[0].Node()->LocalPosition().y);

  // The clear comes ten frames after the tap, and the two seconds that follow give a late landing
  // time to put chips back if it were going to.
  bet.Add(100);
  Seconds(0.15);
  bet.Clear();
  Seconds(2);
  EXPECT_TRUE(ShownValues().empty());
  EXPECT_EQ(bet.Total(), 0);
  EXPECT_EQ(UserController::GetInstance().BankRoll(), 1000) << "chips only draw";
}

TEST_F(ChipViewTest, AChipBackInThePoolIsDeadInEveryOldListAndLateMotionsLeaveItsNewUseAlone) {
  // The move empties the list it is given, so a second copy of the references is kept to release
  // the chip and to ask about it later.
  ChipStack old = view->AddChip(*player, *spot, 10);
  ChipStack moving = old;
  view->MoveChipsToTargetPos(moving, *dealer, true, true, false);
  EXPECT_TRUE(moving.empty()) << "the list is emptied when asked";
  view->Release(old);
  // The same image, reused at once for another stack, is not hidden by the old move's late hide.
  const ChipStack reused = view->AddChipAtPos({300, 0, 0}, 10);
  // The pointer is the same in both lists, so Live() cannot rest on the pointer alone: the old
  // reference must read dead while the new one reads live.
  ASSERT_EQ(reused[0].chip, old[0].chip);
  EXPECT_FALSE(old[0].Live());
  Seconds(2);
  EXPECT_TRUE(reused[0].Live());
  EXPECT_EQ(reused[0].Node()->LocalPosition().x, 300) << "the old flight and move were dropped";
  EXPECT_EQ(view->PoolSize(), 1U);
}

TEST_F(ChipViewTest, ASideBetWinIsARowOfStakesOverThePlacesButTheLast) {
  struct Case {
    int places;
    const char* win;
    int stake;
    size_t stacks;
    int64_t perStack;
  };
  // The stack count is the smaller of the stakes won and the places without the last. A win of 50
  // over three places is 16.67 a stack, rounded to 17, so the stacks add up to 51: the row is a
  // picture and need not equal the win.
  const Case cases[] = {
      {4, "50", 5, 3, 17},   // ten stakes over three places
      {10, "15", 5, 3, 5},   // three stakes
      {1, "50", 5, 0, 0},    // no place but the last
      {4, "50", 0, 0, 0},    // no stake
      {4, "0.04", 5, 0, 0},  // under a hundredth of the stake
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.win << " on " << c.stake << " over " << c.places);
    std::vector<Node*> places;
    for (int i = 0; i < c.places; ++i) {
      places.push_back(&Node::Create(view->GetNode(), "win place"));
      places.back()->SetLocalPosition({-600.0F + i * 120, 0, 0});
    }
    // The routine fills this list through the pointer, so it has to outlive the routine; the wait
    // below sees to that.
    ChipStack won;
    view->StartRoutine(view->AddChipWinSidebet(Money::Parse(c.win).value(), c.stake, &won, places));
    Seconds(2);
    // Chips of one stack share an x and the places are 120 apart, so the distinct x values count
    // the stacks.
    std::set<float> columns;
    for (const ChipRef& chip : won) columns.insert(chip.Node()->LocalPosition().x);
    EXPECT_EQ(columns.size(), c.stacks);
    EXPECT_EQ(Worth(won), c.perStack * static_cast<int64_t>(c.stacks));
    view->Reset();
  }
}

class JackpotChipsTest : public ChipViewTest {
 protected:
  // With fifty places one stack is two percent of the row, fine enough to tell the shares apart.
  // Unlike the side-bet row, a full prize uses the last place too.
  JackpotChipsTest() : ChipViewTest(50) {}
};

TEST_F(JackpotChipsTest, APrizeCoversAShareOfThePlacesThatGrowsWithTheTopPrize) {
  struct Case {
    PokerJackpotType type;
    int prize;
    size_t stacks;
  };
  const Case cases[] = {
      {PokerJackpotType::Flush, 100, 3},
      {PokerJackpotType::RoyalFlush, 500'000, 30},
      {PokerJackpotType::SuperRoyal, 3'000'000, 50},
      {PokerJackpotType::None, 100, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    view->StartRoutine(view->AddChipJackPot(c.type, c.prize));
    Seconds(20);
    std::set<float> columns;
    for (const ChipRef& chip : view->JackpotChipList()) columns.insert(chip.Node()->LocalPosition().x);
    EXPECT_EQ(columns.size(), c.stacks);
    // Also run for the case with no prize, where the list is empty. No Reset follows, so this move
    // is what clears the felt for the next case.
    view->MoveJackpotChip(1);
    Seconds(5);
    EXPECT_EQ(view->ShownChipCount(), 0U) << "all went to the player";
  }
  EXPECT_EQ(GetJackpotChipLayout(BlackjackJackPot::THREE_A_SAME_SUIT, 5000).share, 0.2F);
}

TEST_F(ChipViewTest, ACrowdedFeltLeavesAsOneTimedSweepAndAFewChipsOneByOne) {
  // The two counts sit on either side of the switch. With a flight of 0.5 s, 23 chips leave about
  // 0.1 s apart and need over two seconds, while 24 are gone within the single 0.5 s.
  for (const int count : {23, 24}) {
    SCOPED_TRACE(count);
    ChipStack chips;
    for (int i = 0; i < count; ++i) chips.push_back(view->GetChip(1));
    // Read after the chips are handed out, since the second round may have to make one more than
    // the first left in the pool.
    const size_t pool = view->PoolSize();
    bool done = false;
    view->MoveListChipToUser(chips, false, 0.5F, [&done] { done = true; }, true);
    EXPECT_TRUE(chips.empty());
    // A sweep is over in its time; one by one takes a fifth of a flight a chip.
    Seconds(0.55);
    EXPECT_EQ(done, count == 24);
    Seconds(10);
    EXPECT_TRUE(done);
    EXPECT_EQ(view->ShownChipCount(), 0U);
    EXPECT_EQ(view->PoolSize(), pool) << "chips are reused, not made";
  }
}

TEST_F(ChipViewTest, AStackPlacedWithoutAFlightRisesChipByChipThenReports) {
  int done = 0;
  // The whole stack is returned at once with its chips parked, and they are placed over later
  // frames. The callback counts its calls, so a second report would show.
  const ChipStack stack = view->AddChipAtPosNoAnimMove(*spot, 30, [&done] { ++done; });
  ASSERT_EQ(stack.size(), 2U);  // 25, 5
  EXPECT_EQ(stack[0].Node()->LocalPosition(), BaseChipController::kParked) << "complete, not yet placed";
  world.Frames(2);
  EXPECT_EQ(stack[0].Node()->LocalPosition().x, 100);
  EXPECT_EQ(stack[1].Node()->LocalPosition(), BaseChipController::kParked);
  EXPECT_EQ(done, 0);
  Seconds(0.3);
  EXPECT_GT(stack[1].Node()->LocalPosition().y, stack[0].Node()->LocalPosition().y);
  EXPECT_EQ(stack[1].Node()->LocalPosition().x, 100);
  EXPECT_EQ(done, 1);
}

TEST_F(ChipViewTest, AStackSentToAnAnchorKeepsTheTablesSpeed) {
  // Eight chips sweep over 0.8 s and are hidden then; at half speed everything takes twice as long.
  for (const float speed : {1.0F, 2.0F}) {
    SCOPED_TRACE(speed);
    view->SetSpeed(speed);
    ChipStack chips;
    for (int i = 0; i < 8; ++i) chips.push_back(view->GetChip(1));
    view->MoveChipsToTargetPos(chips, *dealer, true, false, true);
    Seconds(0.7 * speed);
    EXPECT_EQ(view->ShownChipCount(), 8U) << "still on the way";
    Seconds(0.2 * speed);
    EXPECT_EQ(view->ShownChipCount(), 0U);
    view->Reset();
  }
  view->SetSpeed(1);
}

TEST_F(ChipViewTest, APrewarmedPoolServesLaterStacksWithoutMakingChips) {
  // The argument is a floor for the pool's size, not a number to add: the stack of 30 takes two of
  // the forty, and asking for 10 later changes nothing.
  view->Prewarm(40);
  EXPECT_EQ(view->PoolSize(), 40U);
  EXPECT_EQ(view->ShownChipCount(), 0U);
  const ChipStack stack = view->AddChipAtPos({0, 0, 0}, 30);
  EXPECT_EQ(Worth(stack), 30);
  EXPECT_EQ(view->PoolSize(), 40U);
  view->Prewarm(10);
  EXPECT_EQ(view->PoolSize(), 40U) << "never shrinks";
}

TEST_F(ChipViewTest, CollectingTheFeltSparesTheExceptedStacks) {
  // Both stacks hold chips of 25, so the spared ones must be matched by chip and not by face
  // value; otherwise three more 25s would stay.
  const ChipStack kept = view->AddChipAtPos({0, 0, 0}, 30);
  view->AddChipAtPos({200, 0, 0}, 99);
  view->MoveAllChipToDealer(kept);
  Seconds(5);
  EXPECT_EQ(ShownValues(), (std::multiset<int64_t>{25, 5}));
  for (const ChipRef& chip : kept) EXPECT_TRUE(chip.Live());
}

TEST(ChipViewPoker, SideBetStacksStayWhileTheMainBetsAreCollectedAndAWinLeavesWithItsStake) {
  testing::TestWorld world;
  Node& table = Node::Create(world->SceneRoot(), "chips");
  Node& player = Node::Create(table, "player");
  player.SetLocalPosition({0, -500, 0});
  Node& dealer = Node::Create(table, "dealer");
  dealer.SetLocalPosition({0, 400, 0});
  Node& six = Node::Create(table, "six");
  six.SetLocalPosition({-200, 0, 0});
  Node& three = Node::Create(table, "three");
  three.SetLocalPosition({200, 0, 0});
  Node& places = Node::Create(table, "places");
  for (int i = 0; i < 10; ++i) Node::Create(places, "place").SetLocalPosition({i * 120.0F - 600, 200, 0});
  auto& view = table.AddComponent<BaseChipControllerPoker>();
  view.SetPlayerAnchor(&player);
  view.SetDealerAnchor(&dealer);
  view.SetJackpotAnchors(&places, &dealer);
  view.SetSideBetAnchors(&six, &three);
  world.Frames(1);
  const auto seconds = [&world](double s) { world.Frames(static_cast<int>(s * 60) + 1); };

  view.AddChipSixCard(5);
  view.AddChipSixCard(10);
  view.AddChipThreeCard(25);
  const ChipStack ante = view.AddChipAtPos({0, 0, 0}, 30);
  seconds(1.5);
  ASSERT_EQ(view.SixCardSpot()->Chips().size(), 2U);
  // The 10 was staked second yet lies at the bottom, so the spot was stacked anew for its total of
  // 15.
  EXPECT_EQ(view.SixCardSpot()->Chips()[0].chip->money, 10);
  EXPECT_EQ(view.SixCardSpot()->Chips()[1].chip->money, 5);

  view.MoveAllChipToDealerExceptSideBetChip();
  seconds(3);
  for (const ChipRef& chip : ante) EXPECT_FALSE(chip.Live());
  EXPECT_EQ(view.ShownChipCount(), 3U) << "both side-bet stacks stay";

  // A hundred times a stake of 1 over ten places: nine stacks of 11, then all go to the player.
  view.ClearSixCardBet();
  seconds(2);
  view.AddChipSixCard(1);
  seconds(1);
  view.StartRoutine(view.AddChipWinSixCard(100));
  seconds(3);
  std::set<float> columns;
  for (const ChipRef& chip : view.SixCardSpot()->Chips()) {
    // The stake's own chip stands at x -200 and would count as a tenth column. Leaving out every
    // chip of 1 loses no win stack, as 11 is a 10 and a 1.
    if (chip.chip->money != 1) columns.insert(chip.Node()->LocalPosition().x);
  }
  EXPECT_EQ(columns.size(), 9U);
  // The win's chips joined the stake's list on the spot, so one call sends both, and the list is
  // empty before the flight ends.
  view.MoveChipSixCardBonusTo(true, true);
  EXPECT_TRUE(view.SixCardSpot()->Chips().empty());
  seconds(5);
  EXPECT_EQ(view.ShownChipCount(), 1U) << "only the three-card stake is left";

  view.Reset();
  EXPECT_EQ(view.ShownChipCount(), 0U);
  EXPECT_TRUE(view.ThreeCardSpot()->Chips().empty());
  EXPECT_EQ(view.ThreeCardSpot()->Total(), 0);
}

}  // namespace
}  // namespace baize
