// BuildHouseTableFrame: the frame of a house table that bets from the kit's tray, as the closed-hand
// tables and Hi-Lo build it: the top bar without the speed icon, the dock with the bankroll, the
// tray of the standard chips and the ante's betting buttons, and the speed marks on the felt, shown
// while a hand is dealt.
#pragma once

#include <string>

#include "engine/world.h"
#include "shell/game_type.h"
#include "tablekit/house_table_scene.h"
#include "tablekit/table_frame.h"

namespace baize {

class SpeedPanelController;

struct HouseTableFrameOptions {
  std::string title;
  JackpotFactory jackpot{};  // none: the bar shows no jackpot
  bool settingsIcon = false;
  // The ante's confirmation: its name in the dock and its text. A table that repeats hands has
  // rebet (unless it has none) and deal before it.
  std::string okName;
  std::string okText;
  bool repeats = false;
  bool rebet = true;
};

struct HouseTableFrame {
  TableFrame frame;
  SpeedPanelController* speed = nullptr;
  // Clear, last bet, then rebet and deal when repeated, then the ante's confirmation: a table adds
  // its side bets' buttons before it sets them.
  HouseTableScene::BetButtons buttons;
};

HouseTableFrame BuildHouseTableFrame(engine::World& world, GameType game, const HouseTableFrameOptions& options);

}  // namespace baize
