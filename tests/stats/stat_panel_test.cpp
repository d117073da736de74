// The statistics panels played through the driver with real taps on the real look.
#include <gtest/gtest.h>

#include "engine/widgets.h"
#include "engine/world.h"
#include "shell/dialog_manager.h"
#include "shell/messenger_define.h"
#include "stats/pie_chart_controller.h"
#include "stats/rules_text.h"
#include "stats/stat_controller.h"
#include "stats/stat_hooks.h"
#include "stats/stat_panel_controller.h"
#include "stats/visual_stat_controller.h"
#include "tests/support/look_floors.h"
#include "tests/support/qt_stage.h"
#include "tests/support/stand_ins.h"
#include "tools/drive/driver.h"

namespace baize {
namespace {

using enum GameType;

// Runs the whole program through a Driver, by text commands, and then reads the scene nodes and
// controllers directly. Start must come first in a test, as the driver pointer is null until then.
class StatPanel : public ::testing::Test {
 protected:
  // The games listed here are the tables the build contains, which decides what can be opened and
  // played; the statistics also cover games outside the list.
  void Start(const std::vector<GameType>& games, std::string edition = {}) {
    testing::EnsureQtApp();
    drive::DriverOptions options;
    options.assetsDir = BAIZE_SOURCE_ASSETS;
    options.games = testing::StandIns(games);
    options.edition = std::move(edition);
    driver = std::make_unique<drive::Driver>(options);
    ASSERT_EQ(driver->StartError(), "");
  }
  // The comparison tests that the reply begins with "ok". A failed ASSERT leaves just this helper
  // and not the calling test, so the commands after it still run, and the first reported line is
  // the one to look at.
  void Do(const std::string& line) { ASSERT_EQ(driver->Execute(line).rfind("ok", 0), 0U) << line; }
  std::string Title() const {
    return std::get<std::string>(StatPanelController::Instance()->GetNode().Property("title"));
  }
  const std::string& Scene() const { return driver->GetWorld().Scenes().CurrentName(); }

  std::unique_ptr<drive::Driver> driver;
};

// The panel opens on Blackjack because it was opened from that table. After the switch to the
// second tab the title still follows the toggle, and playNow goes to the toggled game, not to the
// table beneath.
TEST_F(StatPanel, PlayNowOpensTheGameWhoseToggleIsOn) {
  Start({BLACKJACK, BACCARAT});
  Do("open BlackJack");
  Do("wait 1");
  Do("tap stats");
  Do("wait 1");
  EXPECT_EQ(Title(), "Blackjack");
  Do("choose statTabs 1");
  Do("wait 0.5");
  Do("drag toggle2 toggle0");  // the strip along, Baccarat into view
  Do("tap toggle7");
  Do("wait 0.5");
  EXPECT_EQ(Title(), "Baccarat");
  Do("tap playNow");
  Do("wait 1");
  EXPECT_EQ(Scene(), "Baccarat");
}

// Baccarat can be chosen and its statistics read although its table is absent, so the button has
// to be hidden for it instead of leading nowhere.
TEST_F(StatPanel, PlayNowShowsOnlyForAGameWhoseTableIsInTheBuild) {
  Start({BLACKJACK});
  Do("open BlackJack");
  Do("wait 1");
  Do("tap stats");
  Do("wait 1");
  engine::Node& panel = StatPanelController::Instance()->GetNode();
  EXPECT_TRUE(panel.Require("playNow").ActiveSelf());
  Do("drag toggle2 toggle0");
  Do("tap toggle7");  // Baccarat, not in this build
  Do("wait 0.5");
  EXPECT_FALSE(panel.Require("playNow").ActiveSelf());
}

TEST_F(StatPanel, OpeningAndEachPageLogTheirEventAndTheEighthHiddenTapForcesAdsAndTheRatePrompt) {
  Start({BLACKJACK});
  std::vector<std::string> logged;
  int forced = 0;
  int prompted = 0;
  StatHooks& hooks = StatHooks::Get();
  // The hooks are replaced before the panel opens, since opening already logs two entries: Open,
  // then the page it lands on. Tapping toggle0 adds OverAll.
  hooks.logStatPanel = [&logged](std::string_view parameter) { logged.emplace_back(parameter); };
  hooks.forceShowAds = [&forced] { ++forced; };
  hooks.forceShowRatePrompt = [&prompted] { ++prompted; };
  Do("open BlackJack");
  Do("wait 1");
  Do("tap stats");
  Do("wait 1");
  Do("tap toggle0");
  Do("wait 1");
  EXPECT_EQ(logged, (std::vector<std::string>{"Open", "Blackjack", "OverAll"}));
  // Looks for a box that is showing now, because the dialog manager's list can also hold boxes
  // that are not.
  auto toldForcedAds = [] {
    for (DialogItem* box : DialogManager::GetInstance().Items()) {
      if (box->IsShown() && box->Message() == "force show ads") return true;
    }
    return false;
  };
  // Seven taps must do nothing, the eighth fires both hooks once, and the ninth starts counting
  // again from one, so the total stays at 1.
  for (int tap = 1; tap <= 7; ++tap) Do("tap cheat");
  EXPECT_EQ(forced, 0);
  EXPECT_FALSE(toldForcedAds());
  Do("tap cheat");
  EXPECT_EQ(forced, 1);
  EXPECT_EQ(prompted, 1);
  EXPECT_TRUE(toldForcedAds());
  Do("tap cheat");  // a new count
  EXPECT_EQ(forced, 1);
}

// Ultimate Texas Holdem has a page but its toggle is hidden by the hook, and it still opens on
// that page. Omaha has no collection page, so the panel falls back to the page of all games.
TEST_F(StatPanel, AGameWithoutAToggleInTheStripStillOpensOnItsOwnPageOrOnAllGames) {
  Start({ULTIMATE_TEXAS_HOLDEM, OMAHA_POKER});
  StatController::UltimateTexasHoldem().Seed(StatReporter::Counter::Round, 7);
  StatHooks::Get().showUltimateAio = [] { return false; };
  Do("open UltimateTexasHoldem");
  Do("wait 1");
  Do("tap stats");
  Do("wait 1");
  engine::Node& panel = StatPanelController::Instance()->GetNode();
  EXPECT_FALSE(panel.Require("toggle25").ActiveSelf()) << "the cloud has not offered Ultimate Poker";
  EXPECT_EQ(Title(), "Ultimate Texas Holdem");
  size_t shown = 0;
  // Counts the active children, so that rows kept hidden in the list do not add to the 16 of this
  // game's page.
  for (const auto& row : panel.Require("rowScroll").Require("content").Children()) shown += row->ActiveSelf() ? 1 : 0;
  EXPECT_EQ(shown, 16U) << "no best hand is stored";
  Do("open OmahaPoker");
  Do("wait 1");
  Do("tap stats");
  Do("wait 1");
  engine::Node& omaha = StatPanelController::Instance()->GetNode();
  EXPECT_EQ(StatPanelController::Instance()->ToggledGame(), ALL_IN_ONE) << "not an empty panel";
  EXPECT_EQ(Title(), "All Game");
  EXPECT_TRUE(omaha.Require("visual").ActiveSelf());
}

// A tap fails on a toggle that is scrolled out of view, which is how the test sees the strip's
// position. The same toggle3 that gives an error when the panel opens from Lucky Lady can be
// tapped when it opens from Blackjack.
TEST_F(StatPanel, TheStripScrollsTheChosenGameIntoView) {
  Start({LUCKY_LADY_BLACKJACK, BLACKJACK});
  Do("open LuckyLadyBlackjack");
  Do("wait 1");
  Do("tap stats");
  Do("wait 1");
  EXPECT_NE(driver->Execute("tap toggle3").rfind("error", 0), std::string::npos) << "Blackjack is out of view";
  Do("tap toggle27");  // Lucky Lady, in view
  Do("tap statClose");
  Do("open BlackJack");
  Do("wait 1");
  Do("tap stats");
  Do("wait 1");
  Do("tap toggle3");
}

TEST_F(StatPanel, TheNewestGamesFirstPlayOpensOnItsRules) {
  Start({POKER_WAR});
  Do("open PokerWar");
  Do("wait 6");
  // The broadcast alone opens the panel, with no tap on stats, and it lands on the rules view of
  // the game being played.
  driver->GetWorld().Bus().Broadcast(MessengerDefine::OnReceiveNewGamePlayed);
  Do("wait 1");
  StatPanelController& panel = *StatPanelController::Instance();
  EXPECT_TRUE(panel.GetNode().ActiveSelf());
  EXPECT_EQ(panel.ToggledGame(), POKER_WAR);
  EXPECT_TRUE(panel.GetNode().Require("ruleView").ActiveSelf());
  EXPECT_FALSE(panel.GetNode().Require("statView").ActiveSelf());
  EXPECT_EQ(Title(), "Poker War");
  EXPECT_EQ(panel.GetNode().Require("ruleText").Text(), Utility::GetRulesText(POKER_WAR));
}

// Two games have rounds, so the legend has two pieces. Filling it fifty more times must use those
// pieces again and set them in the same places; pieces added or shifted by each fill would show in
// the count or in the first position.
TEST_F(StatPanel, TheAllGamesPageIsTitledAndItsLegendStaysPutOverManyOpenings) {
  Start({BLACKJACK});
  StatController::Blackjack().Seed(StatReporter::Counter::Round, 12);
  StatController::Baccarat().Seed(StatReporter::Counter::Round, 4);
  Do("open BlackJack");
  Do("wait 1");
  Do("tap stats");
  Do("wait 1");
  Do("tap toggle0");
  Do("wait 2");
  EXPECT_EQ(Title(), "All Game");
  engine::Node& legend = StatPanelController::Instance()->GetNode().Require("totalPie").Require("legend");
  const size_t made = legend.Children().size();
  EXPECT_EQ(made, 2U);
  const engine::Vec3 first = legend.Children().front()->LocalPosition();
  for (int i = 0; i < 50; ++i) StatPanelController::Instance()->Visual().Show();
  Do("wait 2");
  EXPECT_EQ(legend.Children().size(), made) << "a fill makes pieces only when the pool runs short";
  EXPECT_EQ(legend.Children().front()->LocalPosition(), first);
  Do("choose statTabs 1");
  Do("wait 0.5");
  EXPECT_EQ(Title(), "All Game");
}

// In this edition the page is reached from the menu without opening a table first. The reset
// clears Spanish 21's own reporter, so its 3/8 becomes 0/0 while the 5 rounds of Blackjack remain.
TEST_F(StatPanel, AResetShowsTheClearedFiguresAtOnceAndLeavesClassicBlackjack) {
  Start({SPANISH21}, "Spanish21");
  StatController::Spanish21().Seed(StatReporter::Counter::Round, 8);
  StatController::Spanish21().Seed(StatReporter::Counter::Win, 3);
  StatController::Blackjack().Seed(StatReporter::Counter::Round, 5);
  Do("wait 1");
  Do("tap menu");
  Do("wait 2");
  engine::Node& page = *driver->GetWorld().FindNode("statPage");
  engine::Node& rows = page.Require("rowScroll").Require("content");
  // Reads the row by its place, where 1 is the one showing wins over rounds, and looks it up again
  // on each call so that it sees the text after the reset.
  auto countOf = [&rows](size_t row) { return std::get<std::string>(rows.Children()[row]->Property("count")); };
  EXPECT_EQ(countOf(1), "3/8");
  Do("tap statReset");
  Do("wait 1.5");
  EXPECT_EQ(countOf(1), "0/0");
  EXPECT_EQ(StatController::Spanish21().GetRound(), 0);
  EXPECT_EQ(StatController::Blackjack().GetRound(), 5);
}

TEST_F(StatPanel, EveryViewKeepsTheFloors) {
  Start({BLACKJACK});
  // Four games with different figures give the charts several slices and bars to lay out. Wins and
  // losses stay within the rounds: a game numbered n has 10 + n rounds, 3 + n wins and 4 losses.
  for (GameType type : {BLACKJACK, POKER_WAR, TEXAS_HOLDEM, SICBO}) {
    StatController::GetReporter(type)->Seed(StatReporter::Counter::Round, 10 + static_cast<int>(type));
    StatController::GetReporter(type)->Seed(StatReporter::Counter::Win, 3 + static_cast<int>(type));
    StatController::GetReporter(type)->Seed(StatReporter::Counter::Lose, 4);
    StatController::GetReporter(type)->ReportBiggestWin(Money(1000 * static_cast<int>(type)));
  }
  Do("open BlackJack");
  Do("wait 1");
  Do("tap stats");
  Do("wait 2");
  testing::FloorRules rules;
  rules.kitScene = false;  // the table's own look beneath is not the panel's
  {
    // The three views go through the same check, so the trace is what tells which of them failed.
    SCOPED_TRACE("a game's rows");
    testing::CheckFloors(driver->Host().Window().contentItem(), rules);
  }
  Do("tap toggle0");
  Do("wait 3");
  rules.fewestGold = 0;  // the all-games page offers no play
  {
    SCOPED_TRACE("the charts");
    testing::CheckFloors(driver->Host().Window().contentItem(), rules);
  }
  Do("choose statTabs 1");
  Do("wait 1");
  {
    SCOPED_TRACE("the rules");
    testing::CheckFloors(driver->Host().Window().contentItem(), rules);
  }
  // Asked at the end, so that a warning logged while opening or switching any of the views fails
  // the test too.
  EXPECT_EQ(driver->GetWorld().GetLog().WarningCount(), 0U) << driver->GetWorld().GetLog().LastWarning();
}

}  // namespace
}  // namespace baize
