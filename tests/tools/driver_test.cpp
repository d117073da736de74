/*
 * Runs a Driver on text commands and checks its one-line answers, its exit code and what it leaves
 * behind, such as a picture or a trace file. The script tests go through Drive, which builds a
 * driver without games, passes the script to RunCommandLoop and splits the output into answers.
 * The other driver tests build one themselves and call Execute, so that they can change or read
 * state between commands. Each of them calls EnsureQtApp before its first Driver and reads
 * StartError for the outcome of the start.
 */
#include "tools/drive/driver.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QObject>
#include <QPointer>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/world.h"
#include "shell/user_controller.h"
#include "tests/support/qt_stage.h"

namespace baize::drive {
namespace {

// A newline at the very end adds no empty entry, so a script's output gives exactly one entry an
// answer, while an empty line in between would be kept and upset the counts.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

struct Drove {
  int exitCode;
  std::vector<std::string> answers;
};

// A failed start is only an EXPECT here, as a fatal ASSERT cannot leave a function that returns a
// value; the script is still run and its answers come back.
Drove Drive(const std::string& script) {
  testing::EnsureQtApp();
  DriverOptions options;
  options.assetsDir = BAIZE_SOURCE_ASSETS;
  // No games: the commands are checked on the collection's menu alone.
  options.games = std::vector<app::GameEntry>{};
  Driver driver(options);
  EXPECT_EQ(driver.StartError(), "");
  std::istringstream in(script);
  std::ostringstream out;
  int code = RunCommandLoop(driver, in, out);
  return {code, Lines(out.str())};
}

TEST(Driver, AnswersEveryCommandWithOneLineAndFailsAfterAnError) {
  std::string shot = (std::filesystem::temp_directory_path() / "baize-driver-test.png").string();
  // Twelve lines hold ten commands, three of them wrong. The wait after "tap nobody" checks that
  // an error does not end the loop.
  Drove run = Drive("games\n# a comment\n\nwait 1\nbuttons\ntap rate\ntap nobody\nwait 30\nopen Nowhere\nshot " + shot +
                    "\nfly away\ntexts\n");
  std::vector<std::string> expected = {
      "ok",
      "ok",
      "ok rate contact",
      "ok",
      "error no button named nobody",
      "ok",
      "error no game is registered (asked for 'Nowhere')",
      "ok " + shot + " 1920x1080",
      "error unknown command 'fly'",
  };
  // Fatal, because the loop below indexes the answers by the positions of the expected ones. The
  // extra one is the answer to "texts", of which only the start is compared.
  ASSERT_EQ(run.answers.size(), expected.size() + 1) << "one answer a command; comments and blanks get none";
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(run.answers[i], expected[i]);
  EXPECT_EQ(run.answers.back().rfind("ok awardTime=", 0), 0U) << run.answers.back();
  // The last command succeeds, so the code must remember an earlier error rather than report the
  // final answer.
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(std::filesystem::exists(shot));
  std::filesystem::remove(shot);
}

TEST(Driver, ACleanRunExitsZeroAndTheMonkeyCountsItsTaps) {
  Drove run = Drive("seed 7\nsize 2400 1080\nwait 1\nmonkey 12\nback\n");
  ASSERT_EQ(run.answers.size(), 5U);
  std::string monkey = run.answers[3];
  // The step count and the timings differ from run to run, so they are cut off before the exact
  // comparison; the whole answer stays in monkey for the parse below.
  run.answers[3] = monkey.substr(0, monkey.find(" steps="));
  std::vector<std::string> expected = {"ok", "ok", "ok", "ok taps=12 rounds=0", "ok"};
  EXPECT_EQ(run.answers, expected);
  EXPECT_EQ(run.exitCode, 0);
  // Every tap is followed by at least one timed step, and the percentiles rise with the rank.
  size_t steps = 0;
  double p50 = -1;
  double p99 = -1;
  double most = -1;
  // sscanf stops at the first text that does not match, so four conversions mean that every field
  // is there, in this order.
  ASSERT_EQ(std::sscanf(monkey.c_str(), "ok taps=12 rounds=0 steps=%zu step_p50_ms=%lf step_p99_ms=%lf step_max_ms=%lf",
                        &steps, &p50, &p99, &most),
            4)
      << monkey;
  EXPECT_GE(steps, 12U);
  EXPECT_GE(p50, 0);
  EXPECT_LE(p50, p99);
  EXPECT_LE(p99, most);
  EXPECT_GT(most, 0);
}

TEST(Driver, PercentileIsTheNearestRank) {
  std::vector<double> hundred;
  for (int i = 100; i >= 1; --i) hundred.push_back(i);  // unsorted on purpose
  struct Case {
    std::vector<double> samples;
    double fraction;
    double expected;
  };
  // The rank is the fraction of the count, rounded up: 0.5 of three samples is 1.5, so the second
  // smallest, 2. For 0.001 of a hundred it is 0.1, so the first. No samples give 0.
  const std::vector<Case> cases = {
      {hundred, 0.99, 99}, {hundred, 0.5, 50},  {hundred, 1.0, 100}, {hundred, 0.001, 1},
      {{7}, 0.99, 7},      {{3, 1, 2}, 0.5, 2}, {{}, 0.99, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Percentile(c.samples, c.fraction), c.expected) << c.samples.size() << " at " << c.fraction;
}

TEST(Driver, RefusesToStartOnAnUnknownEditionOrAnUnusableFolder) {
  testing::EnsureQtApp();
  DriverOptions unknown;
  unknown.assetsDir = BAIZE_SOURCE_ASSETS;
  unknown.edition = "Nowhere";
  unknown.games = std::vector<app::GameEntry>{};
  EXPECT_NE(Driver(unknown).StartError().find("no game is registered"), std::string::npos);
  DriverOptions blocked;
  blocked.assetsDir = BAIZE_SOURCE_ASSETS;
  // /dev/null is a device and not a folder, so nothing can be created below it, whatever rights
  // the test runs with.
  blocked.dataDir = "/dev/null/baize";
  Driver driver(blocked);
  EXPECT_NE(driver.StartError().find("/dev/null/baize"), std::string::npos) << driver.StartError();
  // A driver that failed to start must still answer a command, with an error.
  EXPECT_EQ(driver.Execute("buttons").rfind("error", 0), 0U);
}

TEST(Driver, TracesThePlayersChipsAsTheyChangeAndAnswersThemAndItsMemory) {
  testing::EnsureQtApp();
  // Runs of the suite side by side must not share the file.
  const std::filesystem::path trace =
      std::filesystem::temp_directory_path() / ("baize-driver-trace-" + std::to_string(getpid()) + ".txt");
  std::filesystem::remove(trace);
  DriverOptions options;
  options.assetsDir = BAIZE_SOURCE_ASSETS;
  options.games = std::vector<app::GameEntry>{};
  options.traceFile = trace;
  std::string answered;
  {
    // The driver lives in a scope of its own, so that it is gone before the trace is read; the
    // answer is declared outside to outlast it.
    Driver driver(options);
    ASSERT_EQ(driver.StartError(), "");
    // Set after the start and before the first step, so the trace shows the old value in its first
    // line and this one in its second.
    UserController::GetInstance().BankRoll(Money(4321));
    EXPECT_EQ(driver.Execute("wait 3"), "ok");
    answered = driver.Execute("bankroll");
    const std::string memory = driver.Execute("memory");
    ASSERT_EQ(memory.rfind("ok rss_kb=", 0), 0U) << memory;
    // The prefix "ok rss_kb=" is ten characters long, and stol stops at the first character that
    // is no digit.
    EXPECT_GT(std::stol(memory.substr(10)), 10'000);
  }
  EXPECT_EQ(answered.rfind("ok bankroll=4321 money=", 0), 0U) << answered;
  std::ifstream in(trace);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // The start, the change at the next step, and a beat a second while nothing changes.
  ASSERT_GE(lines.size(), 4U);
  // Dropping "ok " from the answer leaves the text of a trace line after its time, so both must
  // format the chips alike.
  EXPECT_EQ(lines[1], "t=0.033333 " + answered.substr(3));
  // Compared from the first space on: the times differ, the values must not.
  EXPECT_EQ(lines.back().substr(lines.back().find(' ')), lines[1].substr(lines[1].find(' ')));
  std::filesystem::remove(trace);
}

TEST(Driver, AGivenCalendarRunsWithTheStepsSoThatTwoRunsShowTheSameCountDown) {
  testing::EnsureQtApp();
  constexpr int64_t kStart = 1'780'315'200'000;  // 2026-06-01 12:00 UTC
  DriverOptions options;
  options.assetsDir = BAIZE_SOURCE_ASSETS;
  options.games = std::vector<app::GameEntry>{};
  options.calendarStartMs = kStart;
  std::vector<std::string> shown;
  for (int run = 0; run < 2; ++run) {
    Driver driver(options);
    ASSERT_EQ(driver.StartError(), "");
    EXPECT_EQ(driver.Execute("wait 2.5"), "ok");
    engine::World& world = driver.GetWorld();
    // RealTime is in seconds: 2.5 would put the calendar at kStart + 2500.
    EXPECT_EQ(world.Calendar().UtcMillis(), kStart + std::llround(world.GetClock().RealTime() * 1000));
    shown.push_back(driver.Execute("texts"));
  }
  // Two equal error answers would pass the comparison below, so the count down must first be seen
  // in one.
  EXPECT_NE(shown[0].find("awardTime="), std::string::npos) << shown[0];
  EXPECT_EQ(shown[0], shown[1]);
}

TEST(Driver, DeletesWhatQtLeftForLaterAsTheAppsEventLoopWould) {
  testing::EnsureQtApp();
  DriverOptions options;
  options.assetsDir = BAIZE_SOURCE_ASSETS;
  options.games = std::vector<app::GameEntry>{};
  Driver driver(options);
  // Qt Quick leaves items and their bindings for the event loop to delete; the driver runs none,
  // so without its own pass they pile up over a long monkey.
  QPointer<QObject> left = new QObject;
  // This only queues the deletion. The QPointer turns null once the object is destroyed, so it can
  // be asked afterwards without touching freed memory.
  left->deleteLater();
  EXPECT_EQ(driver.Execute("wait 0.1"), "ok");
  EXPECT_TRUE(left.isNull());
}

}  // namespace
}  // namespace baize::drive
