#include "app/app_scenes.h"

#include "app/entry_scene.h"
#include "app/game_menu_scene.h"
#include "app/online_services.h"
#include "app/table_menus.h"
#include "app/test_scene.h"
#include "engine/world.h"
#include "shell/game_identity.h"
#include "stats/stat_controller.h"

namespace baize::app {

void RegisterAppScenes(engine::World& world, std::span<const GameEntry> games) {
  SetGames(games);
  StatController::ConnectSaver(world);
  ConnectStats(world);
  ConnectOnlineServices(world);
  RegisterEntryScene(world);
  RegisterGameMenuScene(world);
  RegisterTestScene(world);
  for (const GameEntry& game : games) {
    auto build = game.buildTable;
    world.Scenes().Register(std::string(Utility::GetGameSceneNameFromGameType(game.type)), [build](engine::Node& root) {
      if (build) build(root);
      AddTableMenus(root);
      AddOnlineServices(root);
    });
  }
}

std::string StartScene(engine::World& world, const GameEntry* edition) {
  return edition ? RegisterEntrySceneIsolate(world, edition->type) : std::string(kEntryScene);
}

}  // namespace baize::app
