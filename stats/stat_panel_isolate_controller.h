// StatPanelIsolateController: a single-game edition's statistics page on a
// stats/StatPageIsolate template, filled for the edition's game each time its menu opens. Only
// blackjack and Spanish 21 offer a reset.
#pragma once

#include "engine/component.h"
#include "shell/game_type.h"
#include "stats/node_pool.h"

namespace baize {

class StatPanelIsolateController final : public engine::Component {
 public:
  static constexpr int kRowWidth = 600;
  static constexpr double kScrollDelay = 0.1;
  static constexpr float kScrollSeconds = 0.25F;
  static constexpr const char* kTemplate = "stats/StatPageIsolate";

  void SetData(GameType type);
  void OnClickReset();

 protected:
  void Awake() override;

 private:
  NodePool rows_;
  GameType myGameType_ = GameType::ALL_IN_ONE;
};

}  // namespace baize
