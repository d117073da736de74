#include "games/ring/stud5/stud5_setting_panel.h"

#include "shell/game_setting.h"

namespace baize {

RingSettings Stud5GameSettingPanel::Settings() {
  return RingSettings{
      .title = "Five-card stud",
      .rows = {{.key = "Stud5Stake",
                .label = "Stake",
                .min = 1,
                .max = GameSetting::STUD5_MAX_STAKE,
                .fallback = GameSetting::STUD5_DEFAULT_STAKE,
                .money = true,
                .wide = true,
                .unit = {}},
               {.key = "Stud5PlayerCount",
                .label = "Players",
                .min = 2,
                .max = GameSetting::STUD5_MAX_PLAYER,
                .fallback = GameSetting::STUD5_DEFAULT_PLAYER,
                .money = false,
                .wide = false,
                .unit = {}},
               {.key = "Stud5TimeDuration",
                .label = "Turn time",
                .min = 10,
                .max = GameSetting::STUD5_MAX_TURN_DURATION,
                .fallback = GameSetting::STUD5_DEFAULT_TURN_DURATION,
                .money = false,
                .wide = false,
                .unit = " s"}},
      .choice = {.key = "Stud5Variants",
                 .names = {"One Down, Three Up, One Down - Hong Kong Poker", "One Down, Four Up - Mexican Stud"},
                 .shortNames = {"HongKong Poker", "Mexican Stud"},
                 .fallback = static_cast<int>(Stud5Variants::ONE_DOWN_THREE_UP_ONE_DOWN)},
      .stakeRow = kStake,
      .affordFactor = 200,
  };
}

}  // namespace baize
