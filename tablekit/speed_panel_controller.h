// The speed selector: a row of level marks; a tap steps to the next level (0..N for N marks,
// then back to 0) and stores it per game. It only holds and shows the level: the table turns it
// into the factor of its waits (BaseGameScene::GetGameSpeed, which a game may replace) and binds
// its own handler to the same tap.
#pragma once

#include <functional>
#include <vector>

#include "engine/component.h"
#include "shell/game_type.h"
#include "tablekit/table_widgets.h"

namespace baize {

class SpeedPanelController : public engine::Component, public SpeedPanel {
 public:
  static constexpr int kDefaultLevel = 2;
  static constexpr int kDefaultMarks = 4;

  explicit SpeedPanelController(GameType game, int marks = kDefaultMarks) : gameType_(game), marks_(marks) {}

  // Loads the stored level of the game.
  void Init();
  // Shows the selector at that level (-1 keeps the current one).
  void Show(int speed = -1);
  void Dismiss() { GetNode().SetActive(false); }
  int GetCurrentSpeed() const override { return currentSpeedLevel_; }
  int LitMarks() const { return lit_; }
  void OnClickChangeSpeed();
  // Heard after each tap, once the level is stored.
  std::function<void(int)> onChanged;

 private:
  GameType gameType_;
  int marks_;
  int currentSpeedLevel_ = kDefaultLevel;
  int lit_ = 0;
};

}  // namespace baize
