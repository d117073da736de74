// Every screen of the menus and change logs, as the app shows it, keeps the look's floors.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QLineF>
#include <QQuickItem>
#include <QQuickWindow>
#include <filesystem>
#include <system_error>

#include "engine/qt/qt_host.h"
#include "shell/more_game_guide_panel.h"
#include "tests/support/look_floors.h"
#include "tests/support/qt_stage.h"
#include "tests/support/stand_ins.h"
#include "tools/drive/driver.h"

namespace baize::app {
namespace {

using enum GameType;

// One way to reach a screen: the tables offered, the edition to start as (empty for the
// collection), the driver commands that lead there and the floors it must keep. A row passes if
// each command is answered "ok", the floors hold at the checked moments and the log has no
// warnings.
struct Screen {
  const char* what;
  std::vector<GameType> games;
  const char* edition;
  std::vector<std::string> commands;
  testing::FloorRules rules;
  bool secondRun = false;  // the change log shows from the second run on
  bool hint = false;       // the more-games hint over the table
};

TEST(Screens, KeepTheFloors) {
  const std::vector<GameType> all = {JUBILEE_DRAW, BACCARAT, BLACKJACK, BAN_LUCK, SPANISH21,           POKER_WAR,
                                     TEXAS_HOLDEM, SICBO,    HIGH_LOW,  RED_DOG,  LUCKY_LADY_BLACKJACK};
  // These two differ in the first number alone, the count of main actions expected.
  const testing::FloorRules noMainAction{0, 1, false};
  const testing::FloorRules oneMainAction{1, 1, false};
  const Screen screens[] = {
      {"the menu, each tab",
       all,
       "",
       {"wait 1", "tap menu", "wait 1", "choose tabs 1", "choose tabs 2", "choose tabs 3"},
       noMainAction},
      {"the menu with no table", {}, "", {"wait 1"}, noMainAction},
      {"the change log over the menu", {}, "", {"wait 1"}, oneMainAction, true},
      {"the tickets' word over a table", all, "", {"wait 2", "tap slotMachine", "wait 1"}, oneMainAction},
      {"the slot machine after a spin, and its rules",
       all,
       "",
       {"wait 2", "tap slotMachine", "wait 2", "tap spin", "wait 6", "tap rules", "wait 1"},
       oneMainAction},
      {"the more-games hint", all, "", {"wait 1"}, noMainAction, false, true},
      {"the single-game menu", {THREE_CARD_POKER}, "ThreeCardPoker", {"wait 1", "tap menu", "wait 1"}, noMainAction},
      {"an edition's change log", {THREE_CARD_POKER}, "ThreeCardPoker", {"wait 6"}, oneMainAction},
      {"the developer scene", {}, "", {"scene TestScene", "wait 1", "tap cards"}, noMainAction},
      {"the developer scene's charts",
       {},
       "",
       {"scene TestScene", "wait 1", "tap pieChart", "wait 3", "tap barChart", "wait 3"},
       noMainAction},
  };
  // The process id keeps test runs going on at the same time out of each other's data.
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("baize-screens-test-" + std::to_string(::getpid()));
  for (const Screen& screen : screens) {
    SCOPED_TRACE(screen.what);
    testing::EnsureQtApp();
    // Cleared before every row, so each starts as a first run whatever the row before it stored.
    std::filesystem::remove_all(data);
    drive::DriverOptions options = testing::StandInDriverOptions(screen.games, screen.edition);
    options.dataDir = data;
    // This unnamed driver is destroyed at the end of the statement, so its run is over before the
    // real driver opens the same folder and finds a second run.
    if (screen.secondRun) drive::Driver(options).Execute("wait 1");
    drive::Driver driver(options);
    ASSERT_EQ(driver.StartError(), "");
    // Must stay a reference: the last command is recognised by its address, because its text can
    // repeat. In "wait 1", "tap menu", "wait 1" only the second wait is checked; a copy would
    // never match.
    for (const std::string& command : screen.commands) {
      const std::string answer = driver.Execute(command);
      // Tests for the prefix, since an answer may go on after "ok".
      ASSERT_EQ(answer.rfind("ok", 0), 0U) << command << ": " << answer;
      // The screen once it is up, and each tab chosen on the menu at rest.
      if (&command == &screen.commands.back() || command.rfind("choose", 0) == 0) {
        testing::CheckFloors(driver.Host().Window().contentItem(), screen.rules);
      }
    }
    // The table was already checked bare under the row's own rules; with the hint over it, the
    // same window must have one main action.
    if (screen.hint) {
      Utility::ShowMoreGameGuide();
      driver.Execute("wait 1");
      testing::CheckFloors(driver.Host().Window().contentItem(), oneMainAction);
    }
    // Counts warnings from the whole run, start included, not just from the moments checked.
    EXPECT_EQ(driver.GetWorld().GetLog().WarningCount(), 0U) << driver.GetWorld().GetLog().LastWarning();
  }
  // With an error code, a failed clean-up is ignored instead of throwing out of a test that has
  // passed.
  std::error_code ignored;
  std::filesystem::remove_all(
      std::filesystem::temp_directory_path() / ("baize-screens-test-" + std::to_string(::getpid())), ignored);
}

// The hint's ring sits on the bar's menu button at a real table, where the note says it is.
TEST(Screens, MoreGamesHintRingsTheMenuButton) {
  testing::EnsureQtApp();
  drive::DriverOptions options;
  options.assetsDir = BAIZE_SOURCE_ASSETS;
  drive::Driver driver(options);
  ASSERT_EQ(driver.StartError(), "");
  for (const char* game : {"JubileeDraw", "BlackJack"}) {
    SCOPED_TRACE(game);
    ASSERT_EQ(driver.Execute(std::string("open ") + game).rfind("ok", 0), 0U);
    driver.Execute("wait 1");
    Utility::ShowMoreGameGuide();
    driver.Execute("wait 1");
    // Reset for each game, so an item found at the first table cannot be taken for one at the
    // second, and a missing item stays null for the asserts.
    QQuickItem* menu = nullptr;
    QQuickItem* ring = nullptr;
    testing::Walk(driver.Host().Window().contentItem(), [&](QQuickItem* item) {
      // Hidden items of the same name are passed over; if several are visible, the last one walked
      // wins.
      if (item->objectName() == "menu" && item->isVisible()) menu = item;
      if (item->objectName() == "panelMoreGameButton" && item->isVisible()) ring = item;
    });
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(ring, nullptr);
    // Both centres are mapped to scene coordinates, so they can be compared whatever parents the
    // two items have.
    const QPointF menuCentre = menu->mapToScene(QPointF(menu->width() / 2, menu->height() / 2));
    const QPointF ringCentre = ring->mapToScene(QPointF(ring->width() / 2, ring->height() / 2));
    EXPECT_LT(QLineF(menuCentre, ringCentre).length(), 4.0) << "menu at " << menuCentre.x() << "," << menuCentre.y()
                                                            << ", ring at " << ringCentre.x() << "," << ringCentre.y();
  }
}

}  // namespace
}  // namespace baize::app
