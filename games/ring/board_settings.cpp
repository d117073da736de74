#include "games/ring/board_settings.h"

#include <algorithm>
#include <string>
#include <utility>

#include "shell/game_setting.h"
#include "shell/money_text.h"
#include "shell/my_player_data_saver.h"
#include "shell/player_pref_key.h"
#include "shell/user_controller.h"

namespace baize {

BoardChoices BoardChoices::Load(const BoardSettingKeys& keys, int maxPlayers, const BoardChoices& defaults) {
  using Saver = MyPlayerDataSaver;
  const int64_t stake = keys.stakeIsLong ? Saver::GetLong(keys.stake, defaults.stake)
                                         : Saver::GetInt(keys.stake, static_cast<int>(defaults.stake));
  BoardChoices c = defaults;
  c.stake = std::clamp<int64_t>(stake, 1, GameSetting::STUD5_MAX_STAKE);
  c.playerCount = std::clamp(Saver::GetInt(PlayerPrefKey::Stud5PlayerCount, defaults.playerCount), 2, maxPlayers);
  c.turnDuration =
      std::clamp(Saver::GetInt(keys.turnTime, defaults.turnDuration), kMinTurn, GameSetting::STUD5_MAX_TURN_DURATION);
  if (!keys.raiseCap.empty()) {
    c.maxRaise = std::clamp(Saver::GetInt(keys.raiseCap, defaults.maxRaise), 1, keys.maxRaise);
  }
  return c;
}

void BoardChoices::Save(const BoardSettingKeys& keys) const {
  using Saver = MyPlayerDataSaver;
  if (keys.stakeIsLong) {
    Saver::SetLong(keys.stake, stake);
  } else {
    Saver::SetInt(keys.stake, static_cast<int>(stake));
  }
  Saver::SetInt(PlayerPrefKey::Stud5PlayerCount, playerCount);
  Saver::SetInt(keys.turnTime, turnDuration);
  if (!keys.raiseCap.empty()) Saver::SetInt(keys.raiseCap, maxRaise);
}

void BoardChoices::SaveComputerLevel(int index) { MyPlayerDataSaver::SetInt(PlayerPrefKey::TexasHoldemAiLevel, index); }

std::vector<SettingRow> BoardSettingPanel::Rows(int maxPlayers) {
  return {RingSettingRow("Stake", 1, GameSetting::STUD5_MAX_STAKE, true), RingSettingRow("Players", 2, maxPlayers),
          RingSettingRow("Turn time", BoardChoices::kMinTurn, GameSetting::STUD5_MAX_TURN_DURATION, false, " s")};
}

std::vector<SettingRow> BoardSettingPanel::Rows(int maxPlayers, int maxRaise) {
  std::vector<SettingRow> rows = Rows(maxPlayers);
  // The far end reads the table's highest stake, though the bankroll may stop the slider short.
  rows[kStake].limit = Utility::ConvertMoneyNormal(Money(GameSetting::STUD5_MAX_STAKE));
  rows.push_back(RingSettingRow("Raise cap", 1, maxRaise));
  return rows;
}

SettingRow BoardSettingPanel::LevelRow() {
  return SettingRow{.label = "Opponents",
                    .min = 0,
                    .max = static_cast<int64_t>(kComputerLevelNames.size()) - 1,
                    .money = false,
                    .unit = {},
                    .names = ComputerLevelNames(),
                    .limit = {}};
}

void BoardSettingPanel::ShowStored(const BoardChoices& stored, bool stakeRangeFollowsBankroll,
                                   std::optional<int64_t> level, const std::vector<bool>& switches, int choice) {
  GetNode().SetActive(false);
  const Money bankroll = UserController::GetInstance().BankRoll();
  SetRowRange(kStake, 1, stakeRangeFollowsBankroll ? RingStakeMax(bankroll) : GameSetting::STUD5_MAX_STAKE);
  const std::optional<int64_t> stake = FitRingStake(stored.stake, bankroll);
  std::vector<int64_t> values = {stake.value_or(1), stored.playerCount, stored.turnDuration, stored.maxRaise};
  if (level) values.push_back(*level);
  SetValues(values, choice);
  if (!switches.empty()) SetSwitches(switches);
  if (!stake) OfferFreeChips();
}

void BoardSettingPanel::OnRowChanged(int row, int64_t value) {
  if (row != kAiLevel) return;
  levelIndex_ = static_cast<int>(value);
  BoardChoices::SaveComputerLevel(levelIndex_);
}

BoardChoices BoardSettingPanel::Choices() const {
  BoardChoices choices{Get(kStake), static_cast<int>(Get(kPlayers)), static_cast<int>(Get(kTurnTime))};
  if (Settings().rows.size() > kMaxRaise) choices.maxRaise = static_cast<int>(Get(kMaxRaise));
  return choices;
}

}  // namespace baize
