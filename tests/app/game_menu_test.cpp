// The collection's game menu, played through the driver with real taps: it lists exactly the
// registered games, opens one after fading out, ignores the table being played, and keeps the
// chosen tab for the run.
#include <gtest/gtest.h>

#include "app/change_game_panel_controller.h"
#include "app/change_game_panel_game_icon.h"
#include "app/game_registry.h"
#include "engine/node.h"
#include "engine/widgets.h"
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

// The real tables, some of which build their bars in their own Awake: on each, the menu button
// opens the game menu and the daily tickets count down.
TEST(EveryTable, ItsBarOpensTheGameMenuAndCountsDownToTheTickets) {
  testing::EnsureQtApp();
  drive::DriverOptions options;
  options.assetsDir = BAIZE_SOURCE_ASSETS;
  for (const GameEntry& game : BuiltInGames()) {
    const std::string id = GameId(game);
    drive::Driver driver(options);
    ASSERT_EQ(driver.StartError(), "");
    ASSERT_EQ(driver.Execute("open " + id), "ok");
    ASSERT_EQ(driver.Execute("wait 2"), "ok");
    const engine::Node* countDown = driver.GetWorld().SceneRoot().Find("awardTime");
    ASSERT_NE(countDown, nullptr) << id;
    EXPECT_NE(countDown->Text(), "") << id;
    ASSERT_EQ(driver.Execute("tap menu"), "ok") << id;
    ASSERT_EQ(driver.Execute("wait 1"), "ok");
    EXPECT_EQ(driver.Execute("buttons").rfind("ok close " + GameId(BuiltInGames().front()), 0), 0U) << id;
  }
}

}  // namespace
}  // namespace baize::app
