// StatPanelController: the collection's statistics and rules panel on a stats/StatPanel
// template. A strip of game toggles, one on at a time, picks the game; two tabs pick the stats
// page or the rules. The all-games stats page is the charts. It also offers play now, the rate
// and contact links, and the makers' hidden eight-tap control.
#pragma once

#include <map>
#include <optional>

#include "engine/component.h"
#include "engine/node.h"
#include "shell/game_type.h"
#include "stats/node_pool.h"

namespace baize {

class StatPanelVisualStatController;

class StatPanelController final : public engine::Component {
 public:
  static constexpr double kStripScrollDelay = 0.3;
  static constexpr float kDialogSeconds = 5;
  static constexpr int kCheatTaps = 8;
  static constexpr int kRowWidth = 1300;
  static constexpr const char* kTemplate = "stats/StatPanel";

  static StatPanelController* Instance();

  void OnClickShow() { ShowPanel(); }
  // Opens on the game of the open scene.
  void ShowPanel();
  void ShowGame(GameType type);
  void ResetToggles(GameType gameOn);
  void OnClickCloseButton();
  void OnClickPlayNow();
  void OnClickCheat();
  // Opens on the open game's rules, not the all-games page: the newest game's first play asks
  // for it.
  void ShowNewGameRules();

  void ShowStat();
  void ShowRule();
  // The game whose toggle is on: ALL_IN_ONE for the all-games toggle, none with none on.
  std::optional<GameType> ToggledGame() const;
  bool StatsTabOn() const;
  void SetTab(bool rules);
  StatPanelVisualStatController& Visual() const { return *visual_; }
  engine::Node* Toggle(GameType type) const;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void OnToggle(GameType type, bool on);
  void UpdateContainerPanel();
  void UpdateToggleScrollBar();
  void UpdatePlayNow();
  void SetDataAllGame();

  std::map<GameType, engine::NodeRef> toggles_;
  NodePool rows_;
  StatPanelVisualStatController* visual_ = nullptr;
  bool willSetDefaultToggle_ = true;
  bool started_ = false;
  bool settingTab_ = false;
  int cheatCount_ = 0;
};

}  // namespace baize
