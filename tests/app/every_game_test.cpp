// The one test every game gets by being registered: its table opened, played by the driver's
// monkey under several seeds at the slowest and the fastest speed (which its table must take up),
// and every round held to its books (RoundAudit). Until the first real game is registered, the
// registry is checked with a small game of the tests' own, and faults planted in it show that the
// audit catches them.
#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "app/game_registry.h"
#include "engine/widgets.h"
#include "engine/world.h"
#include "shell/game_identity.h"
#include "shell/my_player_data_saver.h"
#include "shell/player_pref_key.h"
#include "shell/user_controller.h"
#include "tablekit/base_game_scene.h"
#include "tablekit/chip_tray.h"
#include "tablekit/game_result_panel.h"
#include "tablekit/speed_panel_controller.h"
#include "tablekit/user_money_panel.h"
#include "tests/support/qt_stage.h"
#include "tests/support/round_audit.h"
#include "tests/tablekit/tiny_table.h"
#include "tools/drive/driver.h"

namespace baize {
namespace {

using engine::Node;

enum class Fault { None, LosesAChip, LeaksANode, ShowsAStaleBankroll, CountsTwice, IgnoresTheSpeed };

// The tests' tiny game with a look: chips on the dock, a deal button, the result banners. One
// card each, the higher rank wins even money, equal ranks push.
class AuditedTable final : public BaseGameScene, public testing::TinyListener {
 public:
  static constexpr double kDealTime = 0.4;
  static constexpr double kRevealTime = 0.6;
  static constexpr GameType kGame = GameType::RED_DOG;

  explicit AuditedTable(Fault fault) : fault_(fault) {}

 protected:
  void Awake() override {
    engine::World& world = GetWorld();
    Node::Instantiate(world.LayerRoot(engine::Layer::Table), "kit/Felt", "felt");
    Node& bar = Node::Instantiate(world.LayerRoot(engine::Layer::GameUi), "kit/TopBar", "topBar");
    bar.SetProperty("title", std::string("Baize"));
    bar.SetProperty("showJackpot", false);
    bar.SetLocalPosition({0, 540 - bar.ContentSize().y / 2, 0});
    Node& dock = Node::Instantiate(world.LayerRoot(engine::Layer::GameUi), "kit/Dock", "dock");
    dock.SetLocalPosition({0, -540 + dock.ContentSize().y / 2, 0});
    auto& money = dock.AddComponent<UserMoneyPanel>("bankroll");
    auto& tray = dock.AddComponent<ChipBetPanelController>();
    tray.SetChips(dock.Require("tray"), {5, 25, 100});
    Node& deal = Node::Instantiate(dock.Require("actions"), "kit/ActionButton", "deal");
    deal.SetProperty("text", std::string("Deal"));
    deal.SetProperty("gold", true);
    deal_ = deal.GetComponent<engine::Button>();
    if (deal_ == nullptr) deal_ = &deal.AddComponent<engine::Button>();
    Node& speed = Node::Instantiate(world.LayerRoot(engine::Layer::GameUi), "kit/SpeedMarks", "speedMarks");
    speed.SetLocalPosition({760, 380, 0});
    // A table that reads another game's setting runs at that speed, not its own.
    speedPanel_ =
        &speed.AddComponent<SpeedPanelController>(fault_ == Fault::IgnoresTheSpeed ? GameType::BLACKJACK : kGame);
    Node& result = Node::Create(world.LayerRoot(engine::Layer::GameUi), "result");
    result.SetLocalPosition({0, 120, 0});
    const auto banner = [&result](const char* name, const char* text) {
      Node& node = Node::Instantiate(result, "kit/Pill", name);
      node.SetProperty("text", std::string(text));
      node.SetActive(false);
      return &node;
    };
    results_ = &result.AddComponent<GameResultPanel>(
        GameResultPanel::Parts{banner("win", "You win"), banner("lose", "You lose"), banner("draw", "Push"), nullptr,
                               banner("winText", ""), nullptr});
    server_ = std::make_unique<testing::TinyServer>(world, *this);
    SetController(server_.get(), nullptr, nullptr);
    SetUserMoneyPanel(&money);
    SetChipBetPanel(&tray);
    SetSpeedPanel(speedPanel_);
  }
  void OnTableStart() override {
    speedPanel_->Init();
    speedPanel_->Show();
    speedPanel_->onChanged = [this](int) { UpdateSpeed(); };
    UpdateSpeed();
    GetWorld().Bus().AddListener<int64_t>(MessengerDefine::ChipBetClick, [this](int64_t chip) {
      if (!IsReady() || GetAvailableMoney() < chip) return;
      placed_ += chip;
      OnUserMoneyChange();
    });
    AddAction(*deal_, [this] { OnClickDeal(); });
    OnUserMoneyChange();
  }
  Money GetPendingStakes() const override { return placed_; }
  void OnResponse(testing::DealResponse response) override { StartRoutine(AnimDeal(std::move(response))); }

 private:
  void OnClickDeal() {
    if (placed_ <= 0) {
      SetReady();
      return;
    }
    const Money bets[] = {placed_};
    InitStartGame(bets);
    placed_ = 0;
    results_->HideAllImmediately();
    server_->RequestDeal(bets[0]);
  }
  engine::Routine AnimDeal(testing::DealResponse response) {
    co_await Wait(kDealTime);
    co_await Wait(kRevealTime);
    results_->SetSpeed(speed_);
    if (response.payout > response.stake) {
      results_->ShowWin(kGame, response.payout - response.stake, 1);
      if (fault_ == Fault::CountsTwice) results_->ShowWin(kGame, response.payout - response.stake, 1);
    } else if (response.payout == response.stake) {
      results_->ShowDraw(kGame);
    } else {
      results_->ShowLose(kGame, response.stake);
    }
    if (fault_ == Fault::LosesAChip) {
      UserController& user = UserController::GetInstance();
      user.BankRoll(user.BankRoll() - 1);
    }
    if (fault_ == Fault::LeaksANode) Node::Create(GetNode(), "forgotten");
    if (fault_ != Fault::ShowsAStaleBankroll) OnUserMoneyChange();
    RequestShowRatePanel(response.payout > response.stake);
    SetReady();
  }

  Fault fault_;
  std::unique_ptr<testing::TinyServer> server_;
  engine::Button* deal_ = nullptr;
  SpeedPanelController* speedPanel_ = nullptr;
  GameResultPanel* results_ = nullptr;
  Money placed_;
};

app::GameEntry AuditedGame(Fault fault) {
  return {AuditedTable::kGame, [fault](Node& root) { root.AddComponent<AuditedTable>(fault); }};
}

constexpr int kSlowest = 0;
constexpr int kFastest = 4;

constexpr uint64_t kSeeds[] = {3, 11, 29};

// Plays one game as the monkey does, once a seed and speed, and gives every problem found.
std::vector<std::string> PlayEveryRound(const app::GameEntry& game, std::vector<app::GameEntry> registry,
                                        std::span<const uint64_t> seeds = kSeeds) {
  std::vector<std::string> problems;
  for (const uint64_t seed : seeds) {
    for (const int speed : {kSlowest, kFastest}) {
      testing::EnsureQtApp();
      drive::DriverOptions options;
      options.assetsDir = BAIZE_SOURCE_ASSETS;
      options.games = registry;
      options.seed = seed;
      drive::Driver driver(options);
      if (!driver.StartError().empty()) return {driver.StartError()};
      const std::string id = app::GameId(game);
      MyPlayerDataSaver::SetInt(
          std::string(PlayerPrefKey::SpeedPanelCurrentSpeed) + std::string(Utility::GetGameNameFromGameType(game.type)),
          speed);
      if (std::string opened = driver.Execute("open " + id); opened != "ok") return {opened};
      const std::string where = id + " seed " + std::to_string(seed) + " speed " + std::to_string(speed) + ": ";
      const BaseGameScene* table = BaseGameScene::Instance();
      if (table == nullptr) return {where + "no table opened"};
      if (const SpeedPanel* setting = table->GetSpeedPanel(); setting && setting->GetCurrentSpeed() != speed) {
        problems.push_back(where + "the table runs at speed " + std::to_string(setting->GetCurrentSpeed()));
      }
      testing::RoundAudit audit(driver.GetWorld(), game);
      const std::string played = driver.Execute("monkey " + std::to_string(game.auditTaps));
      if (played.rfind("ok", 0) != 0) problems.push_back(where + played);
      for (const std::string& problem : audit.Finish()) problems.push_back(where + problem);
    }
  }
  return problems;
}

std::vector<app::GameEntry> Registry() {
  std::vector<app::GameEntry> registry(app::BuiltInGames().begin(), app::BuiltInGames().end());
  // No real game yet: the tests' own stands for the registry until one is.
  if (registry.empty()) registry.push_back(AuditedGame(Fault::None));
  return registry;
}

// One test a game and seed, so that the games run side by side.
class EveryRegisteredGame : public ::testing::TestWithParam<std::tuple<size_t, uint64_t>> {};

TEST_P(EveryRegisteredGame, PlaysRoundAfterRoundTrueToItsBooks) {
  const auto [index, seed] = GetParam();
  const std::vector<app::GameEntry> registry = Registry();
  const uint64_t seeds[] = {seed};
  for (const std::string& problem : PlayEveryRound(registry.at(index), registry, seeds)) ADD_FAILURE() << problem;
}

INSTANTIATE_TEST_SUITE_P(Registry, EveryRegisteredGame,
                         ::testing::Combine(::testing::Range<size_t>(0, Registry().size()),
                                            ::testing::ValuesIn(kSeeds)),
                         [](const ::testing::TestParamInfo<std::tuple<size_t, uint64_t>>& info) {
                           return app::GameId(Registry().at(std::get<0>(info.param))) + "_seed" +
                                  std::to_string(std::get<1>(info.param));
                         });

TEST(EveryGame, TheAuditCatchesATableThatLosesAChipLeaksShowsStaleMoneyCountsTwiceOrIgnoresTheSpeed) {
  struct Case {
    Fault fault;
    const char* found;
  };
  const Case cases[] = {
      {Fault::LosesAChip, "the books say"},
      {Fault::LeaksANode, "nodes grew"},
      {Fault::ShowsAStaleBankroll, "the money shows"},
      {Fault::CountsTwice, "outcomes"},
      {Fault::IgnoresTheSpeed, "runs at speed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.found);
    const app::GameEntry game = AuditedGame(c.fault);
    const std::vector<std::string> problems = PlayEveryRound(game, {game});
    const bool caught = std::any_of(problems.begin(), problems.end(),
                                    [&c](const std::string& p) { return p.find(c.found) != std::string::npos; });
    EXPECT_TRUE(caught) << (problems.empty() ? std::string("no problem found") : problems.front());
  }
}

}  // namespace
}  // namespace baize
