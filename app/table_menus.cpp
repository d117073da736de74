/*
 * Gives a table's scene its menus and connects the calls that the table kit and the shell make to
 * them. AddTableMenus fills the hooks, finds the top bar and then takes one of two ways: the
 * collection gets places that make the statistics panel and the game menu on first use, while an
 * edition gets its menu and change log at once. GameMenu later finds the collection's menu again
 * by the name of its place. ConnectStats stands apart, since what it connects looks up the table
 * or the page only when used.
 */
#include "app/table_menus.h"

#include <functional>
#include <utility>

#include "app/change_game_panel_controller.h"
#include "app/change_game_panel_isolate.h"
#include "app/change_log_manager.h"
#include "app/change_log_panel_isolate.h"
#include "app/game_registry.h"
#include "engine/widgets.h"
#include "engine/world.h"
#include "games/dice_and_machines/slot_machine/slot_machine_game_controller.h"
#include "shell/app_links.h"
#include "shell/game_identity.h"
#include "shell/top_bar_controller.h"
#include "shell/ui_hooks.h"
#include "stats/stat_hooks.h"
#include "stats/stat_panel_callback_receiver.h"
#include "stats/stat_panel_controller.h"
#include "stats/stat_panel_isolate_controller.h"
#include "tablekit/bankroll_setting_panel.h"
#include "tablekit/base_game_scene.h"
#include "tablekit/higher_hand_rank_panel.h"
#include "tablekit/table_kit_hooks.h"

namespace baize::app {

using engine::Node;

namespace {

// Passes the table's requests on to the panels. The two that need an isolate panel look it up at
// each call; without one, the change log check does nothing and the game list gets an empty
// routine.
class AppTableMenus final : public TableNotices {
 public:
  void CheckChangeLogIsolate() override {
    if (ChangeLogPanelIsolate* panel = ChangeLogPanelIsolate::Instance()) panel->CheckAndShow();
  }
  void CheckChangeLog() override { ChangeLogManager::CheckAndShow(); }
  engine::Routine InitListGameInfo() override {
    if (ChangeGamePanelIsolate* menu = ChangeGamePanelIsolate::Instance()) return menu->InitListGameInfo();
    return {};
  }
};

// The edition menu's statistics page: made once inside the menu's place for it.
class IsolateStatPage final : public StatPage {
 public:
  // The page is made on the first call and found by its node name afterwards, so a change of game
  // only sets new data. Find and Instantiate must therefore use the same name.
  void Fill(Node& place, GameType game) override {
    Node* page = place.Find("statPage");
    if (page == nullptr) {
      page = &Node::Instantiate(place, StatPanelIsolateController::kTemplate, "statPage");
      page->AddComponent<StatPanelIsolateController>();
    }
    page->GetComponent<StatPanelIsolateController>()->SetData(game);
  }
};

}  // namespace

void ConnectStats(engine::World& world) {
  // Asks for the table at each call, since tables come and go with their scenes; with no table the
  // answer is false.
  world.Singleton<StatHooks>().showUltimateAio = [] {
    const BaseGameScene* table = BaseGameScene::Instance();
    return table != nullptr && table->ShowUltimateAio();
  };
  ChangeGamePanelIsolate::SetStatPage(&world.Singleton<IsolateStatPage>());
}

namespace {

// A missing bar, part or button is no error: the action is dropped and the scene is built without
// it.
void OnBarButton(Node* bar, std::string_view part, std::function<void()> action) {
  Node* button = bar ? bar->Find(part) : nullptr;
  if (auto* widget = button ? button->GetComponent<engine::Button>() : nullptr) widget->AddOnClick(std::move(action));
}

// Searches depth first, a node before its children, so the first match in tree order wins. It
// compares the template's path and not the node's name, so a bar is found whatever it is called.
Node* FindTemplate(Node& node, std::string_view path) {
  if (const auto* look = std::get_if<engine::TemplateVisual>(&node.GetVisual()); look && look->path == path) {
    return &node;
  }
  // A template not yet made has nothing below it but its own parts: looking would make them.
  if (node.TemplatePending()) return nullptr;
  for (const auto& child : node.Children()) {
    if (Node* found = FindTemplate(*child, path)) return found;
  }
  return nullptr;
}

// A panel made in its place when it is first asked for: most visits to a table never open the
// collection's menus, and making them at once slowed every table's opening.
template <class T>
class PanelPlace final : public engine::Component {
 public:
  using Maker = std::function<T&(Node& place)>;
  explicit PanelPlace(Maker make) : make_(std::move(make)) {}
  T& Get() {
    // The maker runs only while panel_ is empty and gets this component's own node as the parent;
    // later calls hand out the panel it made.
    if (!panel_) panel_ = engine::MakeRef(make_(GetNode()));
    return *panel_;
  }

 private:
  Maker make_;
  engine::Ref<T> panel_;
};

// AddTableMenus gives the place this name and GameMenu searches for it, so both must use the
// constant.
constexpr const char* kGameMenuPlace = "gameMenuPlace";

void OnMenuButton(Node* bar, std::function<void()> action) {
  Node* menu = bar ? bar->Find("menu") : nullptr;
  if (auto* button = menu ? menu->GetComponent<engine::Button>() : nullptr) button->AddOnClick(std::move(action));
}

}  // namespace

// The maker's other games: the edition's panel, or in the collection the maker's page.
struct AppMakerGames final : MakerGamesPanel {
  // Decides by whether the edition's panel is present, not by the kind of build.
  void Show() override {
    if (ChangeGamePanelIsolate* panel = ChangeGamePanelIsolate::Instance()) {
      panel->OnClickShow();
    } else {
      engine::World::Current().GetPlatform().OpenUrl(std::string(UrlDefine::APP_PAGE));
    }
  }
};

Node* FindTopBar(Node& root) { return FindTemplate(root, "kit/TopBar"); }

std::optional<GameType> CurrentTableGame() {
  const std::string& scene = engine::World::Current().Scenes().CurrentName();
  const GameType game = Utility::GetGameTypeFromSceneName(scene);
  // The lookup returns some game type for whatever name it is given, so the type is turned back
  // into a scene name and must match exactly. FindGame then rules out a game that this build has
  // not registered.
  if (Utility::GetGameSceneNameFromGameType(game) != scene || FindGame(game) == nullptr) return std::nullopt;
  return game;
}

// Asking is enough to make the menu, so a caller that only wants to know whether it is open still
// pays for building it. Null means that the scene has no place for it, as before AddTableMenus has
// run.
ChangeGamePanelController* GameMenu(engine::World& world) {
  Node* place = world.LayerRoot(engine::Layer::TopUi).Find(kGameMenuPlace);
  auto* menu = place ? place->GetComponent<PanelPlace<ChangeGamePanelController>>() : nullptr;
  return menu ? &menu->Get() : nullptr;
}

void AddTableMenus(Node& root) {
  engine::World& world = root.GetWorld();
  // These hooks are assigned outright, replacing whatever was connected before. The objects are
  // world singletons, so each table's scene assigns the same ones again.
  TableKitHooks::Get().notices = &world.Singleton<AppTableMenus>();
  TableKitHooks::Get().bankrollOption = &world.Singleton<BankrollStartOffer>();
  TableKitHooks::Get().higherHand = &world.Singleton<HigherHandOfferPanel>();
  TableKitHooks::Get().makerGames = &world.Singleton<AppMakerGames>();
  UiHooks::Get().bankrollPanel = &world.Singleton<BankrollPanelOpener>();
  Node* bar = FindTopBar(root);
  // A bar that already carries its controller must not get a second one.
  if (bar && !bar->GetComponent<TopBarController>()) bar->AddComponent<TopBarController>();
  PlugSlotMachine(world);
  Node& top = world.LayerRoot(engine::Layer::TopUi);
  if (Utility::IsAllInOneApp()) {
    // A reference to the component on the scene's node, not to a local, so the lambdas below may
    // capture it and use it after this function has returned.
    auto& stats = Node::Create(top, "statPanelPlace")
                      .AddComponent<PanelPlace<StatPanelController>>([](Node& place) -> StatPanelController& {
                        return Node::Instantiate(place, StatPanelController::kTemplate, "statPanel")
                            .AddComponent<StatPanelController>();
                      });
    // Beside the panel, not on it: the receiver must hear the bus before the panel is made.
    Node::Create(top, "statPanelReceiver").AddComponent<StatPanelCallbackReceiver>([&stats]() -> StatPanelController& {
      return stats.Get();
    });
    OnBarButton(bar, "stats", [&stats] { stats.Get().OnClickShow(); });
    // CurrentTableGame runs now, while the capture is set up, and the menu gets that game even
    // though it is made later.
    auto& menu = Node::Create(top, kGameMenuPlace)
                     .AddComponent<PanelPlace<ChangeGamePanelController>>(
                         [game = CurrentTableGame()](Node& place) -> ChangeGamePanelController& {
                           return Node::Instantiate(place, "menu/GameMenu", "gameMenu")
                               .AddComponent<ChangeGamePanelController>(game);
                         });
    OnMenuButton(bar, [&menu] { menu.Get().Show(); });
    // The collection is done here; what follows is for an edition alone.
    return;
  }
  // The view is put under the holder before the component is added, so the component finds its
  // parts in place. The change log below keeps the same order.
  Node& holder = Node::Create(top, "gameMenuIsolate");
  Node::Instantiate(holder, "menu/GameMenuIsolate", "view");
  // Without a top bar the panel is given null for its menu button.
  auto& menu = holder.AddComponent<ChangeGamePanelIsolate>(bar ? bar->Find("menu") : nullptr);
  OnMenuButton(bar, [&menu] { menu.OnClickShow(); });
  Node& changeLog = Node::Create(top, "changeLogIsolate");
  Node::Instantiate(changeLog, "menu/ChangeLogIsolate", "view");
  changeLog.AddComponent<ChangeLogPanelIsolate>();
}

}  // namespace baize::app
