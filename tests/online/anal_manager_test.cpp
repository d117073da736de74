// Analytics: the game's analytics name in every event, the round and session clocks, and the
// bounded JSON-lines file the events go to.
#include "online/anal_manager.h"

#include <gtest/gtest.h>

#include <fstream>

#include "shell/money_text.h"
#include "shell/user_controller.h"
#include "tests/online/online_test_support.h"

namespace baize {
namespace {

using Event = testing::RecordedEvents::Event;
using enum GameType;

TEST(AnalManager, LeavingATableLogsItsSessionUnderItsOwnNameNotTheNextTables) {
  testing::TestWorld world;
  auto events = testing::RecordAnalytics();
  testing::OpenTable(world, BLACKJACK);
  AnalManager& analytics = AnalManager::GetInstance();
  analytics.LogSessionStart();
  // The session length is cut to whole seconds and not rounded: 125.9 s is logged as 125.
  testing::RunTo(world, world->GetClock().GameTime() + 125.9);
  // Opening another game is logged while the blackjack table is still current, so its value names
  // the table being left. The session end that follows still uses that name as its event.
  analytics.LogOpenGame(false);
  analytics.LogSessionEnd();
  // The expected text is built with the formatter that also gives the short bankroll form in the
  // event, so the check does not depend on the starting balance.
  const std::string bankroll = Utility::ConvertToKM(UserController::GetInstance().BankRoll(), false);
  ASSERT_EQ(events->size(), 2U);
  EXPECT_EQ(events->at(0), Event("Misc", "OpenGame", "Blackjack")) << "the game being left";
  EXPECT_EQ(events->at(1), Event("Blackjack", "Session", "125-" + bankroll));
}

TEST(AnalManager, RoundsAreWholeSecondsAndEachEndStartsTheNextRound) {
  testing::TestWorld world;
  auto events = testing::RecordAnalytics();
  testing::OpenTable(world, LET_IT_RIDE);
  AnalManager& analytics = AnalManager::GetInstance();
  analytics.LogRoundStart();
  testing::RunTo(world, world->GetClock().GameTime() + 0.8);
  // The event takes its name from the open table, LetItRide, and not from the game passed in. The
  // 0.8 s since the start is cut to 0.
  analytics.LogRoundEnd(BLACKJACK);
  testing::RunTo(world, world->GetClock().GameTime() + 3.5);
  // This round is measured from the previous end: 3.5 s gives 3. Measured from LogRoundStart it
  // would be 4.3 s and give 4.
  analytics.LogRoundEnd(BLACKJACK);
  // Without an argument the value repeats the parameter, "StartGame"; with one, the given text is
  // logged instead.
  analytics.LogStartGame();
  analytics.LogStartGame("Seven_5_30");
  EXPECT_EQ(*events, (std::vector<Event>{{"LetItRide", "RoundTime", "0"},
                                         {"LetItRide", "RoundTime", "3"},
                                         {"LetItRide", "StartGame", "StartGame"},
                                         {"LetItRide", "StartGame", "Seven_5_30"}}));
}

// Several game types share one fallback name, so their events cannot be told apart by name. The
// expected strings are compared exactly, including the lower-case first letter of
// ultimateTexasHoldem.
TEST(AnalManager, GamesWithoutANameOfTheirOwnAreCaribbeanStud) {
  const std::pair<GameType, std::string_view> cases[] = {
      {THREE_CARD_BLACKJACK, "CaribbeanStud"},
      {POKER_Bo, "CaribbeanStud"},
      {CARIBEAN_POKER, "CaribbeanStud"},
      {ALL_IN_ONE, "CaribbeanStud"},
      {BOSTON_5, "CaribbeanStud"},
      {JUBILEE_DRAW, "JubileeDraw"},
      {ULTIMATE_TEXAS_HOLDEM, "ultimateTexasHoldem"},
      {MIS_STUD, "MississippiStud"},
      {WAR, "CasinoWar"},
      {POKER_WAR, "PokerWar"},
  };
  for (const auto& [game, name] : cases) EXPECT_EQ(AnalManager::GetNameName(game), name) << static_cast<int>(game);
  EXPECT_EQ(AnalManager::PageWord(StatPage::OverAll), "OverAll");
  EXPECT_EQ(AnalManager::PageWord(StatPage::MisStud), "MississippiStud") << "a page is named as its game";
  EXPECT_EQ(AnalManager::PageWord(StatPage::HighLow), "HighLow");
}

TEST(AnalManager, JackpotWinsNameTheBuildTheGameAndThePrize) {
  testing::TestWorld world;
  auto events = testing::RecordAnalytics();
  testing::OpenTable(world, SPANISH21);
  // The type of the jackpot enum selects the event name, PokerJackPot or BlackjackJackPot. The
  // parameter joins the build's "AIO" to the game's title with its space, and the value is the
  // enumerator's name.
  AnalManager::GetInstance().LogJackPotWin(PokerJackpotType::RoyalFlush);
  AnalManager::GetInstance().LogJackPotWin(BlackjackJackPot::TWO_SUITED_A);
  EXPECT_EQ(*events, (std::vector<Event>{{"PokerJackPot", "AIO-Spanish 21", "RoyalFlush"},
                                         {"BlackjackJackPot", "AIO-Spanish 21", "TWO_SUITED_A"}}));
}

// Returns the lines in file order without their line ends. A file that cannot be opened gives an
// empty list, so callers check the size before they index.
std::vector<std::string> Lines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(EventLogFile, EachEventIsOneLineOfJsonWhateverItsText) {
  testing::TestWorld world;
  EventLogFile file(world.DataDir() / "events.jsonl");
  // Covers the characters that need escaping in JSON: a quote, a line break, a backslash and a
  // control character. The raw string expected below holds their escaped forms, such as the two
  // characters \n for the break.
  file.LogEvent("Stud5", "StartGame", "say \"hi\"\nback\\slash\x01");
  file.LogEvent("Misc", "OpenGame", "Blackjack");
  const std::vector<std::string> lines = Lines(file.File());
  ASSERT_EQ(lines.size(), 2U) << "a line break in a value stays inside its line";
  // No frame runs between the two events and this reading, so the world's calendar still shows the
  // time that was written into the lines.
  const int64_t ticks = world->Calendar().Ticks();
  EXPECT_EQ(lines[0], "{\"time\":" + std::to_string(ticks) +
                          R"(,"event":"Stud5","parameter":"StartGame","value":"say \"hi\"\nback\\slash\u0001"})");
}

TEST(EventLogFile, TheEventsNeverTakeMoreThanTwiceTheLimitAndTheNewestAreKept) {
  testing::TestWorld world;
  constexpr uintmax_t kLimit = 1000;
  EventLogFile file(world.DataDir() / "events.jsonl", kLimit);
  for (int i = 0; i < 500; ++i) {
    file.LogEvent("SlotMachine", "StartGame", std::to_string(i));
    // This one event is longer than a whole file may be. The size checks that follow still hold,
    // so it cannot have been written whole to either file.
    if (i == 250) file.LogEvent("Stud5", "StartGame", std::string(kLimit, 'x'));  // alone past the limit
    ASSERT_LE(std::filesystem::file_size(file.File()), kLimit) << i;
    // The older file exists only after the first rollover. A line takes more than 60 bytes, so
    // 1000 bytes hold at most 16 of them and the rollover has long happened by event 251.
    if (i > 250) ASSERT_LE(std::filesystem::file_size(file.OlderFile()), kLimit) << i;
  }
  // The older file is read first so that the joined list runs from the oldest kept event to the
  // newest.
  std::vector<std::string> lines = Lines(file.OlderFile());
  for (const std::string& line : Lines(file.File())) lines.push_back(line);
  ASSERT_GT(lines.size(), 10U);
  // Whole lines only, and together the newest run of events up to the last one.
  int expected = 500 - static_cast<int>(lines.size());
  for (const std::string& line : lines) {
    EXPECT_TRUE(line.starts_with("{\"time\":") && line.ends_with("\"}")) << line;
    EXPECT_NE(line.find("\"value\":\"" + std::to_string(expected++) + "\""), std::string::npos) << line;
  }
}

TEST(AnalManager, WithoutASinkEventsGoToTheDataFolder) {
  testing::TestWorld world;
  // No recorder is installed here, so the event takes the default route to the file. It has no
  // value of its own, and the line still carries an empty "value" field.
  AnalManager::GetInstance().LogShowRatePanel();
  const std::vector<std::string> lines = Lines(world.DataDir() / "analytics.jsonl");
  ASSERT_EQ(lines.size(), 1U);
  EXPECT_NE(lines[0].find(R"("event":"RatePanel","parameter":"Show","value":"")"), std::string::npos);
}

}  // namespace
}  // namespace baize
