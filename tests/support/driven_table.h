// DrivenTable: a table test's fixture. One game's table opened by the driver in process, with
// the player holding a given bankroll, and what such a test does with it: tap what shows, wait
// for a button, play a hand out, stack the next deal.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/game_registry.h"
#include "engine/world.h"
#include "shell/user_controller.h"
#include "tablekit/base_game_scene.h"
#include "tablekit/house_table_scene.h"
#include "tests/games/house_poker/house_poker_round.h"
#include "tests/support/qt_stage.h"
#include "tools/drive/driver.h"

namespace baize::testing {

template <class Scene>
class DrivenTable : public ::testing::Test {
 protected:
  // A fresh world with only this game registered, its table open and the bankroll given;
  // before runs just before the table opens (to stack a deal the table makes by itself), and the
  // table then plays for settle seconds.
  void Open(GameType game, const Money& bankroll, const std::function<void()>& before = {}, double settle = 3) {
    const app::GameEntry* registered = nullptr;
    for (const app::GameEntry& entry : app::BuiltInGames()) {
      if (entry.type == game) registered = &entry;
    }
    ASSERT_NE(registered, nullptr) << "the table is not registered";
    Open(*registered, bankroll, before, settle);
  }
  // The same for a game given here, registered or not (a table that nothing in the app opens).
  void Open(const app::GameEntry& game, const Money& bankroll, const std::function<void()>& before = {},
            double settle = 3) {
    table_ = nullptr;
    driver_.reset();
    EnsureQtApp();
    drive::DriverOptions options;
    options.assetsDir = BAIZE_SOURCE_ASSETS;
    options.games = std::vector<app::GameEntry>{game};
    driver_ = std::make_unique<drive::Driver>(options);
    UserController::GetInstance().BankRoll(bankroll);
    if (before) before();
    Expect("open " + app::GameId(options.games->front()));
    if (settle > 0) Expect("wait " + std::to_string(settle));
    table_ = dynamic_cast<Scene*>(BaseGameScene::Instance());
    ASSERT_NE(table_, nullptr);
  }

  void Expect(std::string_view command) {
    const std::string answer = driver_->Execute(command);
    ASSERT_EQ(answer.rfind("ok", 0), 0U) << command << ": " << answer;
  }
  bool CanTap(std::string_view name) const {
    for (engine::Node* node : driver_->Tappable()) {
      if (node->Name() == name) return true;
    }
    return false;
  }
  // Plays on until the button can be tapped, then taps it.
  void TapWhenShown(std::string_view name, double patience = 40) {
    for (double waited = 0; !CanTap(name); waited += 0.1) {
      ASSERT_LT(waited, patience) << name << " never came";
      Expect("wait 0.1");
    }
    Expect("tap " + std::string(name));
  }
  // Until betting is open again: the hand is over.
  void FinishHand(double patience = 90) {
    for (double waited = 0; table_->Flow().Phase() != HousePhase::Ante; waited += 0.1) {
      ASSERT_LT(waited, patience) << "the hand never ended";
      Expect("wait 0.1");
    }
  }
  // The next deal, in the order the game's server draws.
  void Deal(std::string_view cards) {
    driver_->GetWorld().SetRandom(std::make_unique<StackedRandom>(StackedRandom::Dealing(Cards(cards))));
  }
  static Money Bankroll() { return UserController::GetInstance().BankRoll(); }
  // Whether a shown node of the table's layers holds exactly this text.
  bool Showing(std::string_view text) const {
    const std::function<bool(const engine::Node&)> holds = [&](const engine::Node& node) {
      if (!node.ActiveInHierarchy()) return false;
      if (node.Text() == text) return true;
      for (const auto& child : node.Children()) {
        if (holds(*child)) return true;
      }
      return false;
    };
    for (const engine::Layer layer : {engine::Layer::Table, engine::Layer::GameUi, engine::Layer::TopUi}) {
      if (holds(driver_->GetWorld().LayerRoot(layer))) return true;
    }
    return false;
  }

  std::unique_ptr<drive::Driver> driver_;
  Scene* table_ = nullptr;
};

}  // namespace baize::testing
