// The pai gow cloth prints the even-money win the server pays and the dealer's house way, and
// follows the house way chosen in the settings.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "engine/node.h"
#include "engine/world.h"
#include "games/pai_gow/house_way_names.h"
#include "games/pai_gow/pai_gow_poker_scene_controller.h"
#include "games/pai_gow/pai_gow_setting_panel.h"
#include "tablekit/base_game_scene.h"
#include "tests/support/qt_stage.h"
#include "tools/drive/driver.h"

namespace baize {
namespace {

std::string Printed(const engine::World& world, const char* part) {
  const engine::Node* print = world.FindNode("feltPrint");
  if (print == nullptr) return {};
  const engine::Value value = print->Property(part);
  const auto* text = std::get_if<std::string>(&value);
  return text == nullptr ? std::string() : *text;
}

TEST(PaiGowFeltPrint, PrintsTheWinTheServerPaysAndTheHouseWayChosen) {
  testing::EnsureQtApp();
  drive::DriverOptions options;
  options.assetsDir = BAIZE_SOURCE_ASSETS;
  options.edition = "PaiGow";
  drive::Driver driver(options);
  ASSERT_EQ(driver.StartError(), "");
  EXPECT_EQ(driver.Execute("wait 3"), "ok");
  auto* table = dynamic_cast<PaiGowPokerSceneController*>(BaseGameScene::Instance());
  ASSERT_NE(table, nullptr);

  // A hand won and a hand drawn win the ante: what comes back beyond the stake is the pay.
  constexpr int64_t kAnte = 10;
  const Money won = PaiGowPokerServer::AnteReturn(kAnte, CardHandCompareResult::Win, CardHandCompareResult::Draw);
  const std::string title = Printed(driver.GetWorld(), "title");
  EXPECT_NE(title.find("pay " + PaysText((won - kAnte).ToInt64(), kAnte)), std::string::npos) << title;

  engine::Node* settings = nullptr;
  for (const auto& child : driver.GetWorld().LayerRoot(engine::Layer::TopUi).Children()) {
    if (child->GetComponent<PaiGowSettingPanel>() != nullptr) settings = child.get();
  }
  ASSERT_NE(settings, nullptr);
  auto* panel = settings->GetComponent<PaiGowSettingPanel>();
  ASSERT_NE(panel, nullptr);
  std::string before;
  for (const int way : {3, 0, 7}) {
    PaiGowSettings chosen = table->Settings();
    chosen.houseWay = way;
    panel->onChange(chosen);
    EXPECT_EQ(driver.Execute("wait 0.1"), "ok");  // the print reaches its item with the next frame
    const std::string name = GetHouseWayName(table->Settings().Way());
    const std::string lines = Printed(driver.GetWorld(), "lines");
    EXPECT_NE(lines.find(name), std::string::npos) << way << ": " << lines;
    if (!before.empty() && before.find(name) == std::string::npos) EXPECT_NE(lines, before) << way;
    before = lines;
  }
}

}  // namespace
}  // namespace baize
