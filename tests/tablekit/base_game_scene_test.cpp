/*
 * Drives the base table's shared behaviour through TinyTable, a small table with fakes for its
 * panels. Each case makes a fresh TestWorld, sets the stored values and hooks the table will look
 * at, opens a named scene, then taps, broadcasts or steps the clock by hand. Results are read back
 * from the player's data, from the fakes' logs or from the table itself. The edition flag, the
 * hooks and the player's data are reached through statics, so they have to be set before the step
 * that reads them. A restart of the world on the same folder tells what was stored from what was
 * merely remembered.
 */
#include "tablekit/base_game_scene.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/tween.h"
#include "shell/build_flavour.h"
#include "shell/dialog_manager.h"
#include "shell/game_setting.h"
#include "shell/messenger_define.h"
#include "shell/my_player_data_saver.h"
#include "shell/player_pref_key.h"
#include "shell/slot_machine_ticket_store.h"
#include "shell/ui_hooks.h"
#include "shell/user_controller.h"
#include "tests/support/test_world.h"
#include "tests/tablekit/table_fakes.h"
#include "tests/tablekit/tiny_table.h"

namespace baize {
namespace {

namespace Key = PlayerPrefKey;
using AdProvider = AdSettings::AdProvider;
using testing::TinyTable;

// Read anew at each call, so an expectation written after a refill or a payout already counts it.
Money Bankroll() { return UserController::GetInstance().BankRoll(); }

// The round is started twice with the same bets: the count must reach two, while the remembered
// bets must come out as after one start.
TEST(BaseGameScene, ARoundStartCountsTheRoundAndKeepsEachBetAboveZeroAsItsSlotsLastBet) {
  struct Case {
    const char* name;
    std::vector<Money> bets;
    std::vector<Money> lastBets;  // slots 0..3 afterwards; a fresh store remembers 44
  };
  // With {0, 50} the zero leaves slot 0 at 44 and the 50 goes to slot 1, so a bet keeps its own
  // position and is not moved down. A fifth entry has no slot and is dropped.
  const Case cases[] = {
      {"a side bet alone", {0, 50}, {44, 50, 44, 44}},
      {"five entries", {10, 20, 30, 40, 50}, {10, 20, 30, 40}},
      {"no bets", {}, {44, 44, 44, 44}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TestWorld world;
    TinyTable& table = testing::OpenTable(*world, "StudPoker");
    table.InitStartGame(c.bets);
    table.InitStartGame(c.bets);
    EXPECT_EQ(table.SessionRoundCount(), 2);
    EXPECT_FALSE(MyPlayerDataSaver::DidChange());
    // The new world reads the same folder, so the values below come from the store and not from
    // the table just played.
    world.Restart();
    // The slot also indexes lastBets, so each row above needs an entry for every slot.
    for (int slot = 0; slot < UserController::kLastBetSlots; ++slot) {
      EXPECT_EQ(UserController::GetInstance().LastBet(slot), c.lastBets[slot]) << "slot " << slot;
    }
  }
}

// The speed is a factor on waiting time, so a higher level gives a smaller number and a quicker
// round. A table without a panel plays as level 2 does, at 1.
TEST(BaseGameScene, EveryWaitFollowsTheSpeedLevelAndNoTableMeansSpeedOne) {
  struct Case {
    std::optional<int> level;  // none: the table has no speed panel
    float speed;
  };
  for (const Case c : {Case{std::nullopt, 1}, Case{0, 1.6F}, Case{1, 1.3F}, Case{2, 1}, Case{3, 0.7F}, Case{4, 0.4F}}) {
    SCOPED_TRACE(c.level.value_or(-1));
    testing::TestWorld world;
    testing::FakeSpeedPanel panel;
    panel.level = c.level.value_or(2);
    TinyTable& table = testing::OpenTable(*world, "StudPoker", {.speed = c.level ? &panel : nullptr});
    EXPECT_FLOAT_EQ(table.Speed(), c.speed);
    EXPECT_FLOAT_EQ(Utility::CurrentGameSpeed(), c.speed);

    table.PlaceBet(10);
    table.DealButton().Tap();
    // The reveal is bracketed from both sides: nothing 0.05 s before the scaled time, one result
    // 0.05 s after it. At level 0 the deal and reveal times are stretched by 1.6, so a wait that
    // ignored the speed would reveal too early.
    const double playBack = (TinyTable::kDealTime + TinyTable::kRevealTime) * c.speed;
    world->StepSeconds(playBack - 0.05);
    EXPECT_TRUE(table.revealed.empty());
    world->StepSeconds(0.1);
    EXPECT_EQ(table.revealed.size(), 1U);

    // With the scene gone there is no table to ask, and the speed has to fall back to 1 and not
    // keep the closed table's factor.
    world->Scenes().UnloadCurrent();
    EXPECT_EQ(BaseGameScene::Instance(), nullptr);
    EXPECT_FLOAT_EQ(Utility::CurrentGameSpeed(), 1);
  }
}

// Opening the table has already added the listeners, so the call here is the second. Had it added
// them again, one broadcast would pay the award twice.
TEST(BaseGameScene, TheCommonListenersAreAddedOnceSoTheDailyAwardPaysThirtyTickets) {
  testing::TestWorld world;
  testing::FakeLayers layers;
  TinyTable& table = testing::OpenTable(*world, "HiLo");
  table.AddCommonListeners();  // as the Hi-Lo and Caribbean Stud tables do from their own start
  world->Bus().Broadcast(MessengerDefine::OnSlotMachineFinishCountReceiveTicket);
  EXPECT_EQ(SlotMachineTicketStore::GetTicketCount(), GameSetting::SLOT_MACHINE_DAILY_TICKET);

  // Removing twice must be harmless too, and the count must stay put at the next broadcast, which
  // shows that no listener was left behind.
  table.RemoveCommonListeners();
  table.RemoveCommonListeners();
  world->Bus().Broadcast(MessengerDefine::OnSlotMachineFinishCountReceiveTicket);
  EXPECT_EQ(SlotMachineTicketStore::GetTicketCount(), GameSetting::SLOT_MACHINE_DAILY_TICKET);
  EXPECT_EQ(layers.analytics.log, (std::vector<std::string>{"start", "end"}));
}

TEST(BaseGameScene, StakesOnTheFeltAreNotMoneyToBetAndOutsideChangesRefreshTheTable) {
  testing::TestWorld world;
  testing::FakeMoneyPanel panel;
  testing::FakeChipTray tray;
  TinyTable& table = testing::OpenTable(*world, "StudPoker", {.money = &panel, .tray = &tray});
  table.PlaceBet(100);
  // One unit more than can be bet: with 100 on the felt, the bankroll less 100 is available, and
  // this asks for the bankroll less 99. The bet must be refused whole, leaving the available money
  // as it was.
  table.PlaceBet(Bankroll() - 99);  // more than is left beside the stake on the felt
  EXPECT_EQ(table.GetAvailableMoney(), Bankroll() - 100);

  UserController::GetInstance().BankRoll(Bankroll() + 9371);  // a refill
  world->Bus().Broadcast(MessengerDefine::RequestGetMoneyAfterWatchAds);
  world->Bus().Broadcast(MessengerDefine::OnChangeBankroll);
  world->Bus().Broadcast(MessengerDefine::OnUserMoneyChange);
  const Money available = Bankroll() - 100;
  // All three events refresh the money panel and reach the table's own hook, but only two of them
  // refresh the chip tray. No win is shown, since the money came from outside the game.
  EXPECT_EQ(panel.shown, (std::vector<Money>{available, available, available}));
  EXPECT_EQ(tray.affordable, (std::vector<Money>{available, available}));
  EXPECT_EQ(panel.wins, 0);
  EXPECT_EQ(table.outsideChanges, 3);
}

TEST(BaseGameScene, TheCloudChecksReadTheConfigurationAndReconfigureTheAdsOnlyWhenItIsNew) {
  using P = AdProvider;
  // The defaults describe the collection's Stud Poker table, online, with version 1 stored, so a
  // row names only what differs. Designated initialisers must keep the order of these fields.
  struct Case {
    const char* name;
    bool singleGame = false;
    const char* scene = "StudPoker";
    bool online = true;
    int storedVersion = 1;
    std::map<std::string, AnyValue> cloud = {};
    std::vector<std::string> reads = {};
    int version = 0;  // stored afterwards
    bool newConfig = true;
    std::vector<P> priorities = {};
    std::vector<std::pair<int, int>> rewards = {};
    std::pair<int, int> stored = {-1, -1};  // reward type and interval; -1 where none is stored
    std::vector<std::string> notices = {"change log"};
    bool ultimate = false;
  };
  const std::string version = "Config/ConfigVersion";
  const std::string aio = "Config/AioShowUlti";
  const std::string type = "Config/AdReward/AdRewardTypeConfig/";
  const std::string interval = "Config/AdReward/AdRewardWinInterval/";
  // New means different from the stored version, not higher: offline the version reads as 0, which
  // differs from 1. Only a new version goes on to the ad settings, whose paths end in the game's
  // number, 0 or 3 here. An interval given as the text "5" counts as 5, and with no interval the
  // reward type is stored but the ads get no reward setting.
  const Case cases[] = {
      {.name = "offline: version 0 is new and stored, and nothing configures the ads", .online = false},
      {.name = "the stored version",
       .storedVersion = 7,
       .cloud = {{version, int64_t{7}}, {aio, int64_t{1}}, {"Config/AdConfig/0", int64_t{1}}},
       .reads = {version, aio},
       .version = 7,
       .newConfig = false,
       .ultimate = true},
      {.name = "a new version",
       .cloud = {{version, int64_t{8}},
                 {"Config/AdConfig/0", int64_t{3}},
                 {type + "0", int64_t{2}},
                 {interval + "0", std::string("5")}},
       .reads = {version, aio, "Config/AdConfig/0", type + "0", interval + "0"},
       .version = 8,
       .priorities = {P::MOBILE_NETWORK, P::VIDEO_NETWORK},
       .rewards = {{2, 5}},
       .stored = {2, 5}},
      {.name = "a new version without its reward interval",
       .cloud = {{version, int64_t{8}}, {"Config/AdConfig/0", int64_t{9}}, {type + "0", int64_t{2}}},
       .reads = {version, aio, "Config/AdConfig/0", type + "0", interval + "0"},
       .version = 8,
       .stored = {2, -1}},
      {.name = "a single-game edition reads its own game's settings",
       .singleGame = true,
       .scene = "BlackJack",
       .cloud = {{version, int64_t{2}},
                 {"Config/AdConfig/3", int64_t{2}},
                 {type + "3", int64_t{1}},
                 {interval + "3", int64_t{4}}},
       .reads = {version, "Config/AdConfig/3", type + "3", interval + "3"},
       .version = 2,
       .priorities = {P::VIDEO_NETWORK},
       .rewards = {{1, 4}},
       .stored = {1, 4},
       .notices = {"change log isolate", "game list"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TestWorld world;
    testing::FakeLayers layers;
    layers.cloud.values = c.cloud;
    if (!c.online) OnlineHooks::Get().cloudReader = nullptr;
    BuildFlavour::Get().isIsolate = c.singleGame;
    MyPlayerDataSaver::SetInt(Key::ConfigVersion, c.storedVersion);
    world->GetClock().SetTimeScale(0);  // the checks wait in real time
    TinyTable& table = testing::OpenTable(*world, c.scene);
    // Scaled time stands still, so only a wait in real time can end: nothing is read by 0.25 s,
    // and all of it by 0.5 s.
    world->StepSeconds(0.25);
    EXPECT_TRUE(layers.cloud.reads.empty());
    world->StepSeconds(0.25);

    EXPECT_EQ(layers.cloud.reads, c.reads);
    EXPECT_EQ(MyPlayerDataSaver::GetInt(Key::ConfigVersion), c.version);
    EXPECT_EQ(GameSetting::HaveNewConfig(), c.newConfig);
    EXPECT_EQ(layers.ads.priorities, c.priorities);
    EXPECT_EQ(layers.ads.rewards, c.rewards);
    const std::pair<int, int> stored{MyPlayerDataSaver::GetInt(Key::RewardAdsWatchType, -1),
                                     MyPlayerDataSaver::GetInt(Key::WinAdRewardInterval, -1)};
    EXPECT_EQ(stored, c.stored);
    EXPECT_EQ(layers.notices.log, c.notices);
    EXPECT_EQ(table.ShowUltimateAio(), c.ultimate);
  }
}

// The second table must show the switch on from what the first one read, without asking the cloud
// again.
TEST(BaseGameScene, TheUltimatePokerSwitchIsReadFromTheCloudOnceARun) {
  testing::TestWorld world;
  testing::FakeLayers layers;
  layers.cloud.values = {{"Config/AioShowUlti", int64_t{1}}};
  testing::OpenTable(*world, "StudPoker");
  world->StepSeconds(0.5);
  TinyTable& again = testing::OpenTable(*world, "BlackJack");
  world->StepSeconds(0.5);
  EXPECT_TRUE(again.ShowUltimateAio());
  EXPECT_EQ(std::count(layers.cloud.reads.begin(), layers.cloud.reads.end(), "Config/AioShowUlti"), 1);
}

TEST(BaseGameScene, TheBankrollOptionStepSetsTheCollectionsOptionOrOffersItInASingleGameEdition) {
  struct Case {
    bool singleGame;
    const char* scene;
    int option;  // stored; -1 none
    int offers;
    bool playedOtherGame;
  };
  // The collection stores the default option and clears the question. A single-game edition stores
  // nothing and leaves the question standing, and of its two scenes only BlackJack makes the
  // offer.
  const Case cases[] = {
      {false, "StudPoker", GameSetting::DEFAULT_BANKROLL_OPTION, 0, true},
      {false, "JubileeDraw", GameSetting::DEFAULT_BANKROLL_OPTION, 0, false},
      {true, "BlackJack", -1, 1, false},
      {true, "BlackjackTrainer", -1, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    testing::TestWorld world;
    testing::FakeLayers layers;
    BuildFlavour::Get().isIsolate = c.singleGame;
    MyPlayerDataSaver::SetBool(Key::AskBankrollGameStartOption, true);
    testing::OpenTable(*world, c.scene);
    // The step falls between 0.65 s and 0.75 s, so neither the option nor the offer may be there
    // yet.
    world->StepSeconds(0.65);
    EXPECT_EQ(layers.bankrollOffer.shown, 0);
    EXPECT_EQ(MyPlayerDataSaver::GetInt(Key::BankrollUserOption, -1), -1);
    world->StepSeconds(0.1);
    EXPECT_EQ(MyPlayerDataSaver::GetInt(Key::BankrollUserOption, -1), c.option);
    EXPECT_EQ(MyPlayerDataSaver::GetBool(Key::AskBankrollGameStartOption), c.singleGame);
    EXPECT_EQ(layers.bankrollOffer.shown, c.offers);
    EXPECT_EQ(UserController::GetInstance().DidPlayOtherGame(), c.playedOtherGame);
  }
}

TEST(BaseGameScene, AJackpotShowCutShortStillLeavesItsChipsToBet) {
  testing::TestWorld world;
  testing::FakeJackpotPanel pot(2'500'003);
  testing::FakeMoneyPanel money;
  testing::TinyTable& table = testing::OpenTable(*world, "StudPoker", {.money = &money, .pot = &pot});
  table.PlaceBet(100);
  // Set after the bet and just before the deal, so that the round draws the stacked cards.
  world->SetRandom(std::make_unique<testing::StackedRandom>(testing::StackedRandom::Dealing({0, 48})));
  table.DealButton().Tap();
  world->StepSeconds(1.5);  // the jackpot's box is up
  // Guards the test's own premise: the jackpot must be in the bankroll but still held back from
  // betting, or the final check would prove nothing.
  ASSERT_GT(UserController::GetInstance().BankRoll(), table.GetAvailableMoney()) << "no jackpot was booked";
  table.StopAllRoutines();  // the table resets its play-back
  DialogManager::HideAll();
  world->StepSeconds(20);
  EXPECT_EQ(table.GetAvailableMoney(), UserController::GetInstance().BankRoll());
}

// No round is dealt, so the bet can only have been stored by the closing of the table. It is
// checked in the next scene and once more after a restart.
TEST(BaseGameScene, AClosingTableStoresItsLastBet) {
  testing::TestWorld world;
  TinyTable& table = testing::OpenTable(*world, "BlackJack");
  table.PlaceBet(700);
  testing::OpenTable(*world, "ThreeCardHoldem");
  EXPECT_EQ(UserController::GetInstance().LastBet(), 700);
  world.Restart();
  EXPECT_EQ(UserController::GetInstance().LastBet(), 700);
}

TEST(BaseGameScene, ATappedDealTakesNoSecondTapUntilTheTableIsReadyAgain) {
  testing::TestWorld world;
  testing::FakeJackpotPanel pot;
  TinyTable& table = testing::OpenTable(*world, "StudPoker", {.pot = &pot});
  const Money before = Bankroll();
  table.PlaceBet(100);
  table.DealButton().Tap();
  // This chip lands while the round is running: it must not be charged to that round, yet it stays
  // down for the next.
  table.PlaceBet(100);
  table.DealButton().Tap();
  EXPECT_FALSE(table.DealButton().Interactable());
  // The button is made tappable by force, so the table itself has to turn the tap away and cannot
  // lean on the button's state.
  table.DealButton().SetInteractable(true);  // a button bar shown again meanwhile
  table.DealButton().Tap();
  world->StepSeconds(1.1);
  ASSERT_EQ(table.revealed.size(), 1U);
  // A single stake of 100 has left the bankroll, which shows that neither the later chip nor the
  // extra taps were charged.
  EXPECT_EQ(Bankroll(), before - 100 - 2 + table.revealed[0].payout);
  EXPECT_TRUE(table.IsReady());
  EXPECT_TRUE(table.DealButton().Interactable());

  table.DealButton().Tap();  // the second chip still lies on the spot
  world->StepSeconds(1.1);
  EXPECT_EQ(table.revealed.size(), 2U);
  // Four taps in all, but two rounds: the refused ones are not counted either.
  EXPECT_EQ(table.SessionRoundCount(), 2);
}

// A routine, a tween and a delayed call are all due at 0.5 s when the scene changes, and stepping
// a full second past the change must fire none. The event is then used with other argument types,
// which works only if the old listener's signature went with its scene.
TEST(BaseGameScene, ASceneChangeLeavesNoRoutineTweenOrDelayedCallToFireAndFreesTheEventSignatures) {
  testing::TestWorld world;
  TinyTable& table = testing::OpenTable(*world, "BlackJack");
  struct BlackjackResult {
    int hand = 0;
  };
  struct HoldemResult {
    int category = 0;
  };
  int fired = 0;
  world->Bus().AddListener<BlackjackResult>(MessengerDefine::GameResultResponse, [&](BlackjackResult) { ++fired; });
  // The counter is passed as a parameter and not captured: the lambda is a temporary that is gone
  // before the coroutine resumes, and its captures would go with it, while parameters are kept in
  // the coroutine's frame.
  table.StartRoutine([](int& count) -> engine::Routine {
    co_await engine::Seconds(0.5);
    ++count;
  }(fired));
  engine::Node& chip = engine::Node::Create(table.GetNode(), "chip");
  engine::tween::MoveTo(chip, {100, 0, 0}, 0.5F).OnComplete([&] { ++fired; });
  world->Delays().After(0.5, [&] { ++fired; });

  testing::OpenTable(*world, "ThreeCardHoldem");
  world->StepSeconds(1);
  EXPECT_EQ(fired, 0);
  std::vector<Money> heard;
  const auto listener = world->Bus().AddListener<HoldemResult, Money>(
      MessengerDefine::GameResultResponse, [&](HoldemResult, Money win) { heard.push_back(win); });
  // A zero handle would mean the listener was refused. The warning count at the end covers the
  // quieter failure, a mismatch that is only logged.
  EXPECT_NE(listener, 0U);
  world->Bus().Broadcast(MessengerDefine::GameResultResponse, HoldemResult{}, Money(150));
  EXPECT_EQ(heard, std::vector<Money>{150});
  EXPECT_EQ(world->GetLog().WarningCount(), 0U) << world->GetLog().LastWarning();
}

}  // namespace
}  // namespace baize
