/*
 * Checks that each scene loader reports the scene being left and then asks for the right new one.
 * The report is made within the call, whereas the scene changes on the following frame, so the
 * tests run a frame between loading and looking. The scenes are registered with empty builders,
 * since only their names matter here.
 */
#include "shell/my_scene_manager.h"

#include <gtest/gtest.h>

#include "shell/game_identity.h"
#include "tests/support/fake_online.h"
#include "tests/support/test_world.h"

namespace baize {
namespace {

using enum GameType;

class SceneSwitch : public ::testing::Test {
 protected:
  // Every table's scene has to be registered before a loader runs, because a load of an unknown
  // scene is refused. The single frame at the end completes the first load, so each test begins in
  // Start.
  void SetUp() override {
    world->Scenes().Register("Start", [](engine::Node&) {});
    for (const GameInfo& game : Utility::TableGames())
      world->Scenes().Register(std::string(game.scene), [](engine::Node&) {});
    world->Scenes().Load("Start");
    world.Frames(1);
  }
  // Must be declared before the fake service, which is built from it and is destroyed first.
  testing::TestWorld world;
  testing::FakeOnline online{*world};
};

TEST_F(SceneSwitch, LogsTheGameBeingLeftThenReplacesTheSceneOnTheNextFrame) {
  MySceneManager::LoadBlackjack(false);
  // Checked before any frame has run: the entry holds the name of the old scene, which could no
  // longer be read after the switch.
  EXPECT_EQ(online.openedFrom, std::vector<std::string>{"Start"});
  EXPECT_EQ(MySceneManager::GetCurrentSceneName(), "Start") << "the load is the platform's, a frame later";
  world.Frames(1);
  EXPECT_EQ(MySceneManager::GetCurrentSceneName(), "BlackJack");
}

// Uses its own world and not the fixture, which registers every table and so could not lack one.
TEST(SceneSwitchTo, ASceneTheBuildLacksLeavesTheTableAsItIs) {
  testing::TestWorld world;
  world->Scenes().Register("BlackJack", [](engine::Node&) {});
  world->Scenes().Load("BlackJack");
  world.Frames(1);
  testing::FakeOnline online(*world);
  MySceneManager::LoadSicbo(false);
  // Far more than the one frame a load takes, so a late switch would be noticed.
  world.Frames(60);
  EXPECT_EQ(MySceneManager::GetCurrentSceneName(), "BlackJack");
  EXPECT_TRUE(online.openedFrom.empty()) << "no switch, so nothing to log";
  EXPECT_EQ(world->GetLog().WarningCount(), 1U);
}

TEST_F(SceneSwitch, EveryLoaderOpensItsGamesScene) {
  struct Case {
    // A plain function pointer is enough because none of the lambdas captures anything.
    void (*load)();
    const char* scene;
  };
  const Case cases[] = {
      {[] { MySceneManager::LoadJubileeDraw(true); }, "JubileeDraw"},
      {[] { MySceneManager::LoadStudPoker(false); }, "StudPoker"},
      {[] { MySceneManager::LoadBlackjack(false); }, "BlackJack"},
      {[] { MySceneManager::LoadBanluck(false); }, "BanLuck"},
      {[] { MySceneManager::LoadStud5(false); }, "Stud5"},
      {[] { MySceneManager::LoadTexasHoldem(false); }, "TexasHoldem"},
      {[] { MySceneManager::LoadSicbo(false); }, "Sicbo"},
      {[] { MySceneManager::LoadBaccarat(false); }, "Baccarat"},
      {[] { MySceneManager::LoadLetItRide(false); }, "LetItRide"},
      {[] { MySceneManager::LoadMisStud(false); }, "MisStud"},
      {[] { MySceneManager::LoadMHighLow(false); }, "HiLo"},
      {[] { MySceneManager::LoadSpanish21(false); }, "Spanish21"},
      {[] { MySceneManager::LoadThreeCardPoker(false); }, "ThreeCardPoker"},
      {[] { MySceneManager::LoadHorseRace(); }, "HorseRace"},
      {[] { MySceneManager::LoadVideoPoker(); }, "VideoPoker"},
      {[] { MySceneManager::LoadUltimateTexasHoldem(); }, "UltimateTexasHoldem"},
      {[] { MySceneManager::LoadSceneFromGameType(POKER_WAR); }, "PokerWar"},
      {[] { MySceneManager::LoadSceneFromGameType(PAI_GOW_POKER); }, "PaiGow"},
      // Types without a table of their own fall back, as the identity table says.
      {[] { MySceneManager::LoadSceneFromGameType(BOSTON_5); }, "TexasHoldem"},
      {[] { MySceneManager::LoadSceneFromGameType(static_cast<GameType>(33)); }, "TexasHoldem"},
  };
  for (const Case& c : cases) {
    // Going back to Start first keeps rows independent. The last two both expect TexasHoldem, so
    // without this a loader that did nothing would pass on the scene left by the row before.
    world->Scenes().Load("Start");
    world.Frames(1);
    c.load();
    world.Frames(1);
    EXPECT_EQ(MySceneManager::GetCurrentSceneName(), c.scene);
  }
  // One entry for each row: returning to Start goes straight to the scene store and adds none.
  EXPECT_EQ(online.openedFrom.size(), std::size(cases));
}

}  // namespace
}  // namespace baize
