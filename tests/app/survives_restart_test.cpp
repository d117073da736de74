// The real app, started and stopped as a player's device would: the bankroll and the settings
// that were stored before must be there, whole, after a SIGTERM and after a normal quit.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "engine/log.h"
#include "engine/preference_store.h"

namespace baize {
namespace {

namespace fs = std::filesystem;

pid_t Launch(const fs::path& data) {
  const pid_t child = fork();
  if (child == 0) {
    execl(BAIZE_APP_BINARY, BAIZE_APP_BINARY, "--data-dir", data.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  return child;
}

// Signals are the app's once its store is open; on a loaded machine that can take seconds, so the
// wait starts from the store's lock rather than from the launch.
int StopWith(pid_t child, const fs::path& data, int signal) {
  for (int i = 0; i < 300 && !fs::exists(data / "preferences.lock"); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // past start-up and the first autosave
  kill(child, signal);
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(App, KeepsTheBankrollAndSettingsAcrossSigtermAndRestart) {
  const fs::path data = fs::temp_directory_path() / ("baize-app-" + std::to_string(std::random_device()()));
  fs::create_directories(data);
  engine::Log log;
  {
    engine::PreferenceStore store(data, log);
    ASSERT_EQ(store.Open(), "");
    // Money in the old whole-number form: the app rewrites it as decimal text when it loads, in
    // memory, so only the save on the way out can have put the new form on disk.
    store.SetInt("UserMoney", 987654);
    store.SetString("UserBankRoll", "987654.5");
    store.SetInt("IsOverallSoundPlaying", 0);
  }
  EXPECT_EQ(StopWith(Launch(data), data, SIGTERM), 0);
  {
    engine::PreferenceStore store(data, log);
    ASSERT_EQ(store.Open(), "");  // no lock left behind
    EXPECT_EQ(store.GetString("UserMoney"), "987654");
  }
  EXPECT_EQ(StopWith(Launch(data), data, SIGINT), 0);
  {
    engine::PreferenceStore store(data, log);
    ASSERT_EQ(store.Open(), "");
    EXPECT_EQ(store.GetString("UserMoney"), "987654");
    EXPECT_EQ(store.GetString("UserBankRoll"), "987654.5");
    EXPECT_EQ(store.GetInt("IsOverallSoundPlaying", 1), 0);
  }
  EXPECT_EQ(log.WarningCount(), 0U);  // nothing was set aside as damaged
  fs::remove_all(data);
}

}  // namespace
}  // namespace baize
