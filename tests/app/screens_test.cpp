// Every screen of the menus and change logs, as the app shows it, keeps the look's floors.
#include <gtest/gtest.h>
#include <unistd.h>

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
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("baize-screens-test-" + std::to_string(::getpid()));
  for (const Screen& screen : screens) {
    SCOPED_TRACE(screen.what);
    testing::EnsureQtApp();
    std::filesystem::remove_all(data);
    drive::DriverOptions options = testing::StandInDriverOptions(screen.games, screen.edition);
    options.dataDir = data;
    if (screen.secondRun) drive::Driver(options).Execute("wait 1");
    drive::Driver driver(options);
    ASSERT_EQ(driver.StartError(), "");
    for (const std::string& command : screen.commands) {
      const std::string answer = driver.Execute(command);
      ASSERT_EQ(answer.rfind("ok", 0), 0U) << command << ": " << answer;
      // The screen once it is up, and each tab chosen on the menu at rest.
      if (&command == &screen.commands.back() || command.rfind("choose", 0) == 0) {
        testing::CheckFloors(driver.Host().Window().contentItem(), screen.rules);
      }
    }
    if (screen.hint) {
      Utility::ShowMoreGameGuide();
      driver.Execute("wait 1");
      testing::CheckFloors(driver.Host().Window().contentItem(), oneMainAction);
    }
    EXPECT_EQ(driver.GetWorld().GetLog().WarningCount(), 0U) << driver.GetWorld().GetLog().LastWarning();
  }
  std::error_code ignored;
  std::filesystem::remove_all(
      std::filesystem::temp_directory_path() / ("baize-screens-test-" + std::to_string(::getpid())), ignored);
}

}  // namespace
}  // namespace baize::app
