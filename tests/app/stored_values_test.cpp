// A player's stored data with one value broken, each in turn: garbage, a negative number or a
// huge one. The app must start on it and every table must still play, true to its books.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "app/game_registry.h"
#include "engine/log.h"
#include "engine/preference_store.h"
#include "shell/game_identity.h"
#include "stats/base_stat_reporter.h"
#include "stats/stat_controller.h"
#include "tests/support/qt_stage.h"
#include "tests/support/round_audit.h"
#include "tools/drive/driver.h"

namespace baize {
namespace {

namespace fs = std::filesystem;

enum class Section { Int, Float, String };

struct Breakage {
  const char* name;
  int asInt;
  float asFloat;
  const char* asString;
  // Garbage in an int or float key is text where a number belongs.
  bool intAsText = false;
};

const Breakage kBreakages[] = {
    {"garbage", 0, std::numeric_limits<float>::quiet_NaN(), "#~\x01 not \xff a value", true},
    {"negative", std::numeric_limits<int>::min(), -3.0e38F, "-9999999999999999999999"},
    {"huge", std::numeric_limits<int>::max(), std::numeric_limits<float>::infinity(),
     "99999999999999999999999999999999999999999999"},
};

// The taps each table plays on the broken data; BAIZE_STORED_TAPS raises them, to play it for longer.
constexpr int kTaps = 30;

int Taps() {
  const char* text = std::getenv("BAIZE_STORED_TAPS");
  return text != nullptr ? std::max(1, std::atoi(text)) : kTaps;
}

std::map<std::string, Section> ReadSections(const fs::path& data) {
  QFile file(QString::fromStdString((data / "preferences.json").string()));
  std::map<std::string, Section> keys;
  if (!file.open(QIODevice::ReadOnly)) return keys;
  const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
  const std::pair<const char*, Section> sections[] = {
      {"ints", Section::Int}, {"floats", Section::Float}, {"strings", Section::String}};
  for (const auto& [name, section] : sections) {
    const QJsonObject values = root.value(name).toObject();
    for (auto it = values.begin(); it != values.end(); ++it) keys[it.key().toStdString()] = section;
  }
  return keys;
}

// A player's data as the app leaves it after every table was played for a while: every key the
// app writes in play is in it.
struct PlayedData {
  QTemporaryDir dir;
  std::map<std::string, Section> keys;
  // The game whose statistics or best hands a key keeps; the other keys belong to every table.
  std::map<std::string, GameType> owners;

  PlayedData() {
    testing::EnsureQtApp();
    {
      drive::DriverOptions options;
      options.assetsDir = BAIZE_SOURCE_ASSETS;
      options.dataDir = dir.path().toStdString();
      drive::Driver driver(options);
      for (const app::GameEntry& game : app::BuiltInGames()) {
        driver.Execute("open " + app::GameId(game));
        driver.Execute("monkey " + std::to_string(game.auditTaps / 4));
        const StatReporter::BaseStatReporter* reporter = StatController::GetReporter(game.type);
        if (reporter != nullptr) prefixes.emplace_back(std::string(reporter->ReporterName()) + "_", game.type);
        prefixes.emplace_back(std::string(Utility::GetGameNameFromGameType(game.type)) + "Poker", game.type);
      }
    }
    keys = ReadSections(dir.path().toStdString());
    for (const auto& [key, section] : keys) {
      for (const auto& [prefix, type] : prefixes) {
        if (key.starts_with(prefix)) owners.emplace(key, type);
      }
    }
  }

 private:
  std::vector<std::pair<std::string, GameType>> prefixes;
};

const PlayedData& Played() {
  static const PlayedData played;
  return played;
}

void Break(const fs::path& data, const std::string& key, Section section, const Breakage& how) {
  engine::Log log;
  engine::PreferenceStore store(data, log);
  ASSERT_EQ(store.Open(), "");
  if (section == Section::String) {
    store.SetString(key, how.asString);
  } else if (how.intAsText) {
    store.SetString(key, how.asString);
  } else if (section == Section::Int) {
    store.SetInt(key, how.asInt);
  } else {
    store.SetFloat(key, how.asFloat);
  }
}

void CopyData(const fs::path& from, const fs::path& to) {
  for (const char* name : {"preferences.json", "preferences.previous.json"}) {
    if (fs::exists(from / name)) fs::copy_file(from / name, to / name, fs::copy_options::overwrite_existing);
  }
}

// Starts the app on the data, opens the game and plays it, each round held to the books, the
// money shown and the statistics; the problems found.
std::vector<std::string> PlayOn(const fs::path& data, const app::GameEntry& game) {
  drive::DriverOptions options;
  options.assetsDir = BAIZE_SOURCE_ASSETS;
  options.dataDir = data;
  drive::Driver driver(options);
  if (!driver.StartError().empty()) return {"the app did not start: " + driver.StartError()};
  if (std::string opened = driver.Execute("open " + app::GameId(game)); opened != "ok") return {opened};
  testing::RoundAudit audit(driver.GetWorld(), game);
  for (int taps = 0, left = Taps(); left > 0; left -= taps) {
    const std::string played = driver.Execute("monkey " + std::to_string(left));
    // The app's word that a value cannot be read is its due answer to the breakage: play on.
    constexpr std::string_view kWarned = "error after ";
    if (played.rfind(kWarned, 0) == 0) {
      taps = std::max(1, std::atoi(played.c_str() + kWarned.size()));
    } else if (played.rfind("ok", 0) == 0) {
      taps = left;
    } else {
      return {played};
    }
  }
  std::vector<std::string> problems = audit.RoundProblems();
  const std::string state = driver.Execute("bankroll");
  if (state.rfind("ok bankroll=-", 0) == 0 || state.find("money=-") != std::string::npos) {
    problems.push_back("the chips went below nothing: " + state);
  }
  return problems;
}

// With BAIZE_STORED_ALL set, every key is broken in every way. Otherwise, to keep the suite quick,
// each key is broken in one of the ways, in turn, and under the sanitizers one key in three.
bool Chosen(size_t turn, size_t breakage) {
  if (std::getenv("BAIZE_STORED_ALL") != nullptr) return true;
#ifdef BAIZE_SANITIZE
  turn /= std::size(kBreakages);
#endif
  return turn % std::size(kBreakages) == breakage;
}

class EveryStoredValue : public ::testing::TestWithParam<std::tuple<size_t, size_t>> {};

TEST_P(EveryStoredValue, BrokenInTurnLeavesTheAppStartingAndTheTablePlaying) {
  const auto [breakage, index] = GetParam();
  const Breakage& how = kBreakages[breakage];
  const app::GameEntry& game = app::BuiltInGames()[index];
  const PlayedData& played = Played();
  // The walk is only as good as the keys it found: the player's chips and the game's counters.
  ASSERT_TRUE(played.keys.contains("UserBankRoll"));
  ASSERT_GT(played.keys.size(), 20U);
  size_t turn = 0;
  for (const auto& [key, section] : played.keys) {
    // A key of another game's statistics or hands is left to that game's table.
    if (const auto owner = played.owners.find(key); owner != played.owners.end() && owner->second != game.type)
      continue;
    if (!Chosen(turn++, breakage)) continue;
    QTemporaryDir dir;
    const fs::path data = dir.path().toStdString();
    CopyData(played.dir.path().toStdString(), data);
    Break(data, key, section, how);
    for (const std::string& problem : PlayOn(data, game)) ADD_FAILURE() << key << " " << how.name << ": " << problem;
  }
}

INSTANTIATE_TEST_SUITE_P(Registry, EveryStoredValue,
                         ::testing::Combine(::testing::Range<size_t>(0, std::size(kBreakages)),
                                            ::testing::Range<size_t>(0, app::BuiltInGames().size())),
                         [](const ::testing::TestParamInfo<std::tuple<size_t, size_t>>& info) {
                           return std::string(kBreakages[std::get<0>(info.param)].name) + "_" +
                                  app::GameId(app::BuiltInGames()[std::get<1>(info.param)]);
                         });

}  // namespace
}  // namespace baize
