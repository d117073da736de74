/*
 * Runs a board table as a loaded scene, with real nodes, buttons and chips, in a world whose time
 * moves only when a test steps it. A small table builds its felt, buttons and tray on waking,
 * hands them to the scene class under test and records what it is asked to start and store. The
 * tests tap its nodes and compare the flow's stakes, the spots' properties, the two money displays
 * and the bankroll. The bankroll and the saved settings live outside the scene, so they carry over
 * when it is loaded again.
 */
#include "games/dice_and_machines/board_table_scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/world.h"
#include "shell/messenger_define.h"
#include "shell/my_player_data_saver.h"
#include "shell/player_pref_key.h"
#include "shell/user_controller.h"
#include "tablekit/bet_spot.h"
#include "tablekit/chip_tray.h"
#include "tablekit/chip_view.h"
#include "tests/support/test_world.h"
#include "tests/tablekit/table_fakes.h"

namespace baize {
namespace {

using engine::Node;

Money Bankroll() { return UserController::GetInstance().BankRoll(); }

// A board of four spots whose server takes the stakes it is asked to start with and answers at
// once; the round's show is the test's.
class TinyBoardTable final : public BoardTableScene {
 public:
  static constexpr int kSpots = 4;

  // The placement lock of 0.5 seconds sets the waits used further down: 0.6 seconds after a spot
  // tap outlasts it, 0.1 after a button tap does not.
  static BoardBettingRules Rules() {
    return {
        .spotCount = kSpots, .lastBet = BoardBettingRules::LastBet::Merged, .hasDoubleMode = true, .placeLock = 0.5};
  }

  explicit TinyBoardTable(testing::FakeMoneyPanel& money, BoardBettingRules rules = Rules(),
                          BoardTableOptions options = {})
      : BoardTableScene(GameType::SICBO, std::move(rules), {.adStep = false, .ratePrompt = false}, options),
        money_(money) {}

  // Nothing else ends a round here, so a started board stays locked for as long as a test needs to
  // tap at it.
  void Finish() { EndRound({.won = false}); }

  std::vector<std::vector<Money>> started;
  std::vector<Money> stored = std::vector<Money>(kSpots);
  // The bet remembered at the opening, 10 in all. Spots 1 and 2 are empty in it, so a stake on
  // spot 1 shows plainly whether it was merged in: {3, 1, 0, 7}.
  std::vector<Money> opening = {3, 0, 0, 7};
  BoardButtons buttons;
  testing::FakeMoneyPanel stakes;

 protected:
  // The chip controller gets its anchors before the spots are handed over with it, and each button
  // exists before the set is passed on. The scene works only with what it is given here.
  void Awake() override {
    Node& felt = Node::Create(GetNode(), "felt");
    auto& chips = felt.AddComponent<BaseChipController>();
    chips.SetPlayerAnchor(&Node::Create(felt, "player"));
    chips.SetDealerAnchor(&Node::Create(felt, "dealer"));
    std::vector<Node*> spots;
    for (int i = 0; i < kSpots; ++i) {
      Node& spot = Node::Create(felt, "spot" + std::to_string(i));
      spot.SetLocalPosition({i * 150.0F, 0, 0});
      spots.push_back(&spot);
    }
    SetSpots(chips, spots);
    auto button = [this](const char* name) {
      Node& node = Node::Create(GetNode(), name);
      return &node.AddComponent<engine::Button>();
    };
    buttons = {.start = button("start"),
               .clear = button("clear"),
               .doubleMode = button("double"),
               .doubleAll = button("doubleAll"),
               .lastBet = button("lastBet")};
    SetBoardButtons(buttons);
    Node& row = Node::Create(GetNode(), "tray");
    auto& tray = row.AddComponent<ChipBetPanelController>();
    // The tests pick chips by index, so this order matters: 0 is the 1, 1 is the 5 and 2 is the
    // 25.
    tray.SetChips(row, {1, 5, 25});
    SetTray(&tray);
    SetStakeLabel(&stakes);
    SetUserMoneyPanel(&money_);
  }
  std::vector<Money> InitialRemembered() const override { return opening; }
  // Overwritten by each start, so it shows the whole remembered board after the latest one and not
  // just the stakes of that round.
  void StoreLastBet(std::span<const Money> remembered) override { stored.assign(remembered.begin(), remembered.end()); }
  // Takes each stake from the bankroll, reading it afresh every time so that the amounts add up.
  // It sends no result: the round stays open until the test calls Finish.
  void RequestStart(std::span<const Money> stakes) override {
    started.emplace_back(stakes.begin(), stakes.end());
    for (const Money& stake : stakes) UserController::GetInstance().BankRoll(Bankroll() - stake);
  }
  void RequestFreeChips() override {}

 private:
  testing::FakeMoneyPanel& money_;
};

// Owns the world and the money panel and opens one table in it. The scene's factory keeps a
// pointer to this object, so a Board has to stay where it was made as long as its world may load
// the scene.
struct Board {
  testing::TestWorld world;
  testing::FakeLayers layers;
  testing::FakeMoneyPanel money;
  TinyBoardTable* table = nullptr;

  explicit Board(const Money& bankroll, BoardBettingRules rules = TinyBoardTable::Rules(),
                 BoardTableOptions options = {}, double opening = 2) {
    // Set before the scene loads, so the table opens on this amount and not on what an earlier
    // test left behind.
    UserController::GetInstance().BankRoll(bankroll);
    // The rules and options are copied into the factory because it runs again on each load, long
    // after the constructor's parameters are gone.
    world->Scenes().Register("Sicbo", [this, rules, options](Node& root) {
      Node::Create(root, "table").AddComponent<TinyBoardTable>(money, rules, options);
    });
    world->Scenes().Load("Sicbo");
    // The default of 2 seconds is past the 1.5 by which betting has opened under the default
    // options; a smaller value gives a table that is still closed.
    world->StepSeconds(opening);
    table = dynamic_cast<TinyBoardTable*>(BaseGameScene::Instance());
  }
  // The short step lets the tap take effect while a lock of 0.3 or 0.5 seconds is still running,
  // which the tests of locks depend on.
  void Tap(engine::Button* button) {
    button->Tap();
    world->StepSeconds(0.1);
  }
  void TapSpot(int spot) {
    table->SpotNode(spot).GetComponent<engine::Button>()->Tap();
    // Longer than the placement lock, so the next tap is taken. A test that wants to tap under the
    // lock taps the spot's button directly.
    world->StepSeconds(0.6);
  }
  // A property that is not a string reads as empty, so an empty amount means no figure on the
  // spot, whether it was cleared or never set.
  std::string Property(int spot, const char* name) const {
    const engine::Value value = table->SpotNode(spot).Property(name);
    const auto* text = std::get_if<std::string>(&value);
    return text != nullptr ? *text : std::string();
  }
};

TEST(BoardTableScene, StakesStayPendingSoTheMoneyShownIsTheBankrollLessTheBoardAndLeavingLosesNothing) {
  Board board(1000);
  ASSERT_NE(board.table, nullptr);
  ASSERT_EQ(board.table->Flow().Phase(), BoardPhase::Betting) << "betting opens at the end of the first start";
  board.Tap(&board.table->Tray()->Chips()[2]->Button());
  board.TapSpot(1);
  board.TapSpot(1);
  board.TapSpot(2);
  EXPECT_EQ(Bankroll(), 1000) << "nothing is taken before the start";
  // Three taps of the 25 chip make 75, and 1,000 less 75 is 925. The bankroll above has not moved,
  // so only the display leaves the stakes out.
  EXPECT_EQ(board.money.displayed, 925);
  EXPECT_EQ(board.table->stakes.displayed, 75);
  EXPECT_EQ(board.table->Spot(1).Total(), 50) << "the selected chip is what a tap stakes";
  EXPECT_EQ(board.Property(1, "amount"), "50");
  EXPECT_EQ(board.Property(0, "amount"), "");
  EXPECT_EQ(board.Property(1, "look"), BoardTableScene::Look::kStaked);
  EXPECT_EQ(board.Property(0, "look"), BoardTableScene::Look::kRest);

  board.Tap(board.table->buttons.doubleMode);
  EXPECT_EQ(board.Property(2, "look"), BoardTableScene::Look::kDouble) << "the mode shows on the staked spots";

  // Loading again replaces the table, and board.table is not looked up anew, so only the bankroll
  // is read from here on.
  board.world->Scenes().Load("Sicbo");
  board.world->Step();
  EXPECT_EQ(Bankroll(), 1000) << "closing with chips on the board leaves the bankroll as before the first";
}

TEST(BoardTableScene, TheStartHandsTheBoardToTheServerStoresTheMergedLastBetAndLocksTheBoardUntilTheRoundEnds) {
  Board board(1000);
  TinyBoardTable& table = *board.table;
  board.TapSpot(1);  // the 1 chip, the stored choice of a fresh store
  board.Tap(table.buttons.start);
  ASSERT_EQ(table.started.size(), 1U);
  EXPECT_EQ(table.started[0], (std::vector<Money>{0, 1, 0, 0}));
  EXPECT_EQ(table.stored, (std::vector<Money>{3, 1, 0, 7})) << "merged: the others keep their earlier stakes";
  EXPECT_EQ(Bankroll(), 999);
  // The bankroll has already paid the 1. Still counting it as pending would show 998.
  EXPECT_EQ(board.money.displayed, 999) << "once taken the stake is no longer left out twice";
  EXPECT_FALSE(table.buttons.start->GetNode().ActiveSelf());

  // Taps during the round change nothing.
  board.TapSpot(2);
  board.Tap(table.buttons.lastBet);
  EXPECT_EQ(table.Flow().Total(), 1);
  EXPECT_EQ(table.Spot(2).Total(), 0);

  // Ending the round is what empties the spots and brings the buttons back; the remembered board
  // is kept for the repeat.
  table.Finish();
  board.world->StepSeconds(0.1);
  EXPECT_EQ(table.Flow().Phase(), BoardPhase::Betting);
  EXPECT_EQ(table.Spot(1).Total(), 0) << "the spots forget the round's chips";
  EXPECT_EQ(board.Property(1, "amount"), "");
  EXPECT_TRUE(table.buttons.lastBet->GetNode().ActiveSelf());

  // The repeat lays the remembered board in turn and the start is refused once the bankroll
  // no longer covers it.
  board.Tap(table.buttons.lastBet);
  board.world->StepSeconds(0.5);
  EXPECT_EQ(table.Flow().Total(), 11);
  EXPECT_EQ(table.Spot(3).Total(), 7);
  // The repeat laid 3 + 1 + 7 = 11, one more than this, so the start has to be refused although
  // every chip fitted when it was placed.
  UserController::GetInstance().BankRoll(10);
  board.Tap(table.buttons.start);
  EXPECT_EQ(table.started.size(), 1U);
  EXPECT_EQ(table.Flow().Total(), 11) << "the stakes are kept";
}

TEST(BoardTableScene, AButtonTappedUnderALockLeavesEveryButtonLiveOnceTheLockEnds) {
  BoardBettingRules rules = TinyBoardTable::Rules();
  rules.clearLock = 0.3;
  struct Case {
    const char* lock;
    bool clears;
  };
  for (const Case& c : {Case{"after a chip", false}, Case{"after a clear", true}}) {
    SCOPED_TRACE(c.lock);
    Board board(1000, rules);
    TinyBoardTable& table = *board.table;
    board.TapSpot(1);
    if (c.clears) {
      board.Tap(table.buttons.clear);
    } else {
      // Tapped without a step, so the lock of 0.5 seconds is still on when double-all comes. In
      // the other case the clear's lock of 0.3 has run for only 0.1 by then.
      table.SpotNode(2).GetComponent<engine::Button>()->Tap();
    }
    board.Tap(table.buttons.doubleAll);  // refused under the lock
    board.world->StepSeconds(0.6);
    EXPECT_TRUE(table.IsReady());
    // A clear has left the board empty, and an empty board does not start, so a new stake is
    // needed before the start can prove itself live.
    board.TapSpot(3);
    board.Tap(table.buttons.start);
    EXPECT_EQ(table.started.size(), 1U) << "the start still takes its tap";
  }
}

TEST(BoardTableScene, UnderAPlacementsLockOnlyTheTablesRulesSayWhatWaits) {
  BoardBettingRules rules = TinyBoardTable::Rules();
  rules.lockHoldsAll = false;
  Board board(1000, rules);
  TinyBoardTable& table = *board.table;
  table.SpotNode(1).GetComponent<engine::Button>()->Tap();
  // A single step keeps the second tap well inside the first chip's lock. It is dropped, not put
  // off: the start sees only the first stake.
  board.world->Step();
  table.SpotNode(2).GetComponent<engine::Button>()->Tap();
  board.Tap(table.buttons.start);
  ASSERT_EQ(table.started.size(), 1U) << "the start is not swallowed by the lock";
  EXPECT_EQ(table.started[0], (std::vector<Money>{0, 1, 0, 0})) << "the second chip waited";
}

TEST(BoardTableScene, ARepeatKeepsTheButtonsHiddenAndItsFiguresFollowTheChipsSpotBySpot) {
  BoardBettingRules rules = TinyBoardTable::Rules();
  rules.hidesButtonsWhilePlacing = true;
  rules.repeatStep = [](int) { return 0.2; };
  Board board(1000, rules);
  TinyBoardTable& table = *board.table;
  // Tapped directly, since Board's Tap would add its own 0.1 seconds and blur the timing. With 0.2
  // between spots, the 3 has landed at 0.15 and the 7 has not; at 0.55 both have.
  table.buttons.lastBet->Tap();
  board.world->StepSeconds(0.15);
  EXPECT_FALSE(table.buttons.start->GetNode().ActiveSelf());
  EXPECT_FALSE(table.buttons.lastBet->GetNode().ActiveSelf());
  EXPECT_EQ(board.Property(0, "amount"), "3");
  EXPECT_EQ(board.Property(3, "amount"), "") << "not landed yet";
  EXPECT_EQ(table.stakes.displayed, 3);
  // The two displays part on purpose while chips fly: the stake label counts the 3 that has
  // landed, while the money already leaves out the full 10.
  EXPECT_EQ(board.money.displayed, 990) << "the money is held from the tap";
  board.world->StepSeconds(0.4);
  EXPECT_EQ(board.Property(3, "amount"), "7");
  EXPECT_EQ(table.stakes.displayed, 10);
  EXPECT_TRUE(table.buttons.start->GetNode().ActiveSelf());
}

TEST(BoardTableScene, TheStartDropsTheModesLooksAndARefillDuringTheRoundLeavesTheStakeLabelAlone) {
  Board board(1000);
  TinyBoardTable& table = *board.table;
  board.TapSpot(1);
  board.TapSpot(2);
  board.Tap(table.buttons.doubleMode);
  ASSERT_EQ(board.Property(1, "look"), BoardTableScene::Look::kDouble);
  board.Tap(table.buttons.start);
  EXPECT_EQ(board.Property(1, "look"), BoardTableScene::Look::kStaked);
  EXPECT_EQ(board.Property(2, "look"), BoardTableScene::Look::kStaked);
  table.StakeLabel()->UpdateMoneyValue(0, false);  // the round's show empties it
  // A refill makes the table show its money again. The 2 staked are still the flow's total during
  // the round, and must not be written back over the label the show has emptied.
  board.world->Bus().Broadcast(MessengerDefine::RequestGetMoneyAfterWatchAds);
  board.world->Step();
  EXPECT_EQ(table.stakes.displayed, 0);
}

TEST(BoardTableScene, BettingOpensAtTheTablesOwnMomentOfTheFirstStart) {
  struct Case {
    BoardTableOptions options;
    double closedAt;
    double openAt;
  };
  const BoardTableOptions early{.trayAt = 0.21, .moneyAt = 0.41, .openAt = 0.21, .clockAt = 1.41};
  for (const Case& c : {Case{{}, 1.4, 1.5}, Case{early, 0.15, 0.25}}) {
    // The last argument stops the clock just short of the opening: 1.4 seconds with the default
    // options, 0.15 for a table that opens at 0.21. The step after it crosses that moment.
    Board board(1000, TinyBoardTable::Rules(), c.options, c.closedAt);
    EXPECT_EQ(board.table->Flow().Phase(), BoardPhase::Closed);
    board.world->StepSeconds(c.openAt - c.closedAt);
    EXPECT_EQ(board.table->Flow().Phase(), BoardPhase::Betting);
  }
}

TEST(BoardTableScene, TheSelectingTrayScalesAndBlinksItsChoiceAndAStoredChoiceOfNoChipSelectsNone) {
  Board board(1000);
  {
    // These references live in a block of their own because the reload below destroys the nodes
    // they point to.
    ChipBetPanelController& tray = *board.table->Tray();
    ChipBetItem& one = *tray.Chips()[0];
    EXPECT_FLOAT_EQ(one.GetNode().LocalScale().x, ChipBetItem::kSelectedScale);
    EXPECT_FLOAT_EQ(tray.Chips()[1]->GetNode().LocalScale().x, 1);
    // Read through the node at each call, as the blink changes the value from step to step.
    const auto glow = [&one] { return std::get<double>(one.GetNode().Property("glow")); };
    const double before = glow();
    board.world->StepSeconds(0.2);
    EXPECT_NE(glow(), before) << "the glow blinks";
    board.Tap(&tray.Chips()[2]->Button());
    board.world->Step();
    EXPECT_FLOAT_EQ(tray.Chips()[2]->GetNode().LocalScale().x, ChipBetItem::kSelectedScale) << "no press shrink";
    EXPECT_FLOAT_EQ(one.GetNode().LocalScale().x, 1);
  }
  // The tray holds 1, 5 and 25, so a stored 7 matches no chip. Nothing is marked as selected, yet
  // a tap on a spot must still have something to stake.
  MyPlayerDataSaver::SetInt(PlayerPrefKey::SicboLastBet, 7);
  board.world->Scenes().Load("Sicbo");
  board.world->StepSeconds(2);
  board.table = dynamic_cast<TinyBoardTable*>(BaseGameScene::Instance());
  for (ChipBetItem* chip : board.table->Tray()->Chips()) EXPECT_FALSE(chip->IsSelected());
  board.TapSpot(1);
  EXPECT_EQ(board.table->Flow().Stake(1), 1) << "the first chip is staked";
}

// A table that asks it refuses a chip the board with it could not pay (the choice stays, and so
// does the mode), a chip taken ending the mode; and its empty board offers only the last bet.
TEST(BoardTableScene, ATableThatAsksRefusesAChipTheBoardCannotPayAndShowsItsModesOnlyOnAStakedBoard) {
  Board board(20, TinyBoardTable::Rules(), {.chipMustFit = true, .modesWhileEmpty = false});
  TinyBoardTable& table = *board.table;
  const auto shown = [](engine::Button* button) { return button->GetNode().ActiveSelf(); };
  EXPECT_TRUE(shown(table.buttons.lastBet));
  EXPECT_FALSE(shown(table.buttons.doubleMode));
  EXPECT_FALSE(shown(table.buttons.doubleAll));
  ChipBetPanelController& tray = *table.Tray();
  board.Tap(&tray.Chips()[1]->Button());
  board.TapSpot(0);
  EXPECT_TRUE(shown(table.buttons.doubleMode));
  EXPECT_TRUE(shown(table.buttons.doubleAll));
  board.Tap(table.buttons.doubleMode);
  ASSERT_EQ(table.Flow().Mode(), BoardMode::Double);
  // A chip of 25 is more than the whole bankroll of 20, so it can never fit beside stakes. The
  // refusal must leave both the earlier choice and the mode as they were.
  board.Tap(&tray.Chips()[2]->Button());
  EXPECT_EQ(table.SelectedChip(), 5) << "5 staked and 25 more is beyond a bankroll of 20";
  EXPECT_EQ(table.Flow().Mode(), BoardMode::Double);
  // This chip fits beside what is staked, so it is taken, and taking it is what ends the double
  // mode.
  board.Tap(&tray.Chips()[0]->Button());
  EXPECT_EQ(table.SelectedChip(), 1);
  EXPECT_EQ(table.Flow().Mode(), BoardMode::Place);
}

TEST(BoardTableScene, ASelectingTrayNeverScrollsTheChipATapStakesOutOfView) {
  testing::TestWorld world;
  Node& row = Node::Create(world->SceneRoot(), "tray");
  auto& tray = row.AddComponent<ChipBetPanelController>();
  // Seven chips with three shown at a time, so the first and the last can never be in view
  // together.
  tray.SetChips(row, {1, 5, 25, 100, 500, 1000, 5000}, 3);
  tray.KeepSelected();
  tray.UpdateChipBetAvailStatus(Money(10'000'000));  // the rich range: the window's middle
  world->StepSeconds(1);
  // For so large an amount the window would move to its middle range and hide the first chip. That
  // chip is the one a tap stakes, so it has to stay in view.
  EXPECT_TRUE(tray.Chips()[0]->GetNode().ActiveSelf());
  tray.HighlightItem(5000);
  world->Step();
  EXPECT_TRUE(tray.Chips()[6]->GetNode().ActiveSelf());
  // Choosing 5,000 moves the window to the far end, and the first chip, no longer the choice, may
  // go out of view.
  EXPECT_FALSE(tray.Chips()[0]->GetNode().ActiveSelf());
}

}  // namespace
}  // namespace baize
