#include "games/ring/omaha/omaha_poker_game_setting_panel.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "shell/game_identity.h"
#include "shell/game_setting.h"
#include "shell/money_text.h"
#include "shell/user_controller.h"

namespace baize {

RingSettings OmahaPokerGameSettingPanel::Layout() {
  using S = OmahaSettings;
  const auto row = [](std::string label, int64_t min, int64_t max, bool money = false, std::string unit = {},
                      std::vector<std::string> names = {}) {
    return SettingRow{.label = std::move(label),
                      .min = min,
                      .max = max,
                      .money = money,
                      .unit = std::move(unit),
                      .names = std::move(names),
                      .limit = {}};
  };
  SettingRow stake = row("Stake", 1, GameSetting::STUD5_MAX_STAKE, true);
  stake.limit = Utility::ConvertMoneyNormal(Money(GameSetting::STUD5_MAX_STAKE));
  return RingSettings{
      .title = std::string(Utility::GetGameNameFromGameType(GameType::OMAHA_POKER)),
      .rows = {std::move(stake), row("Players", 2, GameSetting::OMAHA_MAX_PLAYER),
               row("Turn time", S::kMinTurn, GameSetting::STUD5_MAX_TURN_DURATION, false, " s"),
               row("Raise cap", 1, GameSetting::OMAHA_POKER_MAX_RAISE),
               row("Opponents", 0, static_cast<int64_t>(kComputerLevelNames.size()) - 1, false, {},
                   ComputerLevelNames())},
      .choice = {},
      .stakeRow = kStake,
      .switches = {"Pot limit", "High-low"},
  };
}

void OmahaPokerGameSettingPanel::Init() {
  GetNode().SetActive(false);
  const OmahaSettings stored = OmahaSettings::Load();
  const Money bankroll = UserController::GetInstance().BankRoll();
  // Only the stored stake follows the bankroll; the slider keeps the table's whole range.
  SetRowRange(kStake, 1, GameSetting::STUD5_MAX_STAKE);
  const std::optional<int64_t> stake = FitRingStake(stored.stake, bankroll);
  SetValues({stake.value_or(1), stored.playerCount, stored.turnDuration, stored.maxRaise, aiLevel_}, 0);
  SetSwitches({stored.potLimit, stored.highLow});
  if (!stake) OfferFreeChips();
}

void OmahaPokerGameSettingPanel::OnRowChanged(int row, int64_t value) {
  if (row != kAiLevel) return;
  aiLevel_ = static_cast<int>(value);
  OmahaSettings::SaveAiLevel(aiLevel_);
}

OmahaSettings OmahaPokerGameSettingPanel::Current() const {
  return {.stake = Get(kStake),
          .playerCount = static_cast<int>(Get(kPlayers)),
          .turnDuration = static_cast<int>(Get(kTurnTime)),
          .maxRaise = static_cast<int>(Get(kMaxRaise)),
          .potLimit = Switch(kPotLimit),
          .highLow = Switch(kHighLow)};
}

}  // namespace baize
