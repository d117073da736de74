// GameSetting: the app's constants (money units and defaults, free chips, the jackpot fee,
// ring-game limits, computer players' names, layers) and its one flag set from the cloud.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "shell/money.h"

namespace baize {

struct GameSetting {
  // Money units: the formatter's K to Quin and the tiers of the winnings damping.
  static constexpr Money OneQuintillion = int64_t{1'000'000'000'000'000'000};
  static constexpr Money OneQuadrillion = int64_t{1'000'000'000'000'000};
  static constexpr int64_t OneTrillion = 1'000'000'000'000;
  static constexpr int64_t OneBillion = 1'000'000'000;
  static constexpr int64_t OneMillion = 1'000'000;
  static constexpr int64_t OneThousand = 1'000;

  static constexpr int64_t IsolateCheckNewGameInterval = 259'200;  // seconds: three days
  static constexpr int64_t JackpotBetMoney = 2;
  static constexpr int DefaultLastBet = 42;
  static constexpr int DefaultDialogItemFontSize = 45;
  static constexpr float WinJackpotChipInterval = 0.3F;
  static constexpr int currentAppVersionCode = 95;
  static constexpr int BAN_LUCK_MAX_COM = 6;
  static constexpr std::array<std::string_view, 8> LIST_PLAYER_NAME = {"Windy", "Presley", "Harley", "Miley",
                                                                       "Riley", "Ashley",  "Marley", "Everly"};
  static constexpr std::string_view TRAIL_TAG_NAME = "Trail";
  static constexpr std::string_view IngameUILayerName = "InGameUI";
  static constexpr std::string_view FUNCTION_CANVAS_NAME = "functionCanvas";
  static constexpr std::string_view TOP_UI_SORTING_LAYER_NAME = "TopUI";
  static constexpr std::string_view GAME_PLAY_CANVAS_NAME = "gamePlayCanvas";
  static constexpr std::string_view UI_CANVAS_NAME = "UI_CANVAS_NAME";
  static constexpr std::string_view DEFAULT_CARD_BACK_NAME = "-1";

  static constexpr int DEFAULT_MONEY = 2'345;
  static constexpr int DEFAULT_BET_MONEY = 44;
  static constexpr int DEFAULT_REFILL_MONEY = 10;
  static constexpr int CHIP_AWARD_PLAY_NEW_GAME = 12'345;
  static constexpr int DEFAULT_BANKROLL_OPTION = 4;
  static constexpr float DEFAULT_GET_MORE_CHIP_BANKROLL = 10.0F;
  static constexpr Money DEFAULT_ADS_MONEY = 3'109;

  static constexpr int STUD5_MAX_CARD = 5;
  static constexpr int STUD5_MAX_PLAYER = 5;
  static constexpr int STUD5_MAX_STAKE = 700;
  static constexpr int STUD5_MAX_TURN_DURATION = 45;
  static constexpr int TEXAS_HOLDEM_MAX_RAISE = 7;
  static constexpr int OMAHA_POKER_MAX_RAISE = 7;
  static constexpr int OMAHA_MAX_PLAYER = 7;
  static constexpr int STUD5_DEFAULT_PLAYER = 5;
  static constexpr int STUD5_DEFAULT_STAKE = 10;
  static constexpr int STUD5_DEFAULT_TURN_DURATION = 30;
  static constexpr float DEFAULT_TIME_AUTO_HIDE_DIALOG = 5.0F;

  static constexpr int SLOT_MACHINE_DAILY_TICKET = 30;
  static constexpr int SLOT_MACHINE_ADS_TICKET = 3;

  // Whether the cloud configuration's version differs from the stored one; false in every new
  // world until the configuration check has run.
  static bool& HaveNewConfig();
  // Base seconds between two interstitials for the game open now.
  static int GetShowAdsInterval();
};

}  // namespace baize
