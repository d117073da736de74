#include "app/game_menu_scene.h"

#include "app/bars_to_safe_area.h"
#include "app/change_game_panel_controller.h"
#include "app/table_menus.h"
#include "app/table_start_stand_in.h"
#include "engine/world.h"

namespace baize::app {

using engine::Layer;
using engine::Node;

namespace {

void BuildGameMenuScene(Node& root) {
  engine::World& world = root.GetWorld();
  Node::Instantiate(world.LayerRoot(Layer::Table), "kit/Felt", "felt");
  Node& bar = Node::Instantiate(world.LayerRoot(Layer::GameUi), "kit/TopBar", "topBar");
  bar.SetProperty("title", std::string("Baize"));
  bar.SetProperty("showJackpot", false);
  // No table: none of its panels to open.
  for (const char* part : {"speed", "stats", "help", "settings"}) bar.Require(part).SetActive(false);
  root.AddComponent<BarsToSafeArea>(bar.GetRef(), engine::NodeRef());
  AddTableMenus(root);
  Node* view = world.LayerRoot(Layer::TopUi).Find("gameMenu");
  if (auto* menu = view ? view->GetComponent<ChangeGamePanelController>() : nullptr) menu->ShowWhenStarted();
  root.AddComponent<TableStartStandIn>();
}

}  // namespace

void RegisterGameMenuScene(engine::World& world) { world.Scenes().Register(kGameMenuScene, BuildGameMenuScene); }

}  // namespace baize::app
