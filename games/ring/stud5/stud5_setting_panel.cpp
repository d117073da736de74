#include "games/ring/stud5/stud5_setting_panel.h"

#include "shell/game_identity.h"
#include "shell/game_setting.h"
#include "shell/user_controller.h"

namespace baize {

RingSettings Stud5GameSettingPanel::Layout() {
  return RingSettings{
      .title = std::string(Utility::GetGameNameFromGameType(GameType::STUD5)),
      .rows = {RingSettingRow("Stake", 1, GameSetting::STUD5_MAX_STAKE, true),
               RingSettingRow("Players", 2, GameSetting::STUD5_MAX_PLAYER),
               RingSettingRow("Turn time", 10, GameSetting::STUD5_MAX_TURN_DURATION, false, " s")},
      .choice = {.names = {"One Down, Three Up, One Down - Hong Kong Poker", "One Down, Four Up - Mexican Stud"},
                 .shortNames = {"HongKong Poker", "Mexican Stud"}},
      .stakeRow = kStake,
      .switches = {},
  };
}

void Stud5GameSettingPanel::Init() {
  GetNode().SetActive(false);
  const Stud5Settings stored = Stud5Settings::Load();
  const std::optional<int64_t> stake = FitRingStake(stored.stake, UserController::GetInstance().BankRoll());
  SetValues({stake.value_or(1), stored.playerCount, stored.turnDuration}, static_cast<int>(stored.variant));
  if (!stake) OfferFreeChips();
}

Stud5Settings Stud5GameSettingPanel::Current() const {
  return {
      .stake = GetStake(), .playerCount = GetPlayerCount(), .turnDuration = GetTurnDuration(), .variant = GetVariant()};
}

}  // namespace baize
