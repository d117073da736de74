// The change logs and the new-game notice: nothing during the run after installing, then once a
// version; the cloud's game name shown as it stands.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "app/isolate_change_log.h"
#include "engine/rich_text.h"
#include "shell/game_setting.h"
#include "shell/player_pref_key.h"
#include "tests/support/fake_online.h"
#include "tests/support/qt_stage.h"
#include "tests/support/stand_ins.h"
#include "tools/drive/driver.h"

namespace baize::app {
namespace {

using enum GameType;

// Gives each test a data folder of its own and runs the app on it several times over, so that what
// one run stores is what the next one finds.
class ChangeLog : public ::testing::Test {
 protected:
  ChangeLog() {
    std::random_device device;
    // The random suffix keeps tests running side by side out of each other's folders.
    data_ = std::filesystem::temp_directory_path() / ("baize-changelog-" + std::to_string(device()));
  }
  ~ChangeLog() override {
    std::error_code ignored;
    // The overload with an error code reports a failed removal instead of throwing, since an
    // exception leaving a destructor would end the whole test program.
    std::filesystem::remove_all(data_, ignored);
  }
  // One run of the app on the same data folder, ended when the next begins.
  drive::Driver& NewRun(const std::vector<GameType>& games) {
    testing::EnsureQtApp();
    // The old run ends before the new one is built; assigning over it would have both alive on one
    // folder for a while. A driver reference from an earlier call is dead from here on.
    driver_.reset();
    drive::DriverOptions options = testing::StandInDriverOptions(games);
    options.dataDir = data_;
    driver_ = std::make_unique<drive::Driver>(options);
    EXPECT_EQ(driver_->StartError(), "");
    return *driver_;
  }
  // Answers -1 for a key never stored, which tells it apart from a stored 0.
  int Stored(std::string_view key) { return driver_->GetWorld().Prefs().GetInt(key, -1); }

  std::filesystem::path data_;
  std::unique_ptr<drive::Driver> driver_;
};

TEST_F(ChangeLog, TheCollectionsShowsFromTheSecondRunOnOncePerVersion) {
  drive::Driver& first = NewRun({BLACKJACK});
  EXPECT_EQ(first.Execute("wait 1"), "ok");
  EXPECT_EQ(first.Execute("buttons"), "ok BlackJack rate contact") << "the run after installing shows none";
  EXPECT_EQ(Stored(PlayerPrefKey::FirstTimeUpdateGame), 0);
  EXPECT_EQ(first.Execute("open BlackJack"), "ok");
  EXPECT_EQ(first.Execute("wait 1"), "ok");
  EXPECT_EQ(first.Execute("buttons"), "ok menu jackpot slotMachine speed stats help settings")
      << "nor at that run's next table";
  // No version is stored by the first run, which leaves the log due at the second.
  EXPECT_EQ(Stored(PlayerPrefKey::AppVersionCode), -1);

  drive::Driver& second = NewRun({BLACKJACK});
  EXPECT_EQ(second.Execute("wait 1"), "ok");
  EXPECT_EQ(second.Execute("buttons"), "ok ok") << "the log, over the menu, with OK as its one way out";
  // The version is already stored while the log is still up, before OK is tapped.
  EXPECT_EQ(Stored(PlayerPrefKey::AppVersionCode), GameSetting::currentAppVersionCode);
  EXPECT_EQ(second.Execute("tap ok"), "ok");
  EXPECT_EQ(second.Execute("wait 1"), "ok");
  EXPECT_EQ(second.Execute("buttons"), "ok BlackJack rate contact");

  drive::Driver& third = NewRun({BLACKJACK});
  EXPECT_EQ(third.Execute("wait 1"), "ok");
  EXPECT_EQ(third.Execute("buttons"), "ok BlackJack rate contact") << "once for this version";
}

TEST_F(ChangeLog, OffersTheNewestGameOnlyWhereItsTableIsAndOpensItEvenOverItself) {
  // Uses up the run after installing, which shows no log.
  NewRun({BLACKJACK}).Execute("wait 1");
  drive::Driver& without = NewRun({BLACKJACK});
  EXPECT_EQ(without.Execute("wait 1"), "ok");
  EXPECT_EQ(without.Execute("buttons"), "ok ok");
  EXPECT_EQ(driver_->GetWorld().LayerRoot(engine::Layer::TopUi).Find("ok")->Property("gold"), engine::Value(true));
  // Looks the node up through the current driver at each call, because every run has its own world
  // and a kept pointer would not outlast it.
  const auto newestLine = [this] { return driver_->GetWorld().LayerRoot(engine::Layer::TopUi).Find("newestEntry"); };
  ASSERT_NE(newestLine(), nullptr);
  EXPECT_FALSE(newestLine()->ActiveInHierarchy()) << "the log tells of no game that is not here";

  driver_.reset();  // a running app still writes to its folder
  // An empty folder makes the next run a first one again; with the version stored above, the log
  // would not come back.
  std::filesystem::remove_all(data_);
  NewRun({POKER_WAR}).Execute("wait 1");
  drive::Driver& with = NewRun({POKER_WAR});
  testing::FakeOnline online(with.GetWorld());
  ASSERT_EQ(with.Execute("open PokerWar"), "ok");
  EXPECT_EQ(with.Execute("wait 1"), "ok");
  EXPECT_EQ(with.Execute("buttons"), "ok ok checkout");
  ASSERT_NE(newestLine(), nullptr);
  EXPECT_TRUE(newestLine()->ActiveInHierarchy());
  EXPECT_EQ(with.Execute("tap checkout"), "ok");
  EXPECT_EQ(with.Execute("wait 1"), "ok");
  // The second entry is the proof that the table was opened anew: the scene's name alone would be
  // PokerWar even if the tap had done nothing.
  EXPECT_EQ(online.openedFrom, (std::vector<std::string>{"Entry", "PokerWar"}))
      << "the check-out left Poker War for a new one";
  EXPECT_EQ(with.GetWorld().Scenes().CurrentName(), "PokerWar");
}

TEST(NewGameNotice, ShowsTheCloudsNameAsItStandsInsideTheFixedTags) {
  // The name carries markup of its own, which has to come out as plain characters and not as
  // styling.
  const std::string name = "<color=red>Sic</color> & <b>Bo</b><size=9>";
  std::string shown;
  for (const engine::TextRun& run : engine::ParseRichText(IsolateChangeLog::NoticeText(name))) {
    shown += run.text;
    if (run.text.find("Sic") != std::string::npos) {
      // The name must arrive as one run with its line breaks. Were its tags obeyed, it would be
      // split or stripped and this comparison would fail.
      EXPECT_EQ(run.text, "\n" + name + "\n");
      EXPECT_TRUE(run.bold);
      EXPECT_EQ(run.size, 55);
      EXPECT_EQ(run.color, engine::Color::Parse("#ffa500ff"));
    }
  }
  // Checks the whole text as well, since the checks in the loop are skipped when no run contains
  // the name.
  EXPECT_EQ(shown, "We've just release a new casino game:\n" + name + "\nPlease be sure to check it out");
}

}  // namespace
}  // namespace baize::app
