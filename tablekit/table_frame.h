// The frame every table sits in: the top bar with the game's title and the rules page behind its
// help icon, the jackpot pill when the game has one, and the dock with the bankroll (a tap on it
// offers the free chips), the chip tray when the table bets with chips, and the row where the table
// adds its action buttons. The speed marks under the bar's speed icon are added when the table has
// a speed setting. Each table adds its felt, its settings and its own widgets to it.
//
// How to use it: BuildTableFrame(world, options) before the table's own bar-layer widgets, then
// AddAction for each dock button and AddSpeedMarks where the table wants the selector. The options
// choose the jackpot (PokerJackpot(game), a family's own factory, or none), the tray's chips (none:
// no tray) and which bar icons show.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/node.h"
#include "engine/widgets.h"
#include "engine/world.h"
#include "shell/game_type.h"

namespace baize {

class BarsToSafeArea;
class BaseJackpotPanelController;
class ChipBetPanelController;
class GameRuleIsolate;
class SpeedPanelController;
class UserMoneyPanel;

// Makes the jackpot pill's controller on the pill, with the info panel its tap opens.
using JackpotFactory = std::function<BaseJackpotPanelController&(engine::Node& pill, engine::Node& info)>;

// The poker jackpot of that game, as the house poker tables show it.
JackpotFactory PokerJackpot(GameType game);

struct TableFrameOptions {
  std::string title{};
  std::vector<int64_t> trayChips{};  // none: no tray (a ring table bets from its action bar)
  int trayWindow = 5;                // how many of them show at once
  JackpotFactory jackpot{};          // none: the bar shows no jackpot
  bool freeChipsOnBankroll = true;
  bool speedIcon = true;
  bool settingsIcon = true;
};

// What a tap on the bar's speed icon does to the marks.
enum class SpeedIconTap {
  None,
  Steps,    // steps the level, the marks always shown
  Shows,    // shows the marks at the current level
  Toggles,  // shows and puts away the marks, which start put away
};

struct TableFrame {
  engine::Node* bar = nullptr;
  engine::Node* dock = nullptr;
  BarsToSafeArea* bars = nullptr;  // holds the bar and the dock to the window's edges
  UserMoneyPanel* money = nullptr;
  ChipBetPanelController* tray = nullptr;  // none without tray chips
  GameRuleIsolate* rules = nullptr;
  BaseJackpotPanelController* jackpot = nullptr;  // none without a jackpot

  // An action button in the dock's row, hidden until the table shows it.
  engine::Node& AddAction(const std::string& name, const std::string& text, bool gold = false) const;
  // The same, as the button a table binds.
  engine::Button* AddActionButton(const std::string& name, const std::string& text, bool gold = false) const;
  // The speed selector under the bar's speed icon, wherever the bar's right end stands; at is its
  // canvas place. With marksStep a tap on the marks steps the level.
  SpeedPanelController& AddSpeedMarks(GameType game, engine::Vec3 at, SpeedIconTap iconTap, bool marksStep) const;
};

TableFrame BuildTableFrame(engine::World& world, TableFrameOptions options);

// A table's felt: the kit's cloth on the table layer with the game's template over it, and the
// layers its widgets go on.
struct TableFelt {
  engine::Node& table;
  engine::Node& ui;
  engine::Node& top;
  engine::Node& felt;  // the template, whose anchors are its widgets' places
};
TableFelt LayFelt(engine::World& world, const std::string& feltTemplate, const std::string& name);

}  // namespace baize
