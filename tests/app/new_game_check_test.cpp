// A single-game edition's list of the maker's other games and its new-game notice: what the cloud
// fails to answer changes nothing kept, the three-day stamp follows only a read of the list's
// version, and a notice needs a whole item.
#include <gtest/gtest.h>

#include "app/change_game_panel_isolate.h"
#include "engine/world.h"
#include "shell/game_identity.h"
#include "shell/player_pref_key.h"
#include "tests/support/fake_online.h"
#include "tests/support/qt_stage.h"
#include "tests/support/stand_ins.h"
#include "tools/drive/driver.h"

namespace baize::app {
namespace {

using enum GameType;
namespace Key = PlayerPrefKey;

// A day in the clock's own ticks, so an age can be subtracted straight from Now().
constexpr int64_t kDay = 86'400LL * engine::AppClock::kTicksPerSecond;
const std::string kVersion = "Config/IsolateNewGame/IsolateNewGameVersion";
const std::string kCurrent = "Config/IsolateNewGame/IsolateCurrentNewGame";

// `id` is the item's place in the cloud's list, not the "id" field inside it: Poker War carries 31
// but is kept under 3.
std::string ItemKey(int id, std::string_view field) {
  return std::string(Key::IsolateNewGameItemInfo) + std::to_string(id) + std::string(field);
}

// A whole item. The avatar address may be empty and the item is still kept; tests break one by
// erasing a field.
std::map<std::string, AnyValue> Item(const std::string& name, int64_t id) {
  return {{"name", name}, {"id", id}, {"storeUrl", "https://store/" + name}, {"avatarUrl", std::string()}};
}

// Start comes first, since the other helpers reach through `driver`. Tests put stored keys and
// cloud answers in place between Start and Play, so that the table finds them when it opens.
class Edition : public ::testing::Test {
 protected:
  // An edition (Three Card Poker unless told), started but not yet at its table.
  void Start(GameType game = THREE_CARD_POKER) {
    testing::EnsureQtApp();
    const std::string edition = GameId(testing::StandIns({game}).at(0));
    driver = std::make_unique<drive::Driver>(testing::StandInDriverOptions({game}, edition));
    ASSERT_EQ(driver->StartError(), "");
    online = std::make_unique<testing::FakeOnline>(World());
  }
  engine::World& World() const { return driver->GetWorld(); }
  engine::PreferenceStore& Prefs() const { return World().Prefs(); }
  int64_t Now() const { return World().Calendar().Ticks(); }
  // A player who has run the edition before, holding items 0 to `last`, renewed `age` ago.
  void Keep(int last, int64_t age) {
    // Zero says the first run is over; a missing key counts as a first run.
    Prefs().SetInt(Key::FirstTimeUpdateGame, 0);
    // The version is also the highest item index, so 2 means three items: 0, 1 and 2.
    Prefs().SetInt(Key::IsolateNewGameVersionLocal, last);
    // Remembered exactly, so a test can tell an untouched stamp from a renewed one.
    stamp = Now() - age;
    Prefs().SetString(Key::IsolateLastTimeCheckNewGame, std::to_string(stamp));
    for (int i = 0; i <= last; ++i) {
      Prefs().SetString(ItemKey(i, Key::IsolateNewGameItemInfoName), "Game " + std::to_string(i));
      Prefs().SetString(ItemKey(i, Key::IsolateNewGameItemInfoGameStoreUrl), "https://store/" + std::to_string(i));
    }
  }
  void Play(double seconds) { ASSERT_EQ(driver->Execute("wait " + std::to_string(seconds)), "ok"); }
  int64_t Stamp() const { return std::stoll(Prefs().GetString(Key::IsolateLastTimeCheckNewGame, "0")); }
  // -1 tells a version never stored from a stored version 0.
  int Local() const { return Prefs().GetInt(Key::IsolateNewGameVersionLocal, -1); }
  // Goes through the panel's instance, so call it after Play has brought the table up.
  size_t Listed() const { return ChangeGamePanelIsolate::Instance()->ListGameIcon().size(); }

  std::unique_ptr<drive::Driver> driver;
  // Declared after `driver`, so at the end of a test it is destroyed first, while the world it was
  // built on still stands.
  std::unique_ptr<testing::FakeOnline> online;
  int64_t stamp = 0;
};

TEST_F(Edition, AFailedVersionReadKeepsTheListAndItsStamp) {
  Start();
  // Four days is past the three-day limit, so a check is due; no version was given to the fake
  // cloud, so that read goes unanswered.
  Keep(2, 4 * kDay);
  Play(3);
  // Exactly one read: the failure is not retried within these three seconds.
  EXPECT_EQ(online->ReadsOf(kVersion), 1);
  EXPECT_EQ(Local(), 2);
  EXPECT_EQ(Stamp(), stamp) << "the next start asks again";
  EXPECT_EQ(Listed(), 3U);
}

TEST_F(Edition, TheStampFollowsOnlyAReadOfTheVersion) {
  // One day and four days fall on either side of the three-day limit; the cloud's answers are the
  // same both times.
  for (const bool due : {false, true}) {
    Start();
    Keep(2, (due ? 4 : 1) * kDay);
    online->Set(kVersion, int64_t{3});
    online->SetFields("Config/IsolateNewGame/2", Item("Game 2", 2));
    online->SetFields("Config/IsolateNewGame/3", Item("Poker War", 31));
    Play(3);
    EXPECT_EQ(online->ReadsOf(kVersion), due ? 1 : 0);
    EXPECT_EQ(Local(), due ? 3 : 2);
    // Stored under index 3, the new version, and empty when no check was due.
    EXPECT_EQ(Prefs().GetString(ItemKey(3, Key::IsolateNewGameItemInfoName)), due ? "Poker War" : "");
    if (due) {
      EXPECT_GT(Stamp(), stamp);
    } else {
      EXPECT_EQ(Stamp(), stamp) << "a table start alone renews nothing";
    }
    EXPECT_EQ(Listed(), due ? 4U : 3U);
  }
}

TEST_F(Edition, ABrokenItemIsNeverKept) {
  Start();
  Keep(2, 4 * kDay);
  // The cloud offers items up to 4, but 4 lacks its store address. The local version must stop at
  // 3, the last whole item, which leaves 0 to 3 in the list.
  online->Set(kVersion, int64_t{4});
  online->SetFields("Config/IsolateNewGame/2", Item("Game 2", 2));
  online->SetFields("Config/IsolateNewGame/3", Item("Red Dog", 21));
  auto broken = Item("Horse Race", 12);
  broken.erase("storeUrl");
  online->SetFields("Config/IsolateNewGame/4", broken);
  Play(3);
  EXPECT_EQ(Local(), 3) << "held whole up to the item before";
  EXPECT_FALSE(Prefs().HasKey(ItemKey(4, Key::IsolateNewGameItemInfoName)));
  EXPECT_EQ(Listed(), 4U);
}

// Keep is not called, so nothing is stored and the first-install path runs. The two waits, 30 and
// then 32 seconds, fall on either side of the minute.
TEST_F(Edition, AFirstInstallWaitsAMinuteBeforeItDownloads) {
  Start();
  online->Set(kVersion, int64_t{2});
  for (int i = 0; i <= 2; ++i) {
    // The three items share the id 1 and are still listed separately, because the index tells them
    // apart.
    online->SetFields("Config/IsolateNewGame/" + std::to_string(i), Item("G" + std::to_string(i), 1));
  }
  Play(30);
  EXPECT_FALSE(Prefs().HasKey(ItemKey(0, Key::IsolateNewGameItemInfoName)));
  Play(32);
  EXPECT_EQ(Local(), 2);
  EXPECT_EQ(Listed(), 3U);
}

// The last row meets every condition and is announced; each row before it spoils one of them. The
// edition's own game is the odd one: it is not announced, yet its index is stored.
TEST_F(Edition, ANewGameIsAnnouncedOnlyFromAWholeAnswerAfterTheFirstRun) {
  struct Case {
    const char* what;
    bool firstRun;
    bool newConfig;
    bool currentRead;
    int64_t itemId;  // 0: the item has no name
    bool announced;
    // The index the cloud names as current, 5 here, not the item's id; 0 is what the read gives
    // when nothing was stored.
    int storedIndex;
  };
  const Case cases[] = {
      {"the first run", true, true, true, 31, false, 0},
      {"no new configuration", false, false, true, 31, false, 0},
      {"no answer for the current game", false, true, false, 31, false, 0},
      {"an item without a name", false, true, true, 0, false, 0},
      {"this edition's own game", false, true, true, 9, false, 5},
      {"another game", false, true, true, 31, true, 5},
  };
  for (const Case& c : cases) {
    Start();
    if (!c.firstRun) Prefs().SetInt(Key::FirstTimeUpdateGame, 0);
    // The table's configuration check finds it new unless the cloud holds the stored version.
    if (!c.newConfig) online->Set("Config/ConfigVersion", int64_t{1});
    if (c.currentRead) online->Set(kCurrent, int64_t{5});
    auto item = Item("Poker War", c.itemId);
    if (c.itemId == 0) item.erase("name");
    online->SetFields("Config/IsolateNewGame/5", item);
    Play(2);
    // The notice counts as shown when its panel exists in the top layer at all.
    const bool shown = World().LayerRoot(engine::Layer::TopUi).Find("IsolateChangeLogPanel") != nullptr;
    EXPECT_EQ(shown, c.announced) << c.what;
    EXPECT_EQ(Prefs().GetInt(Key::IsolateNewGameItemID), c.storedIndex) << c.what;
    // The default of 1 makes a missing key fail, so in the first-run row the app itself must have
    // written the 0.
    EXPECT_EQ(Prefs().GetInt(Key::FirstTimeUpdateGame, 1), 0) << c.what;
  }
}

// The expected version is 1: a missing or 0 entry lets the log show and is then raised to 1, while
// a stored 1 keeps it shut. Blackjack and Sic Bo show nothing and must leave their key unwritten.
TEST_F(Edition, ItsOwnChangeLogShowsFiveSecondsInOncePerVersionOfItsGame) {
  struct Case {
    GameType game;
    int stored;  // -1: never shown
    bool shows;
  };
  const Case cases[] = {{THREE_CARD_POKER, -1, true},
                        {MIS_STUD, 0, true},
                        {THREE_CARD_POKER, 1, false},
                        {BLACKJACK, -1, false},
                        {SICBO, -1, false}};
  for (const Case& c : cases) {
    Start(c.game);
    // The key begins with the game's name, so each game keeps its own shown version.
    const std::string key = std::string(Utility::GetGameNameFromGameType(c.game)) + std::string(Key::AppVersionCode);
    if (c.stored >= 0) Prefs().SetInt(key, c.stored);
    Play(0.5);  // at the table
    // Required for every case, even those that show nothing: the node is there and merely
    // inactive.
    engine::Node& view = World().LayerRoot(engine::Layer::TopUi).Require("changeLogIsolate").Require("view");
    // 0.5 and 4.3 make 4.8 seconds, just short of five; the next second passes it.
    Play(4.3);
    EXPECT_FALSE(view.ActiveSelf()) << "not before five seconds at the table: " << static_cast<int>(c.game);
    Play(1);
    EXPECT_EQ(view.ActiveSelf(), c.shows) << static_cast<int>(c.game);
    EXPECT_EQ(Prefs().GetInt(key, -1), c.shows ? 1 : c.stored) << static_cast<int>(c.game);
  }
}

// Counts the pages it is asked to fill.
struct CountingStatPage final : StatPage {
  // Kept in order with repeats, so comparing the whole list also catches a page filled twice.
  std::vector<GameType> filled;
  void Fill(engine::Node& /*page*/, GameType game) override { filled.push_back(game); }
};

TEST_F(Edition, OpeningTheMenuFillsTheStatisticsPageOnlyOfGamesThatHaveOne) {
  const std::pair<GameType, bool> cases[] = {{THREE_CARD_POKER, true}, {POKER_Bo, true}, {OMAHA_POKER, true},
                                             {SICBO, false},           {RED_DOG, false}, {WAR, false}};
  for (const auto& [game, hasPage] : cases) {
    Start(game);
    CountingStatPage page;
    // The panel holds a pointer to this local page, so it is cleared at the end of the pass,
    // before the page goes out of scope.
    ChangeGamePanelIsolate::SetStatPage(&page);
    Play(1);
    ASSERT_EQ(driver->Execute("tap menu"), "ok") << static_cast<int>(game);
    EXPECT_EQ(page.filled, hasPage ? std::vector<GameType>{game} : std::vector<GameType>{}) << static_cast<int>(game);
    ChangeGamePanelIsolate::SetStatPage(nullptr);
  }
}

}  // namespace
}  // namespace baize::app
