// The tests' tiny game with a look, as a registered game would be, and the faults that can be
// planted in it to show that the suites which play every game catch them.
#pragma once

#include <memory>
#include <string>

#include "app/game_registry.h"
#include "engine/widgets.h"
#include "engine/world.h"
#include "shell/bankroll_ledger.h"
#include "shell/messenger_define.h"
#include "shell/my_player_data_saver.h"
#include "shell/user_controller.h"
#include "tablekit/base_game_scene.h"
#include "tablekit/chip_tray.h"
#include "tablekit/game_result_panel.h"
#include "tablekit/speed_panel_controller.h"
#include "tablekit/user_money_panel.h"
#include "tests/tablekit/tiny_table.h"

namespace baize::testing {

enum class Fault {
  None,
  LosesAChip,
  LeaksANode,
  ShowsAStaleBankroll,
  CountsTwice,
  IgnoresTheSpeed,
  // Takes its stored bet again once it is up, as the stake of a round left open, and books the
  // bet it asked for instead of what the bankroll could give.
  TrustsItsStoredBet,
};

// The tests' tiny game with a look: chips on the dock, a deal button, the result banners. One
// card each, the higher rank wins even money, equal ranks push. The last bet is stored, and put
// back on the spot when the table opens, as far as the player can pay it.
class AuditedTable final : public BaseGameScene, public TinyListener {
 public:
  static constexpr double kDealTime = 0.4;
  static constexpr double kRevealTime = 0.6;
  static constexpr GameType kGame = GameType::RED_DOG;
  static constexpr const char* kStoredBet = "AuditedTableBet";

  explicit AuditedTable(Fault fault) : fault_(fault) {}

 protected:
  void Awake() override {
    engine::World& world = GetWorld();
    engine::Node::Instantiate(world.LayerRoot(engine::Layer::Table), "kit/Felt", "felt");
    engine::Node& bar = engine::Node::Instantiate(world.LayerRoot(engine::Layer::GameUi), "kit/TopBar", "topBar");
    bar.SetProperty("title", std::string("Baize"));
    bar.SetProperty("showJackpot", false);
    bar.SetLocalPosition({0, 540 - bar.ContentSize().y / 2, 0});
    engine::Node& dock = engine::Node::Instantiate(world.LayerRoot(engine::Layer::GameUi), "kit/Dock", "dock");
    dock.SetLocalPosition({0, -540 + dock.ContentSize().y / 2, 0});
    auto& money = dock.AddComponent<UserMoneyPanel>("bankroll");
    auto& tray = dock.AddComponent<ChipBetPanelController>();
    tray.SetChips(dock.Require("tray"), {5, 25, 100});
    engine::Node& deal = engine::Node::Instantiate(dock.Require("actions"), "kit/ActionButton", "deal");
    deal.SetProperty("text", std::string("Deal"));
    deal.SetProperty("gold", true);
    deal_ = deal.GetComponent<engine::Button>();
    if (deal_ == nullptr) deal_ = &deal.AddComponent<engine::Button>();
    engine::Node& speed =
        engine::Node::Instantiate(world.LayerRoot(engine::Layer::GameUi), "kit/SpeedMarks", "speedMarks");
    speed.SetLocalPosition({760, 380, 0});
    // A table that reads another game's setting runs at that speed, not its own.
    speedPanel_ =
        &speed.AddComponent<SpeedPanelController>(fault_ == Fault::IgnoresTheSpeed ? GameType::BLACKJACK : kGame);
    engine::Node& result = engine::Node::Create(world.LayerRoot(engine::Layer::GameUi), "result");
    result.SetLocalPosition({0, 120, 0});
    const auto banner = [&result](const char* name, const char* text) {
      engine::Node& node = engine::Node::Instantiate(result, "kit/Pill", name);
      node.SetProperty("text", std::string(text));
      node.SetActive(false);
      return &node;
    };
    results_ = &result.AddComponent<GameResultPanel>(
        GameResultPanel::Parts{banner("win", "You win"), banner("lose", "You lose"), banner("draw", "Push"), nullptr,
                               banner("winText", ""), nullptr});
    server_ = std::make_unique<TinyServer>(world, *this);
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
    const Money stored = MyPlayerDataSaver::GetInt(kStoredBet);
    if (fault_ == Fault::TrustsItsStoredBet && stored > 0) {
      StartRoutine(TakeStoredBet(stored));
    } else if (stored > 0 && stored <= GetAvailableMoney()) {
      placed_ = stored;
    }
    OnUserMoneyChange();
  }
  Money GetPendingStakes() const override { return placed_; }
  void OnResponse(DealResponse response) override { StartRoutine(AnimDeal(std::move(response))); }

 private:
  void OnClickDeal() {
    if (placed_ <= 0) {
      SetReady();
      return;
    }
    const Money bets[] = {placed_};
    MyPlayerDataSaver::SetInt(kStoredBet, static_cast<int>(placed_.ToInt64()));
    InitStartGame(bets);
    placed_ = 0;
    results_->HideAllImmediately();
    server_->RequestDeal(bets[0]);
  }
  engine::Routine TakeStoredBet(Money bet) {
    co_await Wait(kDealTime);
    UserController& user = UserController::GetInstance();
    user.BankRoll(user.BankRoll() - bet);
    BankrollLedger::Get().Book(ChipFlow::Stake, bet);
    // The round left open is played out as it stands: its stake is in.
    const Money staked[] = {Money()};
    InitStartGame(staked);
    results_->HideAllImmediately();
    server_->RequestDeal(Money());
  }
  engine::Routine AnimDeal(DealResponse response) {
    co_await Wait(kDealTime);
    co_await Wait(kRevealTime);
    results_->SetSpeed(speed_);
    if (response.payout > response.stake) {
      results_->ShowWin(kGame, response.payout - response.stake, 1);
      if (fault_ == Fault::CountsTwice) results_->ShowWin(kGame, response.payout - response.stake, 1);
    } else if (response.payout == response.stake) {
      results_->ShowDraw(kGame);
    } else {
      results_->ShowLose(kGame);
    }
    if (fault_ == Fault::LosesAChip) {
      UserController& user = UserController::GetInstance();
      user.BankRoll(user.BankRoll() - 1);
    }
    if (fault_ == Fault::LeaksANode) engine::Node::Create(GetNode(), "forgotten");
    if (fault_ != Fault::ShowsAStaleBankroll) OnUserMoneyChange();
    RequestShowRatePanel(response.payout > response.stake);
    SetReady();
  }

  Fault fault_;
  std::unique_ptr<TinyServer> server_;
  engine::Button* deal_ = nullptr;
  SpeedPanelController* speedPanel_ = nullptr;
  GameResultPanel* results_ = nullptr;
  Money placed_;
};

inline app::GameEntry AuditedGame(Fault fault) {
  return {AuditedTable::kGame, [fault](engine::Node& root) { root.AddComponent<AuditedTable>(fault); }};
}

}  // namespace baize::testing
