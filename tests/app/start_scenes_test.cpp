// The two start scenes: the collection opens its first table, or the menu until that table is
// in the build; an edition marks the run before any table exists and opens its one table.
#include <gtest/gtest.h>

#include "app/app_scenes.h"
#include "app/change_game_panel_controller.h"
#include "app/entry_scene.h"
#include "app/game_menu_scene.h"
#include "shell/game_identity.h"
#include "tests/support/fake_online.h"
#include "tests/support/qt_stage.h"
#include "tests/support/stand_ins.h"

namespace baize::app {
namespace {

using enum GameType;

struct Launch {
  testing::QtStage stage{{}, false, BAIZE_SOURCE_ASSETS};
  testing::FakeOnline online{stage.World()};

  // Without an edition StartScene gets a null game and the collection starts.
  explicit Launch(const std::vector<GameType>& games, std::optional<GameType> edition = std::nullopt) {
    const std::vector<GameEntry> tables = testing::StandIns(games);
    // The scenes are registered before the load below, which finds its scene by name.
    RegisterAppScenes(stage.World(), tables);
    stage.World().Scenes().Load(StartScene(stage.World(), edition ? FindGame(*edition) : nullptr));
  }
  const std::string& Scene() { return stage.World().Scenes().CurrentName(); }
  // About `seconds` of frames.
  void Play(double seconds) { stage.Frames(static_cast<int>(seconds * 60 + 0.5) + 1); }
};

TEST(CollectionStart, WaitsATenthOfASecondThenOpensTheFirstTable) {
  // Jubilee Draw is listed second and still opens: the first table does not depend on the order
  // given.
  Launch run({BLACKJACK, JUBILEE_DRAW});
  // Play rounds to frames and adds one: 0.08 seconds is 4.8, so 5 and 1 make 6 frames. The 0.05
  // below adds 4, which carries it past the wait.
  run.Play(0.08);
  EXPECT_EQ(run.Scene(), kEntryScene);
  run.Play(0.05);
  EXPECT_EQ(run.Scene(), "JubileeDraw");
  EXPECT_TRUE(Utility::IsAllInOneApp());
  EXPECT_EQ(run.stage.World().GetLog().WarningCount(), 0U) << run.stage.World().GetLog().LastWarning();
}

TEST(CollectionStart, OpensTheMenuWhileTheFirstTableIsNotInTheBuild) {
  for (bool anyTable : {true, false}) {
    // Blackjack alone is not the first table, so the menu opens in both passes; they differ in
    // whether it has a table to list.
    Launch run(anyTable ? std::vector<GameType>{BLACKJACK} : std::vector<GameType>{});
    run.Play(0.2);
    ASSERT_EQ(run.Scene(), kGameMenuScene);
    ChangeGamePanelController* menu = ChangeGamePanelController::Instance();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->View().ActiveSelf()) << "the menu scene opens on the menu";
    EXPECT_EQ(menu->View().Require("empty").ActiveSelf(), !anyTable) << "a tidy word, not an empty grid";
  }
}

TEST(EditionStart, MarksTheRunThenChoosesItsAdsThenOpensItsTable) {
  const std::pair<GameType, const char*> cases[] = {{SPANISH21, "Spanish21"},
                                                    {HIGH_LOW, "HiLo"},
                                                    {CARIBEAN_POKER, "StudPoker"},
                                                    {BAN_LUCK, "BanLuck"},
                                                    {OMAHA_POKER, "OmahaPoker"}};
  for (const auto& [game, scene] : cases) {
    // Blackjack is in the build as well, so opening the right scene shows that the edition chose
    // it.
    Launch run({BLACKJACK, game}, game);
    run.Play(0.02);
    EXPECT_FALSE(Utility::IsAllInOneApp()) << "before any table exists";
    // This makes 18 frames in all, with the start scene still up and no ads chosen; the 5 frames
    // of the next Play bring both the ads and the table.
    run.Play(0.25);
    EXPECT_EQ(run.Scene(), kEntrySceneIsolate);
    EXPECT_TRUE(run.online.adsIds.empty());
    run.Play(0.06);
    EXPECT_EQ(run.online.adsIds, std::vector<GameType>{game});
    // The scene noted at the moment of choosing proves the order: the ads were chosen before the
    // table replaced the start scene.
    EXPECT_EQ(run.online.adsChosenIn, std::vector<std::string>{kEntrySceneIsolate});
    EXPECT_EQ(run.Scene(), scene);
    EXPECT_EQ(EntrySceneIsolate::Instance(), nullptr) << "its scene is gone";
    EXPECT_FALSE(Utility::IsAllInOneApp()) << "and stays an edition";
  }
}

}  // namespace
}  // namespace baize::app
