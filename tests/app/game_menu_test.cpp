// The collection's game menu, played through the driver with real taps: it lists exactly the
// registered games, opens one after fading out, ignores the table being played, and keeps the
// chosen tab for the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <sstream>

#include "app/change_game_panel_controller.h"
#include "app/change_game_panel_game_icon.h"
#include "app/game_registry.h"
#include "app/menu_layout.h"
#include "engine/widgets.h"
#include "engine/world.h"
#include "shell/game_identity.h"
#include "stats/rules_text.h"
#include "tests/support/fake_online.h"
#include "tests/support/qt_stage.h"
#include "tests/support/stand_ins.h"
#include "tools/drive/driver.h"

namespace baize::app {
namespace {

using enum GameType;

class Menu : public ::testing::Test {
 protected:
  void Start(const std::vector<GameType>& games) {
    testing::EnsureQtApp();
    driver = std::make_unique<drive::Driver>(testing::StandInDriverOptions(games));
    ASSERT_EQ(driver->StartError(), "");
  }
  void Do(const std::string& line) { ASSERT_EQ(driver->Execute(line).rfind("ok", 0), 0U) << line; }
  std::string Buttons() { return driver->Execute("buttons"); }
  const std::string& Scene() const { return driver->GetWorld().Scenes().CurrentName(); }
  static std::vector<GameType> Listed(MenuTab tab) {
    std::vector<GameType> games;
    for (const ChangeGAmePanelGameIcon* tile : ChangeGamePanelController::Instance()->Tiles(tab)) {
      games.push_back(tile->MyGameType());
    }
    return games;
  }

  std::unique_ptr<drive::Driver> driver;
};

TEST_F(Menu, ListsExactlyTheRegisteredGamesUnderTheirTabs) {
  Start({BLACKJACK, BACCARAT, PAI_GOW_POKER, SPANISH21, TEXAS_HOLDEM});
  EXPECT_EQ(driver->Execute("games"), "ok BlackJack Baccarat PaiGow Spanish21 TexasHoldem");
  Do("open BlackJack");
  Do("tap menu");
  Do("wait 1");
  // Pai gow opens only as its own edition.
  EXPECT_EQ(Listed(MenuTab::All), (std::vector<GameType>{BLACKJACK, BACCARAT, SPANISH21, TEXAS_HOLDEM}));
  EXPECT_EQ(Listed(MenuTab::Poker), std::vector<GameType>{TEXAS_HOLDEM});
  EXPECT_EQ(Listed(MenuTab::Blackjack), (std::vector<GameType>{BLACKJACK, SPANISH21}));
  EXPECT_EQ(Listed(MenuTab::Other), std::vector<GameType>{BACCARAT});
  EXPECT_EQ(Buttons(), "ok close BlackJack Baccarat Spanish21 TexasHoldem rate contact");
  EXPECT_EQ(driver->Execute("open Sicbo"),
            "error unknown game 'Sicbo' (games: BlackJack, Baccarat, PaiGow, Spanish21, TexasHoldem)");
}

// The collection's welcome page names the games of this build, as the menu names them, and no
// other: a table named there that the menu cannot open is a promise the build breaks.
TEST_F(Menu, TheWelcomePageNamesTheGamesOfTheBuildAndNoOthers) {
  Start({BLACKJACK});
  // Case and apostrophes aside ("Hold'em" / "Holdem"), as whole words.
  const auto plain = [](std::string_view words) {
    std::string out = " ";
    for (const char c : words) {
      if (c == '\'') continue;
      out += std::isalnum(static_cast<unsigned char>(c)) != 0 ? static_cast<char>(std::tolower(c)) : ' ';
    }
    return out + " ";
  };
  const std::string page = plain(Utility::GetRulesText(ALL_IN_ONE));
  for (const GameInfo& game : Utility::TableGames()) {
    const bool built = std::ranges::any_of(BuiltInGames(), [&](const GameEntry& e) { return e.type == game.type; });
    const std::string name = plain(app::MenuCaption(game.type));
    EXPECT_EQ(page.find(name) != std::string::npos, built) << app::MenuCaption(game.type);
  }
}

// Every real table, whether it builds its look at once or as its scene wakes, gets the bar's
// menu and tickets: the menu opens over it and closes again, and the count-down shows a time.
TEST_F(Menu, OpensOverEveryRealTable) {
  testing::EnsureQtApp();
  drive::DriverOptions options;
  options.assetsDir = BAIZE_SOURCE_ASSETS;
  driver = std::make_unique<drive::Driver>(options);
  ASSERT_EQ(driver->StartError(), "");
  std::string games = driver->Execute("games");
  ASSERT_EQ(games.rfind("ok ", 0), 0U);
  std::istringstream names(games.substr(3));
  for (std::string game; names >> game;) {
    SCOPED_TRACE(game);
    Do("open " + game);
    Do("wait 2");
    engine::Node* awardTime = driver->GetWorld().FindNode("awardTime");
    ASSERT_NE(awardTime, nullptr);
    EXPECT_NE(awardTime->Text().find(':'), std::string::npos) << "'" << awardTime->Text() << "'";
    Do("tap menu");
    Do("wait 1");
    EXPECT_EQ(Buttons().rfind("ok close ", 0), 0U);
    Do("tap close");
    Do("wait 1");
    EXPECT_EQ(Buttons().find(" close "), std::string::npos);
  }
}

// A table opens without the collection's menu and statistics; the tap that first asks for one
// makes it and opens it at once, and a second opening shows the same one.
TEST_F(Menu, TheTablesPanelsAreMadeByTheirFirstTap) {
  Start({BLACKJACK, BACCARAT});
  Do("open BlackJack");
  Do("wait 1");
  engine::World& world = driver->GetWorld();
  for (const char* panel : {"gameMenu", "statPanel"}) EXPECT_EQ(world.FindNode(panel), nullptr) << panel;
  for (const char* bar : {"menu", "stats"}) {
    SCOPED_TRACE(bar);
    Do(std::string("tap ") + bar);
    Do("wait 1");
    const bool menu = bar == std::string("menu");
    const char* panel = menu ? "gameMenu" : "statPanel";
    engine::Node* made = world.FindNode(panel);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->ActiveInHierarchy()) << "opened by the tap that made it";
    const std::string close = menu ? "close" : "statClose";
    Do("tap " + close);
    Do("wait 1");
    EXPECT_FALSE(made->ActiveInHierarchy());
    Do(std::string("tap ") + bar);
    Do("wait 1");
    EXPECT_EQ(world.FindNode(panel), made) << "made once";
    EXPECT_TRUE(made->ActiveInHierarchy());
    Do("tap " + close);
    Do("wait 1");
  }
  EXPECT_EQ(world.GetLog().WarningCount(), 0U) << world.GetLog().LastWarning();
}

TEST_F(Menu, OpensAGameOnceFadedOutAndLetsTheTableBeingPlayedBe) {
  Start({BLACKJACK, BACCARAT});
  Do("open BlackJack");
  Do("tap menu");
  Do("wait 1");
  Do("tap BlackJack");
  Do("wait 1");
  EXPECT_EQ(Scene(), "BlackJack");
  EXPECT_TRUE(ChangeGamePanelController::Instance()->View().ActiveSelf()) << "no fade either";
  Do("tap Baccarat");
  Do("wait 0.4");
  EXPECT_EQ(Scene(), "BlackJack") << "the menu is still fading";
  Do("wait 0.2");
  EXPECT_EQ(Scene(), "Baccarat");
  EXPECT_EQ(driver->GetWorld().GetLog().WarningCount(), 0U) << driver->GetWorld().GetLog().LastWarning();
}

TEST_F(Menu, TheChosenTabLastsForTheRunAndAFreshRunStartsOnAll) {
  Start({BLACKJACK, SPANISH21});
  Do("open BlackJack");
  Do("tap menu");
  Do("wait 1");
  Do("choose tabs 2");
  Do("tap Spanish21");
  Do("wait 1");
  ASSERT_EQ(Scene(), "Spanish21");
  Do("tap menu");
  Do("wait 1");
  EXPECT_EQ(ChangeGamePanelController::CurrentTab(), 2);
  EXPECT_EQ(Buttons(), "ok close BlackJack Spanish21 rate contact") << "the blackjack tab's two";
  Start({BLACKJACK, SPANISH21});
  Do("open BlackJack");
  Do("tap menu");
  Do("wait 1");
  EXPECT_EQ(ChangeGamePanelController::CurrentTab(), 0);
}

TEST_F(Menu, ListsUltimatePokerOnlyWhenTheCloudSaysSo) {
  for (const bool shown : {false, true}) {
    Start({BLACKJACK, ULTIMATE_TEXAS_HOLDEM});
    testing::FakeOnline online(driver->GetWorld());
    if (shown) online.Set("Config/AioShowUlti", int64_t{1});
    Do("open BlackJack");
    Do("wait 1");
    Do("tap menu");
    Do("wait 1");
    EXPECT_EQ(Buttons(),
              shown ? "ok close BlackJack UltimateTexasHoldem rate contact" : "ok close BlackJack rate contact");
    if (shown) EXPECT_EQ(driver->Execute("tap BlackJack"), "ok") << "tiles stand where the grid put them";
  }
}

}  // namespace
}  // namespace baize::app
