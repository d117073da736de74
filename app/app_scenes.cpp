#include "app/app_scenes.h"

#include "app/entry_scene.h"
#include "app/game_menu_scene.h"
#include "app/online_services.h"
#include "app/table_menus.h"
#include "app/test_scene.h"
#include "engine/component.h"
#include "engine/node.h"
#include "engine/world.h"
#include "shell/game_identity.h"
#include "stats/stat_controller.h"

namespace baize::app {

namespace {

// A table may build its look as its scene wakes rather than while the scene is made: then the
// bar's menus are added once every component made before this one is awake, so they find its bar.
class TableMenusOnceAwake final : public engine::Component {
 public:
  explicit TableMenusOnceAwake(engine::Node& root) : root_(root.GetRef()) {}

 protected:
  void Awake() override {
    if (engine::Node* root = root_.get()) AddTableMenus(*root);
  }

 private:
  engine::NodeRef root_;
};

}  // namespace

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
      if (FindTopBar(root) != nullptr) {
        AddTableMenus(root);
      } else {
        engine::Node::Create(root, "tableMenus").AddComponent<TableMenusOnceAwake>(root);
      }
      AddOnlineServices(root);
    });
  }
}

std::string StartScene(engine::World& world, const GameEntry* edition) {
  return edition ? RegisterEntrySceneIsolate(world, edition->type) : std::string(kEntryScene);
}

}  // namespace baize::app
