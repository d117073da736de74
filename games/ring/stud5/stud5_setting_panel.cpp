/*
 * Lays out the stud panel's rows for the seat limit and lists the deal names in stored order: 0,
 * then 1.
 */
#include "games/ring/stud5/stud5_setting_panel.h"

#include "shell/game_setting.h"

namespace baize {

RingSettings Stud5GameSettingPanel::Layout() {
  return LayoutOf(GameType::STUD5, Rows(GameSetting::STUD5_MAX_PLAYER),
                  {.names = {"One Down, Three Up, One Down - Hong Kong Poker", "One Down, Four Up - Mexican Stud"},
                   .shortNames = {"HongKong Poker", "Mexican Stud"}});
}

}  // namespace baize
