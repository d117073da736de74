#include "app/app_scenes.h"

#include "app/game_registry.h"
#include "app/start_scene.h"

namespace baize::app {

void RegisterAppScenes(engine::World& world) {
  RegisterStartScene(world);
  for (const GameEntry& game : Games()) {
    if (game.registerScenes) game.registerScenes(world);
  }
}

}  // namespace baize::app
