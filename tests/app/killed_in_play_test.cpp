// The app killed at random moments of play, as a phone's system or a flat battery would, and
// started again on the same data: each time it starts, with a bankroll and round counts it really
// held within the last autosave period before the kill.
//
// BAIZE_KILLS sets how many kills (a few by default, so that it sits in the suite) and
// BAIZE_KILL_SEED the moments and games, to repeat a run.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app/game_registry.h"
#include "shell/game_setting.h"
#include "shell/money.h"
#include "shell/thing_go_across_scene.h"

namespace baize {
namespace {

namespace fs = std::filesystem;

struct Held {
  double at = 0;      // the world's real seconds
  std::string state;  // as the driver's `bankroll` answers
};

std::vector<Held> ReadTrace(const fs::path& file) {
  std::vector<Held> trace;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    const size_t space = line.find(' ');
    if (line.rfind("t=", 0) != 0 || space == std::string::npos) continue;
    trace.push_back({std::stod(line.substr(2, space - 2)), line.substr(space + 1)});
  }
  return trace;
}

// Starts the driver on the data, playing the game with the commands given, its trace in trace.
pid_t Launch(const fs::path& data, const fs::path& trace, const std::string& commands) {
  int in[2];
  if (pipe(in) != 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    dup2(in[0], STDIN_FILENO);
    close(in[0]);
    close(in[1]);
    const int quiet = ::open("/dev/null", O_WRONLY);
    dup2(quiet, STDOUT_FILENO);
    execl(BAIZE_DRIVE_BINARY, BAIZE_DRIVE_BINARY, "--data-dir", data.c_str(), "--trace", trace.c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
  }
  close(in[0]);
  if (write(in[1], commands.data(), commands.size()) != static_cast<ssize_t>(commands.size())) {
    kill(child, SIGKILL);
  }
  close(in[1]);
  return child;
}

int Wait(pid_t child) {
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// A held state as a start reads it back: a player with no money starts with the starting chips,
// and chips held back by bankroll management come back into play.
std::string AsLoaded(const std::string& state) {
  const size_t money = state.find(" money=");
  const size_t rounds = state.find(" rounds=");
  if (state.rfind("bankroll=", 0) != 0 || money == std::string::npos || rounds == std::string::npos) return state;
  const std::optional<Money> bankroll = Money::Parse(state.substr(9, money - 9));
  std::optional<Money> cash = Money::Parse(state.substr(money + 7, rounds - money - 7));
  if (!bankroll || !cash) return state;
  if (*cash < 1) cash = Money(GameSetting::DEFAULT_MONEY);
  const Money loaded = *bankroll < 1 || *cash - *bankroll >= 1 ? *cash : *bankroll;
  return "bankroll=" + loaded.ToString() + " money=" + cash->ToString() + state.substr(rounds);
}

// What a restart may find: the states held from the last one held a whole autosave period before
// the end of the trace onwards. The slack, one period more, covers the beat of the trace and the
// writer's own milliseconds, through which the driver's world runs on some hundred times faster
// than a clock.
std::vector<std::string> MayFind(const std::vector<Held>& trace) {
  constexpr double kSlack = ThingGoAcrossScene::kSaveInterval;
  const double from = trace.back().at - ThingGoAcrossScene::kSaveInterval - kSlack;
  std::vector<std::string> states;
  for (size_t i = 0; i < trace.size(); ++i) {
    const bool heldInWindow = i + 1 == trace.size() || trace[i + 1].at >= from;
    if (heldInWindow) states.push_back(AsLoaded(trace[i].state));
  }
  return states;
}

std::string WhenHeld(const std::vector<Held>& trace, const std::string& state) {
  for (auto it = trace.rbegin(); it != trace.rend(); ++it) {
    if (it->state == state) return "held last at " + std::to_string(it->at) + " s";
  }
  return "never held";
}

int Setting(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text != nullptr ? std::atoi(text) : fallback;
}

TEST(App, KilledAtRandomMomentsOfPlayRestartsWithWhatItHeldWithinTheAutosavePeriod) {
  ASSERT_FALSE(app::BuiltInGames().empty());
  const int kills = Setting("BAIZE_KILLS", 4);
  const auto seed = static_cast<uint32_t>(Setting("BAIZE_KILL_SEED", static_cast<int>(std::random_device()() >> 1)));
  std::mt19937 random(seed);
  SCOPED_TRACE("BAIZE_KILL_SEED=" + std::to_string(seed));
  QTemporaryDir dir;
  const fs::path data = fs::path(dir.path().toStdString()) / "data";
  const fs::path trace = fs::path(dir.path().toStdString()) / "trace";
  fs::create_directories(data);
  std::vector<std::string> mayFind;  // none yet: the first start is a new player's
  std::vector<Held> before;
  for (int kill = 0; kill <= kills; ++kill) {
    const app::GameEntry& game = app::BuiltInGames()[random() % app::BuiltInGames().size()];
    fs::remove(trace);
    const bool last = kill == kills;
    // The last start only shows what it found, and quits.
    const std::string commands =
        last ? "bankroll\n" : "seed " + std::to_string(random()) + "\nopen " + app::GameId(game) + "\nmonkey 1000000\n";
    const pid_t child = Launch(data, trace, commands);
    ASSERT_GT(child, 0);
    if (!last) {
      std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(400, 4000)(random)));
      ::kill(child, SIGKILL);
    }
    const int status = Wait(child);
    const std::vector<Held> held = ReadTrace(trace);
    if (held.empty() && !last && status == 128 + SIGKILL) {
      // Killed while it started, before its first frame (a loaded machine is that slow): it played
      // and stored nothing (a store traces as it flushes), so the next start may find the same.
      continue;
    }
    ASSERT_FALSE(held.empty()) << "start " << kill << " (" << app::GameId(game) << ") traced nothing, exit " << status;
    if (!mayFind.empty()) {
      EXPECT_NE(std::find(mayFind.begin(), mayFind.end(), held.front().state), mayFind.end())
          << "after kill " << kill << " the app started with " << held.front().state << ", last held " << mayFind.back()
          << " at " << before.back().at << " s; " << WhenHeld(before, held.front().state);
    }
    if (last) {
      EXPECT_EQ(status, 0);
    } else {
      EXPECT_EQ(status, 128 + SIGKILL) << app::GameId(game) << " ended before the kill";
    }
    mayFind = MayFind(held);
    before = held;
  }
}

}  // namespace
}  // namespace baize
