/*
 * Runs a small round-based table in a test world and checks what the round base does with money,
 * widgets and events around a round. A deal debits the bet and books the win at once, the response
 * comes back to the table, which holds the win back, and a one-second routine then releases it and
 * ends the round. The booked bankroll and the money on show therefore differ during the show, and
 * the money tests compare the two at chosen moments. The other tests end a round directly or
 * change the speed, then read what the noting widgets and fake layers kept.
 */
#include "tablekit/round_table_scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/world.h"
#include "shell/game_identity.h"
#include "shell/messenger_define.h"
#include "shell/my_player_data_saver.h"
#include "shell/player_pref_key.h"
#include "shell/user_controller.h"
#include "tablekit/speed_panel_controller.h"
#include "tests/support/test_world.h"
#include "tests/tablekit/table_fakes.h"
#include "tests/tablekit/tiny_table.h"

namespace baize {
namespace {

using engine::Node;
using testing::DealResponse;

// The booked balance, which may be ahead of what the table shows while a win is held back.
Money Bankroll() { return UserController::GetInstance().BankRoll(); }

// A widget of the tiny table that notes what its scene asks of it.
struct NotingWidget final : engine::Component, SpeedWidget, HandWidget {
  void SetSpeed(float speed) override { speeds.push_back(speed); }
  void ResetForNextHand() override { ++resets; }
  std::vector<float> speeds;
  int resets = 0;
};

// The tiny game on the round base, with no betting flow: the bet is debited by the deal request,
// which books the win at once; the play-back shows it a second later.
class TinyRoundTable final : public RoundTableScene, public testing::TinyListener {
 public:
  static constexpr GameType kGame = GameType::BACCARAT;
  static constexpr double kShow = 1;

  TinyRoundTable(testing::FakeMoneyPanel* money, FoldEndSteps foldEnd)
      : RoundTableScene(kGame, foldEnd), money_(money) {}

  void Deal(const Money& bet) {
    // The argument is worked out before the request runs, so it is the balance less the bet. After
    // RequestDeal the bankroll already holds the win, and the same expression would give another
    // amount.
    ExpectBankroll(Bankroll() - bet);
    server_->RequestDeal(bet);
  }
  // Ends the round as a show would, at once.
  void Finish(RoundEnd end) { EndRound(end); }
  void HoldBackForTest(const Money& amount) { HoldBack(amount); }

  NotingWidget* widget = nullptr;
  NotingWidget* laterWidget = nullptr;  // registered after widget
  SpeedPanelController* speedPanel = nullptr;
  std::vector<DealResponse> revealed;
  int freeChipsAsked = 0;

 protected:
  void Awake() override {
    // The table keeps ownership of the server; the base gets a bare pointer to it on the next
    // line.
    server_ = std::make_unique<testing::TinyServer>(GetWorld(), *this);
    SetController(server_.get(), nullptr, nullptr);
    SetUserMoneyPanel(money_);
    speedPanel = &Node::Create(GetNode(), "speed").AddComponent<SpeedPanelController>(kGame);
    SetSpeedPanelController(speedPanel);
    widget = &Node::Create(GetNode(), "widget").AddComponent<NotingWidget>();
    laterWidget = &Node::Create(GetNode(), "laterWidget").AddComponent<NotingWidget>();
    // The order of registration matters to the speed test, which destroys the first widget and
    // expects the second to be reached all the same.
    FollowSpeed(widget, laterWidget);
    ResetEachHand(widget, laterWidget);
  }
  void RequestFreeChips() override { ++freeChipsAsked; }
  void OnResponse(DealResponse response) override {
    // The win has to be held back before the refresh on the next line, or the panel would show it
    // before the cards do.
    HoldBackCredited();
    OnUserMoneyChange();
    StartRoutine(Show(response));
  }

 private:
  // The response is taken by value because the routine goes on after OnResponse has returned, when
  // a reference to its parameter would dangle.
  engine::Routine Show(DealResponse response) {
    co_await Wait(kShow);
    // Released before the refresh below, so that the refresh can count the payout in; the round
    // ends last, once the money is on show.
    Release(response.payout);
    revealed.push_back(response);
    OnUserMoneyChange();
    // The comparison is strict: a payout equal to the stake only returns the bet and does not
    // count as won.
    EndRound({.won = response.payout > response.stake});
  }

  testing::FakeMoneyPanel* money_;
  std::unique_ptr<testing::TinyServer> server_;
};

TinyRoundTable& OpenRoundTable(engine::World& world, testing::FakeMoneyPanel* money = nullptr,
                               RoundTableScene::FoldEndSteps foldEnd = {.adStep = false, .ratePrompt = false},
                               const std::string& scene = "Baccarat") {
  // The lambda copies the panel pointer and the options, not the panel itself, so a test's panel
  // must outlive its table.
  world.Scenes().Register(scene, [money, foldEnd](Node& root) {
    Node::Create(root, "table").AddComponent<TinyRoundTable>(money, foldEnd);
  });
  world.Scenes().Load(scene);
  world.Step();
  return *dynamic_cast<TinyRoundTable*>(BaseGameScene::Instance());
}

// Ace against king: the bet of 100 wins 100, booked by the request.
void StackAWin(engine::World& world) {
  world.SetRandom(std::make_unique<testing::StackedRandom>(testing::StackedRandom::Dealing({1, 48})));
}

TEST(RoundTableScene, AWinHeldBackUntilItsShowNeverReachesTheMoneyPanelEarlyWhateverRefreshesIt) {
  testing::TestWorld world;
  testing::FakeMoneyPanel money;
  TinyRoundTable& table = OpenRoundTable(*world, &money);
  StackAWin(*world);
  const Money before = Bankroll();
  table.Deal(100);
  ASSERT_EQ(Bankroll(), before + 100) << "the request books the win";
  // With 100 bet and 200 booked back, the bankroll stands at before + 100, while the table may
  // show only before - 100.
  EXPECT_EQ(money.displayed, before - 100);
  EXPECT_EQ(table.GetAvailableMoney(), before - 100);

  // Every refresh from outside during the show leaves the held-back win out, a refill included.
  world->StepSeconds(TinyRoundTable::kShow / 2);
  // Money from outside the round must show at once: the bankroll is now before + 600, and the
  // panel must read before + 400, short of just the held-back 200.
  UserController::GetInstance().BankRoll(Bankroll() + 500);
  for (const std::string_view heard : {MessengerDefine::OnUserMoneyChange, MessengerDefine::OnChangeBankroll,
                                       MessengerDefine::RequestGetMoneyAfterWatchAds}) {
    SCOPED_TRACE(std::string(heard));
    world->Bus().Broadcast(heard);
    EXPECT_EQ(money.displayed, before - 100 + 500);
  }
  EXPECT_TRUE(table.revealed.empty());

  // The show is already half a second in, so another full second carries it past its end.
  world->StepSeconds(TinyRoundTable::kShow);
  ASSERT_EQ(table.revealed.size(), 1U);
  EXPECT_EQ(money.displayed, before + 100 + 500);
  EXPECT_EQ(table.GetAvailableMoney(), Bankroll());
}

TEST(RoundTableScene, LeavingDuringTheShowKeepsTheBookedWin) {
  testing::TestWorld world;
  TinyRoundTable& table = OpenRoundTable(*world);
  StackAWin(*world);
  const Money before = Bankroll();
  table.Deal(100);
  world->StepSeconds(TinyRoundTable::kShow / 2);
  // Loading another table halfway leaves the show unfinished. The win was booked by the request,
  // and the held-back amount must not follow the player to the new table, which offers the full
  // balance.
  testing::OpenTable(*world, "StudPoker");
  EXPECT_EQ(Bankroll(), before + 100);
  EXPECT_EQ(BaseGameScene::Instance()->GetAvailableMoney(), before + 100);
}

TEST(RoundTableScene, WatchedFreeChipsReachTheTablesRequest) {
  testing::TestWorld world;
  TinyRoundTable& table = OpenRoundTable(*world);
  world->Bus().Broadcast(MessengerDefine::WatchAdsReceiveMoney);
  world->Bus().Broadcast(MessengerDefine::WatchAdsReceiveMoney);
  EXPECT_EQ(table.freeChipsAsked, 2);
}

TEST(RoundTableScene, TheEndOfARoundRestsItsWidgetsReleasesAllAndRunsTheStepsItsGameRunsForAFold) {
  struct Case {
    const char* name;
    RoundTableScene::RoundEnd end;
    RoundTableScene::FoldEndSteps foldEnd;
    int counted;  // by the rate prompt
    int asked;
  };
  // A showdown takes its prompt setting from the round's end and a fold takes it from the game's
  // fold options. The last case shows this: the fold option is on, yet nothing is counted. Asking
  // needs a win besides, so the lost showdown is counted but not asked.
  const Case cases[] = {
      {"a won showdown", {.won = true, .folded = false}, {.adStep = false, .ratePrompt = false}, 1, 1},
      {"a lost showdown", {.won = false, .folded = false}, {.adStep = false, .ratePrompt = false}, 1, 0},
      {"a fold without the prompt", {.won = true, .folded = true}, {.adStep = true, .ratePrompt = false}, 0, 0},
      {"a won fold with the prompt", {.won = true, .folded = true}, {.adStep = false, .ratePrompt = true}, 1, 1},
      {"a won showdown of a game without the prompt",
       {.won = true, .folded = false, .ratePrompt = false},
       {.adStep = false, .ratePrompt = true},
       0,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // World, layers and panel are made anew for each case, so the counters start at zero. The
    // layers come after the world and are thus disconnected before it goes.
    testing::TestWorld world;
    testing::FakeLayers layers;
    testing::FakeMoneyPanel money;
    TinyRoundTable& table = OpenRoundTable(*world, &money, c.foldEnd);
    int ended = 0;
    world->Bus().AddListener<>(MessengerDefine::RoundEnded, [&ended] { ++ended; });
    EXPECT_EQ(table.widget->resets, 1) << "the first start rests the widgets";
    table.speedPanel->Show();
    // An amount is held back and the speed panel shown beforehand, so that the checks after Finish
    // fail if the end of the round leaves either as it was.
    table.HoldBackForTest(250);

    table.Finish(c.end);
    EXPECT_EQ(table.widget->resets, 2);
    EXPECT_EQ(table.GetAvailableMoney(), Bankroll());
    EXPECT_FALSE(table.speedPanel->GetNode().ActiveSelf());
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(layers.rate.counted, c.counted);
    EXPECT_EQ(layers.rate.asked, c.asked);
  }
}

TEST(RoundTableScene, TheStoredSpeedHoldsFromTheFirstFrameAndEveryChangeReachesTheRegisteredWidgets) {
  testing::TestWorld world;
  // Stored before the table opens, since the table must start with it. Level 0 gives 1.6, and each
  // click then moves one step on, to 1.3 and 1.0.
  MyPlayerDataSaver::SetInt(std::string(PlayerPrefKey::SpeedPanelCurrentSpeed) +
                                std::string(Utility::GetGameNameFromGameType(TinyRoundTable::kGame)),
                            0);
  TinyRoundTable& table = OpenRoundTable(*world);
  EXPECT_FLOAT_EQ(table.Speed(), 1.6F);
  EXPECT_EQ(table.widget->speeds, std::vector<float>{1.6F});

  table.speedPanel->OnClickChangeSpeed();
  EXPECT_FLOAT_EQ(table.Speed(), 1.3F);
  EXPECT_EQ(table.widget->speeds, (std::vector<float>{1.6F, 1.3F}));

  // A widget whose node has gone is passed over; the one registered after it still hears.
  table.widget->GetNode().Destroy();
  world->Step();
  // Counted just before the round ends, so that the last check sees the one reset that Finish
  // causes.
  const int laterResets = table.laterWidget->resets;
  table.speedPanel->OnClickChangeSpeed();
  table.Finish({});
  EXPECT_FLOAT_EQ(table.Speed(), 1.0F);
  EXPECT_EQ(table.laterWidget->speeds, (std::vector<float>{1.6F, 1.3F, 1.0F}));
  EXPECT_EQ(table.laterWidget->resets, laterResets + 1);
}

}  // namespace
}  // namespace baize
