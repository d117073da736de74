// The frame every house poker table sits in: the top bar with its title, jackpot pill and rules
// page, and the dock with the bankroll (a tap on it offers the free chips), the chip tray and the
// row where the table adds its action buttons. Each table adds its felt, its settings and its
// own buttons to it.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/node.h"
#include "engine/world.h"
#include "shell/game_type.h"

namespace baize {

class BarsToSafeArea;
class ChipBetPanelController;
class GameRuleIsolate;
class JubileeDrawJackpotController;
class UserMoneyPanel;

struct HouseTableFrame {
  engine::Node* bar = nullptr;
  engine::Node* dock = nullptr;
  BarsToSafeArea* bars = nullptr;  // holds the bar and the dock to the window's edges
  UserMoneyPanel* money = nullptr;
  ChipBetPanelController* tray = nullptr;
  GameRuleIsolate* rules = nullptr;
  JubileeDrawJackpotController* jackpot = nullptr;

  // An action button in the dock's row, hidden until the table shows it.
  engine::Node& AddAction(const char* name, const std::string& text, bool gold = false) const;
};

HouseTableFrame BuildHouseTableFrame(engine::World& world, GameType game, const std::string& title,
                                     std::span<const int64_t> trayChips);

}  // namespace baize
