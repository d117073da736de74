/*
 * Checks the table that ties each game type to its scene, its names and its stored or sent keys,
 * and what is derived from it. The current game is read from the scene that is open, so most tests
 * first open a scene through a small helper and then ask. Types and scenes that match no game have
 * fallbacks, which differ: a type falls back to one game, a scene to another.
 */
#include "shell/game_identity.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/node.h"
#include "shell/app_links.h"
#include "shell/build_flavour.h"
#include "shell/game_setting.h"
#include "tests/support/test_world.h"

namespace baize::Utility {
namespace {

// The scene is registered with a builder that adds nothing, as only its name matters here. The
// frame afterwards lets the load take effect.
void Open(testing::TestWorld& world, const std::string& scene) {
  world->Scenes().Register(scene, [](engine::Node&) {});
  world->Scenes().Load(scene);
  world.Frames(1);
}

TEST(GameIdentity, EveryTableTypeMapsToItsOwnSceneAndBack) {
  testing::TestWorld world;
  int tables = 0;
  // 0 to 32 are 33 values; less the three skipped below, 30 tables remain, the number checked at
  // the end. A type added without its row in the table shows up here.
  for (int value = 0; value <= 32; ++value) {
    const auto type = static_cast<GameType>(value);
    if (type == GameType::ALL_IN_ONE || type == GameType::BOSTON_5 || type == GameType::ALL_IN_ONE_2) continue;
    ++tables;
    const std::string_view scene = GetGameSceneNameFromGameType(type);
    EXPECT_EQ(GetGameTypeFromSceneName(scene), type) << value << " " << scene;
    Open(world, std::string(scene));
    EXPECT_EQ(GetCurrentGameType(), type) << scene;
  }
  EXPECT_EQ(tables, 30);
  EXPECT_EQ(TableGames().size(), 30U);
  EXPECT_EQ(GetGameSceneNameFromGameType(GameType::PAI_GOW_POKER), "PaiGow");
}

// Two games sharing a name would share stored keys, analytics events or a cloud node.
TEST(GameIdentity, NoTwoGamesShareANameThatIsStoredOrSent) {
  // Each row pairs a label for the failure text with a pointer to a member, so one loop can check
  // all four columns.
  const struct {
    const char* column;
    std::string_view GameInfo::* field;
  } columns[] = {{"name", &GameInfo::name},
                 {"scene", &GameInfo::scene},
                 {"analytics", &GameInfo::analytics},
                 {"cloud", &GameInfo::cloud}};
  for (const auto& [column, field] : columns) {
    std::set<std::string_view> seen;
    for (const GameInfo& game : TableGames()) {
      const std::string_view name = game.*field;
      // insert reports false when the name is already there. Empty names are passed over, so
      // several games may leave a column blank.
      if (!name.empty()) EXPECT_TRUE(seen.insert(name).second) << column << " " << name;
    }
  }
}

TEST(GameIdentity, TypesWithoutATableAndScenesWithoutAGameFallBack) {
  testing::TestWorld world;
  // 33 and -1 lie outside the range of types, so the lookup must also bear values that were merely
  // cast.
  for (const int value : {0, 22, 23, 33, -1}) {
    EXPECT_EQ(GetGameNameFromGameType(static_cast<GameType>(value)), "TexasHoldem") << value;
    EXPECT_EQ(GetGameSceneNameFromGameType(static_cast<GameType>(value)), "TexasHoldem") << value;
  }
  Open(world, "EntryScene");
  EXPECT_EQ(GetCurrentGameType(), GameType::CARIBEAN_POKER);
  EXPECT_EQ(GetGameName(), "Caribbean Stud");
}

TEST(GameIdentity, NamesAdPacingAndLinksFollowTheGameAndTheBuild) {
  testing::TestWorld world;
  const struct {
    const char* scene;
    int adInterval;
  } pacing[] = {{"JubileeDraw", 155}, {"OmahaPoker", 170}, {"BlackJack", 135}, {"Sicbo", 120}};
  for (const auto& p : pacing) {
    Open(world, p.scene);
    EXPECT_EQ(GameSetting::GetShowAdsInterval(), p.adInterval) << p.scene;
  }
  // The test world runs on the headless platform, which keeps the last address it was asked to
  // open; the cast gives access to it.
  auto& platform = static_cast<engine::HeadlessPlatform&>(world->GetPlatform());
  Open(world, "Baccarat");
  EXPECT_EQ(GetGameNameFromGameType(GameType::ULTIMATE_TEXAS_HOLDEM), "Ultimate Poker");
  EXPECT_FALSE(IsBaccaratIsolate());
  RequestRate();
  EXPECT_EQ(platform.lastUrl, UrlDefine::APP_PAGE);

  // The flavour is read at each call, so the same questions get new answers from here on, with the
  // scene unchanged.
  BuildFlavour::Get() = {true, "app.baize.baccarat"};
  EXPECT_EQ(GetGameNameFromGameType(GameType::ULTIMATE_TEXAS_HOLDEM), "Ultimate Texas Holdem");
  EXPECT_TRUE(IsBaccaratIsolate());
  RequestRate();
  EXPECT_EQ(platform.lastUrl, std::string(UrlDefine::STORE_DETAILS_PAGE) + "app.baize.baccarat");
  MailTo();
  // The subject is percent-encoded: spaces become %20 and the colon %3A.
  EXPECT_EQ(platform.lastUrl, "mailto:support@baize.app?subject=Baize%20Casino%20Tables%3A%20feedback");
}

}  // namespace
}  // namespace baize::Utility
