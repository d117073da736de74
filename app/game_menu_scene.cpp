#include "app/game_menu_scene.h"

#include "app/change_game_panel_controller.h"
#include "app/table_menus.h"
#include "engine/routine.h"
#include "engine/world.h"
#include "shell/game_setting.h"
#include "shell/messenger_define.h"
#include "shell/slot_machine_ticket_store.h"
#include "tablekit/bars_to_safe_area.h"
#include "tablekit/table_kit_hooks.h"

namespace baize::app {

using engine::Layer;
using engine::Node;

namespace {

// What a table's base does at its start, here where no table is: keep the day's free tickets
// when the award comes, and, as long after as a table checks its configuration, the change log.
class MenuSceneStart final : public engine::Component {
 public:
  static constexpr double kConfigCheckDelay = 0.3;

 protected:
  void Start() override {
    GetWorld().Bus().AddListener<>(MessengerDefine::OnSlotMachineFinishCountReceiveTicket, [] {
      SlotMachineTicketStore::IncreaseTicket(GameSetting::SLOT_MACHINE_DAILY_TICKET, true);
    });
    StartRoutine(CheckChangeLog());
  }

 private:
  static engine::Routine CheckChangeLog() {
    co_await engine::RealSeconds(kConfigCheckDelay);
    if (TableNotices* notices = TableKitHooks::Get().notices) notices->CheckChangeLog();
  }
};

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
  if (ChangeGamePanelController* menu = GameMenu(world)) menu->ShowWhenStarted();
  root.AddComponent<MenuSceneStart>();
}

}  // namespace

void RegisterGameMenuScene(engine::World& world) { world.Scenes().Register(kGameMenuScene, BuildGameMenuScene); }

}  // namespace baize::app
