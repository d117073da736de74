// Each table started as its own edition and a round played on it with taps, as a player would.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "engine/node.h"
#include "engine/world.h"
#include "tests/support/qt_stage.h"
#include "tools/drive/driver.h"

namespace baize {
namespace {

bool Offers(const std::string& buttons, const std::string& name) {
  return (buttons + " ").find(" " + name + " ") != std::string::npos;
}

TEST(BlackjackEdition, StartsOnItsTableAndPlaysARoundWithTaps) {
  for (const char* edition : {"BlackJack", "Spanish21"}) {
    SCOPED_TRACE(edition);
    testing::EnsureQtApp();
    drive::DriverOptions options;
    options.assetsDir = BAIZE_SOURCE_ASSETS;
    options.edition = edition;
    options.seed = 7;  // a plain hand to decide, in both games
    drive::Driver driver(options);
    ASSERT_EQ(driver.StartError(), "");
    EXPECT_EQ(driver.Execute("wait 6"), "ok");
    const std::string betting = driver.Execute("buttons");
    EXPECT_TRUE(Offers(betting, "chip25") && Offers(betting, "spot0")) << "it opens on its table: " << betting;
    // Fifty on the main spot, OK, and no to both side bets: the deal. Each ask names its bet on
    // both its buttons, as nothing else on the felt says what is asked.
    const auto says = [&driver](const char* button, const std::string& bet) {
      const engine::Node* node = driver.GetWorld().FindNode(button);
      if (node == nullptr) return false;
      const engine::Value text = node->Property("text");
      const auto* shown = std::get_if<std::string>(&text);
      return shown != nullptr && shown->find(bet) != std::string::npos;
    };
    for (const char* tap : {"tap chip25", "tap chip25", "tap button0", "wait 2"}) {
      EXPECT_EQ(driver.Execute(tap), "ok") << tap;
    }
    EXPECT_TRUE(Offers(driver.Execute("buttons"), "button10"));
    EXPECT_TRUE(says("button10", "Match") && says("button11", "Match"));
    for (const char* tap : {"tap button11", "wait 2"}) EXPECT_EQ(driver.Execute(tap), "ok") << tap;
    EXPECT_TRUE(Offers(driver.Execute("buttons"), "button13"));
    EXPECT_TRUE(says("button13", "21+3") && says("button14", "21+3"));
    for (const char* tap : {"tap button14", "wait 8"}) EXPECT_EQ(driver.Execute(tap), "ok") << tap;
    const std::string deciding = driver.Execute("buttons");
    ASSERT_TRUE(Offers(deciding, "button7")) << deciding;
    EXPECT_FALSE(Offers(deciding, "chip25")) << "the tray is away during the hand";
    EXPECT_EQ(driver.Execute("tap button7"), "ok");
    EXPECT_EQ(driver.Execute("wait 20"), "ok");
    const std::string next = driver.Execute("buttons");
    EXPECT_TRUE(Offers(next, "chip25")) << "betting opens again: " << next;
    EXPECT_TRUE(Offers(next, "button16")) << "with Rebet: " << next;
  }
}

}  // namespace
}  // namespace baize
