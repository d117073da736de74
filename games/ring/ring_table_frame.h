// RingTableFrame: what every ring table's scene holds alike, built once: the felt; the kit's frame
// (TableFrame) with the game's title, no jackpot and no tray, and the speed icon only at a table
// with a speed setting (never the settings icon: the settings sit on the felt between hands); the
// node the seats, pot and cards go under; the raise panel and the action bar; the settings panel.
// A game builds its own seats, pot, cards and deal onto it.
#pragma once

#include <string_view>

#include "engine/node.h"
#include "games/ring/ring_button_bar.h"
#include "games/ring/ring_game_scene.h"
#include "games/ring/ring_raise_panel.h"
#include "games/ring/ring_setting_panel.h"
#include "tablekit/table_frame.h"
#include "tablekit/user_money_panel.h"

namespace baize {

struct RingTableFrame : TableFrame {
  engine::Node* cloth = nullptr;  // the felt, with the rules' print (kit/FeltPrint "feltPrint") on it
  engine::Node* table = nullptr;
  RingRaisePanel* raise = nullptr;
  RingButtonBar* buttons = nullptr;
  engine::Node* settings = nullptr;  // the panel's node; the game adds its panel

  static RingTableFrame Build(engine::Node& root, std::string_view title, bool speedSetting, float settingsY);
  // The bankroll, the action bar, the raise panel's cancel and the settings panel's Play and free
  // chips to the table.
  void Connect(RingGameScene& scene, RingSettingPanel& panel) const;
};

}  // namespace baize
