// Every blackjack table prints on its cloth what its server pays and how its dealer plays, and
// prints it again when a setting changes the dealer's rule.
#include "games/blackjack/blackjack_felt_print.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>

#include "engine/node.h"
#include "engine/world.h"
#include "games/blackjack/ban_luck/ban_luck_hand_ranker.h"
#include "games/blackjack/blackjack_setting_panel.h"
#include "games/blackjack/blackjack_table_scene.h"
#include "games/blackjack/three_card_blackjack/three_card_blackjack_server.h"
#include "games/blackjack/trainer/blackjack_trainer_client.h"
#include "games/blackjack/trainer/blackjack_trainer_settings.h"
#include "tablekit/base_game_scene.h"
#include "tests/support/qt_stage.h"
#include "tools/drive/driver.h"

namespace baize {
namespace {

struct Printed {
  std::string title;
  std::string lines;
  bool Holds(const std::string& words) const {
    return title.find(words) != std::string::npos || lines.find(words) != std::string::npos;
  }
};

Printed ReadPrint(const engine::World& world) {
  const engine::Node* print = world.FindNode("feltPrint");
  if (print == nullptr) return {};
  const auto text = [print](const char* name) {
    const engine::Value value = print->Property(name);
    const auto* shown = std::get_if<std::string>(&value);
    return shown == nullptr ? std::string() : *shown;
  };
  return {text("title"), text("lines")};
}

// The first component of its kind in the tree.
template <class T>
T* FindComponent(const engine::Node& node) {
  if (auto* found = node.GetComponent<T>()) return found;
  for (const auto& child : node.Children()) {
    if (auto* found = FindComponent<T>(*child)) return found;
  }
  return nullptr;
}

// The edition started on its table, past its opening.
std::unique_ptr<drive::Driver> Open(const char* edition) {
  testing::EnsureQtApp();
  drive::DriverOptions options;
  options.assetsDir = BAIZE_SOURCE_ASSETS;
  options.edition = edition;
  options.seed = 7;
  auto driver = std::make_unique<drive::Driver>(options);
  EXPECT_EQ(driver->StartError(), "");
  EXPECT_EQ(driver->Execute("wait 3"), "ok");
  return driver;
}

TEST(BlackjackFeltPrint, EachTableOfTheRoundEnginePrintsItsServersPaysAndDealerRule) {
  for (const char* edition : {"BlackJack", "Spanish21", "CaribbeanBlackjack", "LuckyLadyBlackjack"}) {
    SCOPED_TRACE(edition);
    const auto driver = Open(edition);
    auto* table = dynamic_cast<BlackjackTableScene*>(BaseGameScene::Instance());
    ASSERT_NE(table, nullptr);
    const BaseGameServerBlackjack& server = table->Server();
    const Printed print = ReadPrint(driver->GetWorld());
    EXPECT_EQ(print.title, "Blackjack pays " + PaysText(server.Rules().naturalPays));
    EXPECT_TRUE(print.Holds(BlackjackDealerRule(server.Rules().dealerStandsOn, server.DealerHitsSoft17())))
        << print.lines;
    EXPECT_TRUE(print.Holds("Insurance pays " + PaysText(BaseGameServerBlackjack::kInsurancePays))) << print.lines;
    EXPECT_EQ(print.Holds("21 always wins"), server.Rules().twentyOnePay != nullptr) << print.lines;
  }
}

TEST(BlackjackFeltPrint, TheDealersRuleFollowsTheSoft17SettingWhereTheRulesAllowIt) {
  for (const char* edition : {"BlackJack", "Spanish21"}) {
    SCOPED_TRACE(edition);
    const auto driver = Open(edition);
    auto* table = dynamic_cast<BlackjackTableScene*>(BaseGameScene::Instance());
    ASSERT_NE(table, nullptr);
    auto* panel = FindComponent<BlackjackSettingPanel>(driver->GetWorld().LayerRoot(engine::Layer::TopUi));
    ASSERT_NE(panel, nullptr);
    for (const bool hits : {true, false}) {
      BlackjackSettings chosen = table->Server().Settings();
      chosen.enableHit17 = hits;
      panel->onChange(chosen);
      EXPECT_EQ(driver->Execute("wait 0.1"), "ok");  // the print reaches its item with the next frame
      ASSERT_EQ(table->Server().DealerHitsSoft17(), hits);
      const Printed print = ReadPrint(driver->GetWorld());
      EXPECT_EQ(print.Holds("Dealer hits soft 17"), hits) << print.lines;
      EXPECT_EQ(print.Holds("Dealer stands on all 17s"), !hits) << print.lines;
    }
  }
}

TEST(BlackjackFeltPrint, TheOtherTablesPrintTheirOwnRulesFromTheirServers) {
  using Three = ThreeCardBlackjackServer;
  const std::string dragon = PaysText(BanLuckHandRanker::GetMultiplier({20, BLHandRank::FiveDragon}));
  const struct {
    const char* edition;
    std::string words;
  } cases[] = {
      {"ThreeCardBlackjack", "qualifies with " + std::to_string(Three::kDealerQualifiesAbove + 1)},
      {"ThreeCardBlackjack", PaysText(Three::AcePlusPay(ThreeCardBlackjackAcePlusWinType::AAA))},
      {"BanLuck", "Ban-Ban pays " + PaysText(BanLuckHandRanker::GetMultiplier({21, BLHandRank::BanBan}))},
      {"BanLuck", "Ban-Luck pays " + PaysText(BanLuckHandRanker::GetMultiplier({21, BLHandRank::BanLuck}))},
      {"BanLuck", "Five Dragon pays " + dragon},
  };
  for (const auto& [edition, words] : cases) {
    SCOPED_TRACE(edition);
    const auto driver = Open(edition);
    const Printed print = ReadPrint(driver->GetWorld());
    EXPECT_TRUE(print.Holds(words)) << words << " in " << print.title << " / " << print.lines;
  }
}

TEST(BlackjackFeltPrint, TheTrainersClothCarriesTheDrillsRules) {
  const auto driver = Open("BlackjackTrainer");
  const BlackjackTrainerRules stored = BlackjackTrainerSettings::Load();
  EXPECT_EQ(ReadPrint(driver->GetWorld()).title, BlackjackDealerRule(17, stored.hitSoft17));

  BlackjackTrainerRules other = stored;
  other.hitSoft17 = !stored.hitSoft17;
  other.allowDoubleAfterSplit = !stored.allowDoubleAfterSplit;
  const FeltPrintText changed = TrainerFeltPrint(other);
  EXPECT_NE(changed.title, TrainerFeltPrint(stored).title);
  EXPECT_NE(changed.lines, TrainerFeltPrint(stored).lines);
}

}  // namespace
}  // namespace baize
