#include "engine/preference_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <thread>

#include "engine/log.h"

namespace baize::engine {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const fs::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// For a forked child, which has nobody to tell when a pipe write fails.
void Send(int fd, const void* data, size_t size) {
  if (::write(fd, data, size) < 0) ::_exit(3);
}

std::vector<fs::path> SetAsideFiles(const fs::path& folder) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().find(".damaged-") != std::string::npos) found.push_back(entry.path());
  }
  std::sort(found.begin(), found.end());
  return found;
}

// A tmpfs of the given options over folder, for as long as the object lives; tests that need one
// skip when the machine does not let them mount.
class ScopedTmpfs {
 public:
  ScopedTmpfs(fs::path folder, const char* options, unsigned long flags = 0) : folder_(std::move(folder)) {
    fs::create_directories(folder_);
    mounted_ = ::geteuid() == 0 && ::mount("baize-test", folder_.c_str(), "tmpfs", flags, options) == 0;
    if (!mounted_) why_ = ::geteuid() != 0 ? "needs root to mount a small disk" : std::strerror(errno);
  }
  ~ScopedTmpfs() {
    if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
  }
  bool Mounted() const { return mounted_; }
  const std::string& Why() const { return why_; }

 private:
  fs::path folder_;
  bool mounted_ = false;
  std::string why_;
};

// Forks a child that runs body, which never returns; Kill() ends and reaps it.
class Child {
 public:
  template <class Body>
  explicit Child(Body body) {
    pid_ = ::fork();
    if (pid_ == 0) {
      body();
      ::_exit(1);
    }
  }
  ~Child() { Kill(); }
  void Kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
};

class PreferenceStoreTest : public ::testing::Test {
 protected:
  PreferenceStoreTest() {
    static int count = 0;
    root_ = fs::temp_directory_path() / ("baize-prefs-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
    fs::remove_all(root_);
    fs::create_directories(root_);
    folder_ = root_ / "data";
    log_.SetSink([this](LogLevel level, std::string_view line) {
      if (level >= LogLevel::Warning) warnings_.emplace_back(line);
    });
  }
  ~PreferenceStoreTest() override {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }

  std::unique_ptr<PreferenceStore> OpenStore(const fs::path& folder) {
    auto store = std::make_unique<PreferenceStore>(folder, log_);
    EXPECT_EQ(store->Open(), "");
    return store;
  }
  std::unique_ptr<PreferenceStore> OpenStore() { return OpenStore(folder_); }

  fs::path root_;
  fs::path folder_;
  Log log_;
  std::vector<std::string> warnings_;
};

TEST_F(PreferenceStoreTest, ReadsAreTypedAndGiveTheDefaultOtherwise) {
  struct Case {
    const char* key;
    int asInt;
    float asFloat;
    const char* asString;
  };
  const Case cases[] = {
      {"hands", 7, -1.5f, "none"},       {"volume", -1, 0.25f, "none"}, {"bankroll", -1, -1.5f, "12"},
      {"was an int", -1, -1.5f, "text"}, {"absent", -1, -1.5f, "none"},
  };
  auto expectCases = [&](const PreferenceStore& store, const char* when) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(when) + ", key " + c.key);
      EXPECT_EQ(store.GetInt(c.key, -1), c.asInt);
      EXPECT_EQ(store.GetFloat(c.key, -1.5f), c.asFloat);
      EXPECT_EQ(store.GetString(c.key, "none"), c.asString);
      EXPECT_EQ(store.HasKey(c.key), std::string_view(c.key) != "absent");
    }
  };
  {
    auto store = OpenStore();
    store->SetInt("hands", 7);
    store->SetFloat("volume", 0.25f);
    store->SetString("bankroll", "12");  // text that looks like a number stays text
    store->SetInt("was an int", 3);
    store->SetString("was an int", "text");
    expectCases(*store, "in memory");
  }  // no Flush: closing saves
  expectCases(*OpenStore(), "reopened");
}

TEST_F(PreferenceStoreTest, KeysAndStringsComeBackByteForByte) {
  const std::pair<std::string, std::string> pairs[] = {
      {"player's bankroll", "1500.00"},
      {"  blanks  around and  inside ", "0.10"},
      {"", "an empty key"},
      {"empty value", ""},
      {"quote \" and back\\slash", "it's \"quoted\"\\"},
      {"line\nbreak\ttab", " padded \r\n"},
      {"♠ pique ♥", "dame de cœur ♥"},
      {std::string("nul\0inside", 10), std::string("a\0b", 3)},
      {"not utf-8", "\xff\xfe\x80 cut \xe2\x99"},
  };
  {
    auto store = OpenStore();
    for (const auto& [key, value] : pairs) store->SetString(key, value);
    store->SetInt("player's hands", 12);
  }
  auto store = OpenStore();
  for (const auto& [key, value] : pairs) EXPECT_EQ(store->GetString(key, "absent"), value) << "key " << key;
  EXPECT_EQ(store->GetInt("player's hands"), 12);
}

TEST_F(PreferenceStoreTest, FloatsComeBackBitForBit) {
  using limits = std::numeric_limits<float>;
  const float floats[] = {0.1f,
                          1.0f / 3,
                          -0.0f,
                          0.0f,
                          limits::denorm_min(),
                          limits::min(),
                          limits::max(),
                          limits::lowest(),
                          limits::epsilon(),
                          limits::infinity(),
                          -limits::infinity(),
                          limits::quiet_NaN(),
                          -limits::quiet_NaN(),
                          16777217.0f,
                          1e-30f};
  {
    auto store = OpenStore();
    for (size_t i = 0; i < std::size(floats); ++i) store->SetFloat("f" + std::to_string(i), floats[i]);
  }
  auto store = OpenStore();
  for (size_t i = 0; i < std::size(floats); ++i) {
    EXPECT_EQ(std::bit_cast<uint32_t>(store->GetFloat("f" + std::to_string(i), 42)), std::bit_cast<uint32_t>(floats[i]))
        << "float " << floats[i];
  }
}

TEST_F(PreferenceStoreTest, DeletionsAreSaved) {
  {
    auto store = OpenStore();
    for (const char* key : {"a", "b", "c"}) store->SetInt(key, 1);
    store->Flush();
    store->DeleteKey("b");
    store->DeleteKey("never set");
  }
  {
    auto store = OpenStore();
    EXPECT_TRUE(store->HasKey("a"));
    EXPECT_FALSE(store->HasKey("b"));
    store->SetInt("b", 2);
    store->DeleteAll();
    store->SetString("d", "after the clear");
  }
  {
    auto store = OpenStore();
    for (const char* key : {"a", "b", "c"}) EXPECT_FALSE(store->HasKey(key)) << key;
    EXPECT_EQ(store->GetString("d"), "after the clear");
    store->DeleteAll();
  }
  EXPECT_FALSE(OpenStore()->HasKey("d"));
}

// The keys set last are found again without a walk down the map: a key deleted, or cleared with
// all, and set again is stored afresh, and keys set in turn past the few remembered keep theirs.
TEST_F(PreferenceStoreTest, KeysSetAgainAfterADeletionOrAClearOrInTurnKeepTheirLatestValues) {
  {
    auto store = OpenStore();
    store->SetString("bankroll", "1");
    store->SetString("money", "1");
    store->DeleteKey("bankroll");
    store->SetString("bankroll", "2");
    EXPECT_EQ(store->GetString("bankroll"), "2");
    store->DeleteAll();
    store->SetString("money", "3");
    EXPECT_FALSE(store->HasKey("bankroll"));
    for (int round = 0; round < 3; ++round) {
      for (int key = 0; key < 6; ++key) store->SetInt("spot" + std::to_string(key), round * 10 + key);
    }
  }
  auto store = OpenStore();
  EXPECT_FALSE(store->HasKey("bankroll"));
  EXPECT_EQ(store->GetString("money"), "3");
  for (int key = 0; key < 6; ++key) EXPECT_EQ(store->GetInt("spot" + std::to_string(key)), 20 + key) << key;
}

// Nothing that only reads, or sets what is already there, may touch the disk: the file keeps its
// inode (every save makes a new one) and no file appears or goes.
TEST_F(PreferenceStoreTest, ReadsAndUnchangedValuesNeverWrite) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  {
    auto store = OpenStore();
    store->SetInt("hands", 7);
    store->SetFloat("nan", nan);
    store->SetString("bankroll", "1500.00");
  }
  auto listing = [&] {
    std::vector<std::pair<std::string, ino_t>> files;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      struct stat info{};
      ::stat(entry.path().c_str(), &info);
      files.emplace_back(entry.path().filename(), info.st_ino);
    }
    std::sort(files.begin(), files.end());
    return files;
  };
  auto before = listing();
  std::string bytes = ReadFile(folder_ / "preferences.json");
  {
    auto store = OpenStore();
    EXPECT_EQ(store->GetInt("absent", 3), 3);
    EXPECT_EQ(store->GetFloat("hands", 2), 2);
    EXPECT_EQ(store->GetString("hands", "x"), "x");
    EXPECT_FALSE(store->HasKey("absent"));
    store->SetInt("hands", 7);
    store->SetFloat("nan", nan);
    store->SetString("bankroll", "1500.00");
    store->DeleteKey("absent");
    store->Flush();
    EXPECT_TRUE(store->WaitForWrites());
  }
  EXPECT_EQ(listing(), before);
  EXPECT_EQ(ReadFile(folder_ / "preferences.json"), bytes);
}

TEST_F(PreferenceStoreTest, TheFlushWatcherRunsBeforeChangesLeaveAndOnlyThen) {
  auto store = OpenStore();
  std::vector<std::string> seen;  // what the file held each time the watcher ran
  store->OnFlush([&] {
    store->WaitForWrites();
    seen.push_back(ReadFile(folder_ / "preferences.json"));
  });
  store->Flush();  // nothing changed
  EXPECT_TRUE(seen.empty());
  store->SetInt("hands", 7);
  store->Flush();
  store->SetInt("hands", 8);
  store->Flush();
  store->Flush();
  EXPECT_TRUE(store->WaitForWrites());
  ASSERT_EQ(seen.size(), 2U);
  EXPECT_THAT(seen[1], ::testing::HasSubstr("\"hands\": 7"));
  EXPECT_THAT(ReadFile(folder_ / "preferences.json"), ::testing::HasSubstr("\"hands\": 8"));
}

// Every key of generation g carries g, and "odd" exists only in odd generations, so any mix of
// two saves, or a save cut short, shows.
constexpr int kCrashKeys = 80;

void WriteGeneration(PreferenceStore& store, int g) {
  store.SetInt("generation", g);
  for (int i = 0; i < kCrashKeys; ++i) {
    std::string n = std::to_string(i);
    store.SetInt("int " + n, g * 1000 + i);
    store.SetFloat("player's float " + n, static_cast<float>(g) + static_cast<float>(i) / 4);
    store.SetString("string " + n, std::to_string(g) + std::string(static_cast<size_t>(i), '.'));
  }
  if (g % 2 == 1) {
    store.SetInt("odd", g);
  } else {
    store.DeleteKey("odd");
  }
}

// The generation the store holds, after checking that all of it belongs to that one generation.
int ExpectWholeGeneration(const PreferenceStore& store) {
  int g = store.GetInt("generation", 0);
  EXPECT_EQ(store.HasKey("odd"), g % 2 == 1) << "generation " << g;
  for (int i = 0; i < kCrashKeys; ++i) {
    std::string n = std::to_string(i);
    if (g == 0) {
      EXPECT_FALSE(store.HasKey("int " + n));
      continue;
    }
    EXPECT_EQ(store.GetInt("int " + n), g * 1000 + i) << "generation " << g;
    EXPECT_EQ(store.GetFloat("player's float " + n), static_cast<float>(g) + static_cast<float>(i) / 4);
    EXPECT_EQ(store.GetString("string " + n), std::to_string(g) + std::string(static_cast<size_t>(i), '.'));
  }
  return g;
}

// The child saves generation after generation and reports through a pipe first that it is open,
// then each generation it has seen reach the disk; it is killed at a random moment. The store it
// leaves must hold one whole generation, never older than the last confirmed one.
TEST_F(PreferenceStoreTest, AKillAtAnyMomentLeavesOneWholeEarlierState) {
  std::random_device device;
  unsigned seed = device();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delayMicros(0, 20000);
  constexpr int kOpened = -1;

  int lastSeen = 0;
  int kills = 0;
  int killsAfterASave = 0;
  auto start = std::chrono::steady_clock::now();
  // Forty kills or 1.5 s, but at least ten that follow a new save: a loaded machine saves less
  // between kills, and then it takes more of them to prove anything.
  constexpr int kKillsAfterASave = 10;
  auto busy = [&] {
    const auto spent = std::chrono::steady_clock::now() - start;
    if (spent > std::chrono::seconds(30)) return false;
    return killsAfterASave < kKillsAfterASave || (kills < 40 && spent < std::chrono::milliseconds(1500));
  };
  while (busy()) {
    int reports[2];
    ASSERT_EQ(::pipe(reports), 0);
    int confirmed = 0;
    {
      Child child([&] {
        Log quiet;
        quiet.SetSink([](LogLevel, std::string_view) {});
        PreferenceStore store(folder_, quiet);
        if (!store.Open().empty()) ::_exit(2);
        Send(reports[1], &kOpened, sizeof kOpened);
        for (int g = store.GetInt("generation") + 1;; ++g) {
          WriteGeneration(store, g);
          store.Flush();
          if (g % 3 == 0 && store.WaitForWrites()) Send(reports[1], &g, sizeof g);
        }
      });
      ::close(reports[1]);
      ASSERT_EQ(::read(reports[0], &confirmed, sizeof confirmed), sizeof confirmed) << "the child could not open";
      std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
    }
    for (int g; ::read(reports[0], &g, sizeof g) == sizeof g;) confirmed = g;
    ::close(reports[0]);
    ++kills;

    int g = ExpectWholeGeneration(*OpenStore());
    ASSERT_FALSE(HasFailure()) << "after kill " << kills;
    ASSERT_GE(g, confirmed) << "a confirmed save was lost";
    ASSERT_GE(g, lastSeen);
    killsAfterASave += g > lastSeen;
    lastSeen = g;
  }
  EXPECT_GE(killsAfterASave, kKillsAfterASave) << "the child hardly saved anything, so the kills proved little";
  EXPECT_THAT(SetAsideFiles(folder_), ::testing::IsEmpty());
  EXPECT_THAT(warnings_, ::testing::IsEmpty());
}

struct Damage {
  const char* name;
  std::string (*damage)(const std::string& whole);
  bool previousToo;
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

class DamagedFileTest : public PreferenceStoreTest, public ::testing::WithParamInterface<Damage> {};

// Two saves leave a current copy (hands 2) and the previous one (hands 1); the current one is then
// damaged. It must be renamed aside untouched and the previous one read, with one log line.
TEST_P(DamagedFileTest, IsSetAsideAndTheLastGoodCopyRead) {
  {
    auto store = OpenStore();
    store->SetInt("hands", 1);
    store->Flush();
    EXPECT_TRUE(store->WaitForWrites());
    store->SetInt("hands", 2);
  }
  std::vector<std::string> damaged;
  for (const char* name : {"preferences.json", "preferences.previous.json"}) {
    if (damaged.size() == 1 && !GetParam().previousToo) break;
    damaged.push_back(GetParam().damage(ReadFile(folder_ / name)));
    WriteFile(folder_ / name, damaged.back());
  }
  {
    auto store = OpenStore();
    EXPECT_EQ(store->GetInt("hands", -1), GetParam().previousToo ? -1 : 1);
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_THAT(warnings_[0], HasSubstr("set it aside"));
    store->SetInt("hands", 3);
  }
  std::vector<fs::path> aside = SetAsideFiles(folder_);
  ASSERT_EQ(aside.size(), damaged.size());
  std::vector<std::string> asideBytes;
  for (const auto& path : aside) asideBytes.push_back(ReadFile(path));
  EXPECT_THAT(asideBytes, ::testing::UnorderedElementsAreArray(damaged));
  EXPECT_EQ(OpenStore()->GetInt("hands"), 3);
}

INSTANTIATE_TEST_SUITE_P(
    PreferenceStore, DamagedFileTest,
    ::testing::Values(
        Damage{"Truncated", [](const std::string& whole) { return whole.substr(0, whole.size() / 2); }, false},
        Damage{"Empty", [](const std::string&) { return std::string(); }, false},
        Damage{"Garbage", [](const std::string&) { return std::string("\x89PNG\r\n\x1a\n\0\0\xff garbage", 18); },
               false},
        Damage{"WrongType",
               [](const std::string&) { return std::string(R"({"format": 1, "ints": {"hands": "two"}})"); }, false},
        Damage{"NewerFormat", [](const std::string&) { return std::string(R"({"format": 2})"); }, false},
        Damage{"BothCopies", [](const std::string& whole) { return whole.substr(0, whole.size() - 3); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The disk fills up between two saves. The failed save is reported once, the file on disk stays
// as it was, memory keeps the new values, and a later save goes through once there is room.
TEST_F(PreferenceStoreTest, AFullDiskIsReportedAndLosesNothing) {
  ScopedTmpfs disk(root_ / "disk", "size=64k");
  if (!disk.Mounted()) GTEST_SKIP() << disk.Why();
  const fs::path folder = root_ / "disk" / "data";
  const fs::path filler = root_ / "disk" / "filler";
  auto writeBig = [](PreferenceStore& store) {
    store.SetString("bankroll", "1499.50");
    for (int i = 0; i < 200; ++i) store.SetString("history " + std::to_string(i), std::string(100, 'h'));
  };
  auto fillDisk = [&] {
    std::ofstream fill(filler, std::ios::binary | std::ios::app);
    std::string block(4096, 'f');
    while (fill.write(block.data(), static_cast<std::streamsize>(block.size())) && fill.flush()) {
    }
  };
  {
    auto store = OpenStore(folder);
    store->SetString("bankroll", "1500.00");
    store->Flush();
    ASSERT_TRUE(store->WaitForWrites());
    std::string saved = ReadFile(folder / "preferences.json");
    fillDisk();
    writeBig(*store);
    store->Flush();
    EXPECT_FALSE(store->WaitForWrites());
    EXPECT_THAT(store->LastError(), HasSubstr(folder.string()));
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_THAT(warnings_[0], HasSubstr(store->LastError()));
    store->Flush();  // retries, and fails again without a second warning
    EXPECT_FALSE(store->WaitForWrites());
    EXPECT_EQ(warnings_.size(), 1u);
    EXPECT_EQ(store->GetString("bankroll"), "1499.50");
    EXPECT_EQ(store->GetString("history 199"), std::string(100, 'h'));
    EXPECT_TRUE(ReadFile(folder / "preferences.json") == saved) << "the saved file changed";
  }
  fillDisk();  // the closed store's lock left a little room
  {
    PreferenceStore store(folder, log_);
    EXPECT_EQ(store.Open(), "cannot write to " + folder.string() + ": the disk is full");
    fs::resize_file(filler, fs::file_size(filler) - 8192);  // room for the lock, not for the history
    ASSERT_EQ(store.Open(), "");
    EXPECT_EQ(store.GetString("bankroll"), "1500.00");
    EXPECT_FALSE(store.HasKey("history 0"));
    writeBig(store);
    store.Flush();
    EXPECT_FALSE(store.WaitForWrites());
    fs::remove(filler);
    store.Flush();  // nothing new to save, but the failed save is tried again
    EXPECT_TRUE(store.WaitForWrites());
    EXPECT_EQ(store.LastError(), "");
  }
  EXPECT_EQ(OpenStore(folder)->GetString("history 199"), std::string(100, 'h'));
}

TEST_F(PreferenceStoreTest, ASecondStoreOnOneFolderIsRefused) {
  const std::string refusal = "another copy of Baize is using " + folder_.string();
  {
    auto first = OpenStore();
    first->SetInt("hands", 1);
    PreferenceStore second(folder_, log_);
    EXPECT_EQ(second.Open(), refusal);
    second.SetInt("hands", 2);  // stays in the refused store's memory
    second.Flush();
  }
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  Child other([&] {
    PreferenceStore store(folder_, log_);
    char opened = store.Open().empty() ? 'y' : 'n';
    Send(ready[1], &opened, 1);
    for (;;) ::pause();  // holding the store open
  });
  char opened = 0;
  ASSERT_EQ(::read(ready[0], &opened, 1), 1);
  ::close(ready[0]);
  ::close(ready[1]);
  ASSERT_EQ(opened, 'y');
  PreferenceStore store(folder_, log_);
  EXPECT_EQ(store.Open(), refusal);
  other.Kill();  // a copy that dies leaves its lock behind, which must not block the next start
  EXPECT_EQ(store.Open(), "");
  EXPECT_EQ(store.GetInt("hands"), 1);
}

TEST_F(PreferenceStoreTest, ALockLeftEmptyByACrashDoesNotBlockTheNextStart) {
  fs::create_directories(folder_);
  WriteFile(folder_ / "preferences.lock", "");  // killed after creating the lock, before filling it in
  EXPECT_EQ(PreferenceStore(folder_, log_).Open(), "");
}

TEST_F(PreferenceStoreTest, AnUnusableFolderIsRefusedWithOneLine) {
  WriteFile(root_ / "file", "a file where a folder should be");
  PreferenceStore store(root_ / "file" / "data", log_);
  std::string error = store.Open();
  EXPECT_THAT(error, HasSubstr((root_ / "file" / "data").string()));
  EXPECT_EQ(error.find('\n'), std::string::npos);
}

TEST_F(PreferenceStoreTest, AReadOnlyFolderIsRefusedWithOneLine) {
  ScopedTmpfs disk(root_ / "disk", "size=64k", MS_RDONLY);
  if (!disk.Mounted()) GTEST_SKIP() << disk.Why();
  PreferenceStore store(root_ / "disk", log_);
  EXPECT_EQ(store.Open(), "cannot write to " + (root_ / "disk").string());
}

}  // namespace
}  // namespace baize::engine
