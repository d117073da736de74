// ChangeGamePanelController: the collection's game menu on a table: the registered games under
// four tabs, the rate and contact buttons, and the light round the newest game. The tab last
// chosen lasts for the run, across tables; a fresh run starts on All.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "app/menu_layout.h"
#include "engine/component.h"
#include "engine/node.h"
#include "shell/game_type.h"

namespace baize::app {

class ChangeGAmePanelGameIcon;
class ChangeGamePanelNewGameEffect;

class ChangeGamePanelController : public engine::Component {
 public:
  // The scroll view's position at the start of its list.
  static constexpr float kListStart = 1;
  static constexpr double kRescrollDelay = 0.1;
  static constexpr double kMarkerDelay = 0.1;

  // The menu of the current scene, once it has opened or started.
  static ChangeGamePanelController* Instance();
  static int CurrentTab();

  // The table open now, when the scene is a table of this build.
  explicit ChangeGamePanelController(std::optional<GameType> currentGame) : currentGame_(currentGame) {}

  void Show();
  void Hide();
  void OnClickTabItems(int index);
  void OnClickContact();
  void OnClickRate();
  // A tile's tap on another game: the menu fades out, then that table opens.
  void OnClickGame(GameType game);
  // For a scene that is the menu itself: open as soon as it has started, with no way to close.
  void ShowWhenStarted();

  engine::Node& View() const { return GetNode(); }
  // The tiles of one tab's panel, in the order shown; none until the menu has first opened.
  const std::vector<ChangeGAmePanelGameIcon*>& Tiles(MenuTab tab) const { return tiles_[static_cast<size_t>(tab)]; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void BuildTiles();
  ChangeGAmePanelGameIcon& AddTile(MenuTab tab, GameType game, bool lightsForMenu);
  void ShowEmptyState(MenuTab tab);
  void Prepare();
  void ScrollToStart();
  void SetUltimateShown(bool shown);

  std::optional<GameType> currentGame_;
  std::array<engine::NodeRef, kMenuTabCount> panels_;
  std::array<std::vector<ChangeGAmePanelGameIcon*>, kMenuTabCount> tiles_;
  std::vector<engine::NodeRef> ultimateIcons_;
  ChangeGamePanelNewGameEffect* newGameEffect_ = nullptr;
  engine::NodeRef tabs_;
  engine::NodeRef scroll_;
  bool showWhenStarted_ = false;
  bool tilesBuilt_ = false;
  bool prepared_ = false;
};

}  // namespace baize::app
