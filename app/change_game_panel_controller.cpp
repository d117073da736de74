/*
 * Runs the game menu of a table. The first Show makes the tiles, one on All and one on the game's
 * own tab, and changing tabs only switches which panel is active. The chosen tab and the current
 * menu sit in a per-world singleton, so the tab outlasts the component, while a menu puts itself
 * there when it shows or starts. Show and Start can come in either order and both pass through
 * Prepare, which acts once. A tile's tap comes back through Instance() to OnClickGame, which hides
 * the menu and then loads the table.
 */
#include "app/change_game_panel_controller.h"

#include <algorithm>

#include "app/change_game_panel_game_icon.h"
#include "app/change_game_panel_new_game_effect.h"
#include "app/game_registry.h"
#include "engine/widgets.h"
#include "engine/world.h"
#include "shell/app_links.h"
#include "shell/game_identity.h"
#include "shell/my_scene_manager.h"
#include "shell/overlay_popup.h"
#include "shell/sound_manager.h"
#include "tablekit/base_game_scene.h"

namespace baize::app {

using engine::Node;

namespace {

// Both arrays are indexed by the number of the MenuTab, as panels_ and tiles_ are, so their order
// must follow that enum.
constexpr const char* kPanelNames[kMenuTabCount] = {"allPanel", "pokerPanel", "blackjackPanel", "otherPanel"};
constexpr const char* kEmptyTabKeys[kMenuTabCount] = {"menu.emptyDetail", "menu.emptyPoker", "menu.emptyBlackjack",
                                                      "menu.emptyOther"};

struct MenuRun {
  int currentTab = 0;  // for the whole run, never stored
  engine::Ref<ChangeGamePanelController> instance;
};

MenuRun& Run() { return engine::World::Current().Singleton<MenuRun>(); }

void OnTap(Node& node, std::function<void()> action) {
  if (auto* button = node.GetComponent<engine::Button>()) button->AddOnClick(std::move(action));
}

std::string Texts(std::string_view key) { return engine::World::Current().Texts().Get(key); }

}  // namespace

ChangeGamePanelController* ChangeGamePanelController::Instance() { return Run().instance.get(); }
int ChangeGamePanelController::CurrentTab() { return Run().currentTab; }

void ChangeGamePanelController::Awake() {
  Node& view = GetNode();
  for (int tab = 0; tab < kMenuTabCount; ++tab) panels_[tab] = view.Require(kPanelNames[tab]).GetRef();
  tabs_ = view.Require("tabs").GetRef();
  scroll_ = view.Require("scroll").GetRef();
  if (auto* slider = tabs_->GetComponent<engine::Slider>()) {
    slider->SetRange(0, kMenuTabCount - 1, true);
    slider->AddOnValueChanged([this](float value) {
      // OnClickTabItems moves the slider itself after storing the new tab. If that calls back
      // here, the values already agree, so there is no second sound and no loop.
      if (static_cast<int>(value) != Run().currentTab) {
        SoundManager::PlayButtonTapSound();
        OnClickTabItems(static_cast<int>(value));
      }
    });
  }
  OnTap(view.Require("close"), [this] { Hide(); });
  OnTap(view.Require("rate"), [this] { OnClickRate(); });
  OnTap(view.Require("contact"), [this] { OnClickContact(); });
}

// The tiles and their pictures are made when the menu first opens: most tables are left
// without it ever being opened, and thirty pictures cost more than the rest of the menu.
void ChangeGamePanelController::BuildTiles() {
  if (tilesBuilt_) return;
  tilesBuilt_ = true;
  const bool newestListed = FindGame(kNewestGame) != nullptr;
  int listed = 0;
  for (const GameEntry& game : Games()) {
    const std::optional<MenuTab> tab = TabOf(game.type);
    // A game without a tab gets no tile, not even on All, and is left out of the count.
    if (!tab) continue;
    ++listed;
    AddTile(MenuTab::All, game.type, true);
    AddTile(*tab, game.type, false);
  }
  std::string count = Texts(listed == 1 ? "menu.count.one" : "menu.count.many");
  // The 7 is the length of "{count}"; a text without that mark is shown unchanged.
  if (size_t at = count.find("{count}"); at != std::string::npos) count.replace(at, 7, std::to_string(listed));
  GetNode().Require("count").SetText(listed == 0 ? std::string() : count);
  if (!newestListed) newGameEffect_ = nullptr;
}

ChangeGAmePanelGameIcon& ChangeGamePanelController::AddTile(MenuTab tab, GameType game, bool lightsForMenu) {
  Node& panel = *panels_[static_cast<size_t>(tab)];
  Node& tile = Node::Instantiate(panel, "menu/GameTile", std::string(Utility::GetGameSceneNameFromGameType(game)));
  tile.SetProperty("title", std::string(MenuCaption(game)));
  tile.SetProperty("icon", GameIconPath(game));
  const bool newest = game == kNewestGame;
  tile.SetProperty("fresh", newest);
  auto& icon = tile.AddComponent<ChangeGAmePanelGameIcon>(game, currentGame_ == game);
  Node& marker = tile.Require("newGameEffect");
  // Without the marker the icon's NewGameEffect() returns null, so its start and its taps pass
  // over the light.
  if (!newest) {
    marker.Destroy();
  } else {
    auto& effect = marker.AddComponent<ChangeGamePanelNewGameEffect>();
    // On All the light is the menu's own, shown once the menu has opened; elsewhere the tile's.
    if (lightsForMenu) {
      newGameEffect_ = &effect;
      icon.LeaveMarkerToMenu();
    }
  }
  // This runs for the tile on All and for the one on the game's own tab, so SetUltimateShown
  // switches both together.
  if (game == GameType::ULTIMATE_TEXAS_HOLDEM) ultimateIcons_.push_back(tile.GetRef());
  tiles_[static_cast<size_t>(tab)].push_back(&icon);
  return icon;
}

void ChangeGamePanelController::Start() {
  Run().instance = engine::MakeRef(*this);
  Prepare();
  if (showWhenStarted_) {
    GetNode().Require("close").SetActive(false);
    Show();
  }
}

void ChangeGamePanelController::ShowWhenStarted() { showWhenStarted_ = true; }

// Closed, on the tab last chosen. The menu is made by the tap that opens it, which shows it
// before it has started.
void ChangeGamePanelController::Prepare() {
  // When Show came first, the call from Start must do nothing, or it would switch the opened menu
  // off again. For the same reason Show calls this before ShowOverlay.
  if (prepared_) return;
  prepared_ = true;
  SetUltimateShown(false);
  ScrollToStart();
  GetNode().SetActive(false);
  OnClickTabItems(Run().currentTab);
}

void ChangeGamePanelController::Show() {
  // A menu that opens by itself was not tapped, so it makes no tap sound.
  if (!showWhenStarted_) SoundManager::PlayButtonTapSound();
  Run().instance = engine::MakeRef(*this);
  BuildTiles();
  Prepare();
  Node& view = GetNode();
  ScrollToStart();
  GetWorld().Delays().After(kRescrollDelay, view, [this] { ScrollToStart(); });
  engine::NodeRef ref = view.GetRef();
  Utility::ShowOverlay(view, [this, ref] {
    GetWorld().Delays().After(kMarkerDelay, *ref, [this] {
      if (newGameEffect_ != nullptr) newGameEffect_->DoAnim();
    });
  });
  // The collection lists Ultimate Poker only while the cloud says so, as the table has read it.
  const BaseGameScene* table = BaseGameScene::Instance();
  // Without a table in the scene the Ultimate tiles stay hidden. This has to follow BuildTiles,
  // which fills ultimateIcons_, and it also renews the empty message that Prepare may have set.
  SetUltimateShown(table != nullptr && table->ShowUltimateAio());
}

void ChangeGamePanelController::Hide() {
  SoundManager::PlayButtonTapSound();
  if (newGameEffect_ != nullptr) newGameEffect_->EndAnim();
  Utility::HideOverlay(GetNode());
}

void ChangeGamePanelController::OnClickTabItems(int index) {
  // An index outside the tabs, such as -1 or 4, opens All.
  if (index < 0 || index >= kMenuTabCount) index = static_cast<int>(MenuTab::All);
  Run().currentTab = index;
  for (int tab = 0; tab < kMenuTabCount; ++tab) panels_[tab]->SetActive(tab == index);
  if (auto* slider = tabs_->GetComponent<engine::Slider>()) slider->SetValue(static_cast<float>(index));
  ShowEmptyState(static_cast<MenuTab>(index));
  ScrollToStart();
}

void ChangeGamePanelController::ShowEmptyState(MenuTab tab) {
  auto shown = [this](MenuTab of) {
    const auto& tiles = tiles_[static_cast<size_t>(of)];
    // The tile's own flag is asked, not whether it can be seen: the All panel is off while another
    // tab is open, yet its tiles still have to count for nothingAtAll below. A tab whose one tile
    // is a hidden Ultimate counts as empty.
    return std::any_of(tiles.begin(), tiles.end(), [](const auto* t) { return t->GetNode().ActiveSelf(); });
  };
  const bool empty = !shown(tab);
  Node& state = GetNode().Require("empty");
  state.SetActive(empty);
  if (!empty) return;
  const bool nothingAtAll = !shown(MenuTab::All);
  state.Require("emptyTitle").SetText(Texts(nothingAtAll ? "menu.emptyTitle" : "menu.emptyTabTitle"));
  state.Require("emptyDetail").SetText(Texts(kEmptyTabKeys[static_cast<size_t>(tab)]));
}

void ChangeGamePanelController::OnClickGame(GameType game) {
  // In a scene that is no table currentGame_ is empty and equals no game, so every tile opens its
  // table.
  if (currentGame_ == game) return;
  if (newGameEffect_ != nullptr) newGameEffect_->EndAnim();
  // The callback captures the game by value and not the menu, so it needs nothing from this
  // component when it runs.
  Utility::HideOverlay(GetNode(), [game] { MySceneManager::LoadSceneFromGameType(game); });
}

void ChangeGamePanelController::OnClickContact() {
  SoundManager::PlayButtonTapSound();
  Utility::MessageRequest();
}

void ChangeGamePanelController::OnClickRate() {
  SoundManager::PlayButtonTapSound();
  Utility::Rate();
}

void ChangeGamePanelController::ScrollToStart() {
  if (auto* scroll = scroll_->GetComponent<engine::ScrollView>()) scroll->SetNormalizedPosition(kListStart);
}

void ChangeGamePanelController::SetUltimateShown(bool shown) {
  for (const engine::NodeRef& tile : ultimateIcons_) {
    if (Node* node = tile.get()) node->SetActive(shown);
  }
  // Hiding or showing these tiles can empty or fill the open tab, so its message is worked out
  // again.
  ShowEmptyState(static_cast<MenuTab>(Run().currentTab));
}

}  // namespace baize::app
