/*
 * Starts a run by loading the player, waiting a moment and then opening a table. Both start
 * components share PreparePlayer and hand the wait to a static routine; the collection's also uses
 * the time to prepare views and chip art, while the edition's first records its game in
 * BuildFlavour. The two Register functions only tie scene names to these components, so nothing
 * here runs until one of those scenes is loaded.
 */
#include "app/entry_scene.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/game_menu_scene.h"
#include "engine/view_preparer.h"
#include "engine/world.h"
#include "shell/build_flavour.h"
#include "shell/game_identity.h"
#include "shell/my_scene_manager.h"
#include "shell/online_hooks.h"
#include "shell/thing_go_across_scene.h"
#include "shell/user_controller.h"

namespace baize::app {

using enum GameType;

namespace {
struct IsolateInstance {
  engine::Ref<EntrySceneIsolate> instance;
};
}  // namespace

namespace {
// Every chip's art: the trays show values the first table may not, and a tray decodes as it opens.
std::vector<std::string> ChipArt() {
  std::vector<std::string> pictures;
  const std::filesystem::path folder = engine::World::Current().GetResources().Root() / "Chip";
  std::error_code error;
  // Passing the error code makes a folder that cannot be opened give an empty list instead of an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().extension() == ".png") pictures.push_back("Chip/" + entry.path().filename().string());
  }
  // A directory is listed in no specified order; sorting gives the same preparation order on every
  // run.
  std::sort(pictures.begin(), pictures.end());
  return pictures;
}

// The player is loaded and the persistent saver made before the first table opens.
void PreparePlayer() {
  UserController::GetInstance();
  ThingGoAcrossScene::CheckInit();
}
}  // namespace

void EntryScene::Start() {
  PreparePlayer();
  // The tenth of a second before the first table is spent reading what that table is made of.
  if (auto* views = dynamic_cast<engine::ViewPreparer*>(GetWorld().Views())) {
    views->Prepare({"kit/Felt", "kit/TopBar", "kit/Dock", "kit/ChipButton", "kit/ActionButton", "kit/Pill",
                    "kit/SpeedMarks", "kit/PayoutPanel", "prefab/GameResultPanel", "prefab/JackpotInfoPanel",
                    "house_poker/JubileeDraw", "house_poker/JubileeDrawSettings"},
                   {"misc/felt.png"});
    views->PrepareWhileStill(ChipArt());
  }
  StartRoutine(OpenFirstTable());
}

engine::Routine EntryScene::OpenFirstTable() {
  co_await engine::Seconds(kWaitSeconds);
  // The routine is static and has no component to ask, so it takes the world from World::Current()
  // after the wait.
  engine::World& world = engine::World::Current();
  if (world.Scenes().Has(std::string(Utility::GetGameSceneNameFromGameType(JUBILEE_DRAW)))) {
    MySceneManager::LoadJubileeDraw(true);
  } else {
    world.GetLog().Info("the first table is not in this build yet: the game menu opens instead");
    world.Scenes().Load(kGameMenuScene);
  }
}

EntrySceneIsolate* EntrySceneIsolate::Instance() {
  return engine::World::Current().Singleton<IsolateInstance>().instance.get();
}

bool EntrySceneIsolate::IsIsolate() { return BuildFlavour::Get().isIsolate; }

void EntrySceneIsolate::Start() {
  PreparePlayer();
  BuildFlavour& flavour = BuildFlavour::Get();
  // The mark is set before the routine starts, so IsIsolate() is already true when the table
  // loads.
  flavour.isIsolate = true;
  // A scene named "BlackJack" gives "app.baize.BlackJack".
  flavour.packageId = "app.baize." + std::string(Utility::GetGameSceneNameFromGameType(myGameType_));
  GetWorld().Singleton<IsolateInstance>().instance = engine::MakeRef(*this);
  StartRoutine(OpenTable(myGameType_));
}

// The game comes in by value, so the routine holds its own copy across the wait and needs nothing
// from the component.
engine::Routine EntrySceneIsolate::OpenTable(GameType gameType) {
  co_await engine::Seconds(kWaitSeconds);
  // The identifiers are set before the table loads; with no ad networks hooked in, the step is
  // skipped and the table still opens.
  if (AdNetworks* ads = OnlineHooks::Get().ads) ads->SetAdsId(gameType);
  switch (gameType) {
    case JUBILEE_DRAW: MySceneManager::LoadJubileeDraw(true); break;
    case CARIBEAN_POKER: MySceneManager::LoadStudPoker(true); break;
    case BLACKJACK: MySceneManager::LoadBlackjack(true); break;
    case TEXAS_HOLDEM: MySceneManager::LoadTexasHoldem(true); break;
    case BACCARAT: MySceneManager::LoadBaccarat(true); break;
    case THREE_CARD_POKER: MySceneManager::LoadThreeCardPoker(true); break;
    case HIGH_LOW: MySceneManager::LoadMHighLow(true); break;
    case MIS_STUD: MySceneManager::LoadMisStud(true); break;
    case SPANISH21: MySceneManager::LoadSpanish21(true); break;
    case VIDEO_POKER: MySceneManager::LoadVideoPoker(); break;
    case ULTIMATE_TEXAS_HOLDEM: MySceneManager::LoadUltimateTexasHoldem(); break;
    // A game without a case of its own, such as RED_DOG, loads by its type alone.
    default: MySceneManager::LoadSceneFromGameType(gameType); break;
  }
}

void RegisterEntryScene(engine::World& world) {
  world.Scenes().Register(kEntryScene, [](engine::Node& root) { root.AddComponent<EntryScene>(); });
}

std::string RegisterEntrySceneIsolate(engine::World& world, GameType gameType) {
  world.Scenes().Register(kEntrySceneIsolate,
                          [gameType](engine::Node& root) { root.AddComponent<EntrySceneIsolate>(gameType); });
  return kEntrySceneIsolate;
}

}  // namespace baize::app
