// A player's stored data with one value broken, each in turn: garbage, a negative number or a
// huge one. The app must start on it and every table must still play, true to its books.
#include <gtest/gtest.h>
#include <unistd.h>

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
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "app/game_registry.h"
#include "engine/log.h"
#include "engine/preference_store.h"
#include "shell/game_identity.h"
#include "stats/base_stat_reporter.h"
#include "stats/stat_controller.h"
#include "tests/support/audited_table.h"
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

// The taps each table plays on the broken data, rounds enough to hold each to the books;
// BAIZE_STORED_TAPS raises them, to play it for longer.
constexpr int kTaps = 100;
// The taps each table plays to write its keys, before any is broken: rounds enough for the
// prompts that come only after many, and a while in the panels, whose buttons write the rest.
constexpr int kLearnTaps = 600;
constexpr int kLearnExploreTaps = 100;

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
  fs::path dir;
  std::map<std::string, Section> keys;
  // The game whose statistics or best hands a key keeps; the other keys belong to every table.
  std::map<std::string, GameType> owners;
};

constexpr const char* kOwnersFile = "owners.json";

// The games a test's app offers in place of the build's; none: the build's own.
using Games = std::optional<std::vector<app::GameEntry>>;

std::vector<app::GameEntry> BuiltIn() { return {app::BuiltInGames().begin(), app::BuiltInGames().end()}; }

// Plays every one of the games for a while on a fresh data folder, `into`, and notes which game
// owns which key there.
PlayedData Learn(const Games& offered, const fs::path& into) {
  testing::EnsureQtApp();
  std::vector<std::pair<std::string, GameType>> prefixes;
  {
    drive::DriverOptions options;
    options.assetsDir = BAIZE_SOURCE_ASSETS;
    options.dataDir = into;
    options.games = offered;
    options.size = testing::kAuditWindow;
    drive::Driver driver(options);
    for (const app::GameEntry& game : offered ? *offered : BuiltIn()) {
      driver.Execute("open " + app::GameId(game));
      driver.Execute("monkey " + std::to_string(kLearnTaps));
      driver.Execute("explore " + std::to_string(kLearnExploreTaps));
      const StatReporter::BaseStatReporter* reporter = StatController::GetReporter(game.type);
      if (reporter != nullptr) prefixes.emplace_back(std::string(reporter->ReporterName()) + "_", game.type);
      prefixes.emplace_back(std::string(Utility::GetGameNameFromGameType(game.type)) + "Poker", game.type);
    }
  }
  PlayedData played{into, ReadSections(into), {}};
  QJsonObject owners;
  for (const auto& [key, section] : played.keys) {
    for (const auto& [prefix, type] : prefixes) {
      if (key.starts_with(prefix) && played.owners.emplace(key, type).second) {
        owners.insert(QString::fromStdString(key), static_cast<int>(type));
      }
    }
  }
  QFile file(QString::fromStdString((into / kOwnersFile).string()));
  if (file.open(QIODevice::WriteOnly)) file.write(QJsonDocument(owners).toJson());
  return played;
}

// Where the whole suite finds the data learned once for the build: beside the test runner.
fs::path LearnedFolder() { return fs::read_symlink("/proc/self/exe").parent_path() / "stored-values"; }

// The learned data, if it was learned by this build of the runner.
std::optional<PlayedData> ReadLearned(const fs::path& from) {
  std::error_code error;
  const auto learned = fs::last_write_time(from / kOwnersFile, error);
  if (error || learned < fs::last_write_time("/proc/self/exe")) return std::nullopt;
  QFile file(QString::fromStdString((from / kOwnersFile).string()));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  PlayedData played{from, ReadSections(from), {}};
  const QJsonObject owners = QJsonDocument::fromJson(file.readAll()).object();
  for (auto it = owners.begin(); it != owners.end(); ++it) {
    played.owners.emplace(it.key().toStdString(), static_cast<GameType>(it.value().toInt()));
  }
  return played;
}

// The suite's data: as learned for the build, or learned here when this runner is run alone.
const PlayedData& Played() {
  static QTemporaryDir own;
  static const PlayedData played = [] {
    if (std::optional<PlayedData> learned = ReadLearned(LearnedFolder())) return *learned;
    return Learn(std::nullopt, own.path().toStdString());
  }();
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
std::vector<std::string> PlayOn(const fs::path& data, const app::GameEntry& game, const Games& games) {
  testing::EnsureQtApp();
  drive::DriverOptions options;
  options.assetsDir = BAIZE_SOURCE_ASSETS;
  options.dataDir = data;
  options.games = games;
  options.size = testing::kAuditWindow;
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

// The keys broken together on one start: a start and a table's first rounds cost far more than
// reading a broken value, and a batch that plays clean clears all its keys at once.
constexpr size_t kBatch = 32;

// Breaks the keys together and plays the table on them; where that finds problems, each half is
// broken again on its own, down to the one key that the table cannot take broken. Problems that
// only the keys together bring are given for them together.
void Walk(const PlayedData& played, std::span<const std::string> keys, const Breakage& how, const app::GameEntry& game,
          const Games& games, std::vector<std::string>& problems) {
  QTemporaryDir dir;
  const fs::path data = dir.path().toStdString();
  CopyData(played.dir, data);
  for (const std::string& key : keys) Break(data, key, played.keys.at(key), how);
  const std::vector<std::string> found = PlayOn(data, game, games);
  if (found.empty()) return;
  const size_t before = problems.size();
  if (keys.size() > 1) {
    Walk(played, keys.first(keys.size() / 2), how, game, games, problems);
    Walk(played, keys.subspan(keys.size() / 2), how, game, games, problems);
  }
  if (problems.size() != before) return;
  std::string named;
  for (const std::string& key : keys) named += (named.empty() ? "" : " + ") + key;
  for (const std::string& problem : found) problems.push_back(named + " " + how.name + ": " + problem);
}

// Every one of the keys, a batch at a time.
std::vector<std::string> WalkInBatches(const PlayedData& played, const std::vector<std::string>& keys,
                                       const Breakage& how, const app::GameEntry& game, const Games& games) {
  std::vector<std::string> problems;
  const std::span<const std::string> all(keys);
  for (size_t at = 0; at < all.size(); at += kBatch) {
    Walk(played, all.subspan(at, std::min(kBatch, all.size() - at)), how, game, games, problems);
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

// Learned once, before the walks of every game, which the build's tests then read.
class StoredKeys : public ::testing::TestWithParam<int> {};

TEST_P(StoredKeys, LearnedByPlayingEveryTable) {
  const fs::path folder = LearnedFolder();
  const fs::path fresh = folder.string() + ".new" + std::to_string(::getpid());
  fs::remove_all(fresh);
  fs::create_directories(fresh);
  const PlayedData played = Learn(std::nullopt, fresh);
  // The walk is only as good as the keys it found: the player's chips and the game's counters.
  ASSERT_TRUE(played.keys.contains("UserBankRoll"));
  ASSERT_GT(played.keys.size(), 20U);
  // Whole or not at all: a walk never reads a half-written folder.
  fs::remove_all(folder);
  fs::rename(fresh, folder);
  ASSERT_TRUE(ReadLearned(folder).has_value());
}

INSTANTIATE_TEST_SUITE_P(Registry, StoredKeys, ::testing::Values(0),
                         [](const ::testing::TestParamInfo<int>&) { return std::string("EveryTable"); });

class EveryStoredValue : public ::testing::TestWithParam<std::tuple<size_t, size_t>> {};

TEST_P(EveryStoredValue, BrokenInTurnLeavesTheAppStartingAndTheTablePlaying) {
  const auto [breakage, index] = GetParam();
  const Breakage& how = kBreakages[breakage];
  const app::GameEntry& game = app::BuiltInGames()[index];
  const PlayedData& played = Played();
  // The walk is only as good as the keys it found: the player's chips and the game's counters.
  ASSERT_TRUE(played.keys.contains("UserBankRoll"));
  ASSERT_GT(played.keys.size(), 20U);
  std::vector<std::string> keys;
  size_t turn = 0;
  for (const auto& [key, section] : played.keys) {
    // A key of another game's statistics or hands is left to that game's table.
    if (const auto owner = played.owners.find(key); owner != played.owners.end() && owner->second != game.type)
      continue;
    if (Chosen(turn++, breakage)) keys.push_back(key);
  }
  for (const std::string& problem : WalkInBatches(played, keys, how, game, std::nullopt)) ADD_FAILURE() << problem;
}

INSTANTIATE_TEST_SUITE_P(Registry, EveryStoredValue,
                         ::testing::Combine(::testing::Range<size_t>(0, std::size(kBreakages)),
                                            ::testing::Range<size_t>(0, app::BuiltInGames().size())),
                         [](const ::testing::TestParamInfo<std::tuple<size_t, size_t>>& info) {
                           return std::string(kBreakages[std::get<0>(info.param)].name) + "_" +
                                  app::GameId(app::BuiltInGames()[std::get<1>(info.param)]);
                         });

TEST(StoredValues, ABrokenBatchIsNarrowedToTheOneKeyATableCannotTake) {
  const Breakage& huge = kBreakages[2];
  ASSERT_STREQ(huge.name, "huge");
  for (const testing::Fault fault : {testing::Fault::None, testing::Fault::TrustsItsStoredBet}) {
    SCOPED_TRACE(fault == testing::Fault::None ? "a sound table" : "a table that trusts its stored bet");
    const std::vector<app::GameEntry> games = {testing::AuditedGame(fault)};
    QTemporaryDir dir;
    const PlayedData played = Learn(games, dir.path().toStdString());
    ASSERT_TRUE(played.keys.contains(testing::AuditedTable::kStoredBet));
    // A full batch with the table's own key among the app's: the walk must narrow it down.
    std::vector<std::string> batch;
    for (const auto& [key, section] : played.keys) {
      if (batch.size() + 1 < kBatch && key != testing::AuditedTable::kStoredBet) batch.push_back(key);
    }
    ASSERT_EQ(batch.size() + 1, kBatch);
    batch.insert(batch.begin() + kBatch / 3, testing::AuditedTable::kStoredBet);
    const std::vector<std::string> problems = WalkInBatches(played, batch, huge, games[0], games);
    if (fault == testing::Fault::None) {
      EXPECT_TRUE(problems.empty()) << problems.front();
      continue;
    }
    ASSERT_FALSE(problems.empty());
    for (const std::string& problem : problems) {
      EXPECT_TRUE(problem.starts_with(std::string(testing::AuditedTable::kStoredBet) + " huge: ")) << problem;
    }
  }
}

}  // namespace
}  // namespace baize
