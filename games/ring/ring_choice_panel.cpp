/*
 * Fills the shared ring choice panel from stored choices and reads it back. Rows are addressed by
 * their place in the list, so Rows, the values in ShowStored and the Row enum must keep one order:
 * stake, players, turn time, raise cap, level. ShowStored writes the panel, Choices reads it, and
 * a change of the level row is stored at once.
 */
#include "games/ring/ring_choice_panel.h"

#include <utility>

#include "shell/game_identity.h"
#include "shell/game_setting.h"
#include "shell/money_text.h"
#include "shell/user_controller.h"

namespace baize {

std::vector<SettingRow> RingChoicePanel::Rows(int maxPlayers) {
  return {RingSettingRow("Stake", 1, GameSetting::STUD5_MAX_STAKE, true), RingSettingRow("Players", 2, maxPlayers),
          RingSettingRow("Turn time", BoardChoices::kMinTurn, GameSetting::STUD5_MAX_TURN_DURATION, false, " s")};
}

std::vector<SettingRow> RingChoicePanel::Rows(int maxPlayers, int maxRaise) {
  std::vector<SettingRow> rows = Rows(maxPlayers);
  // The far end reads the table's highest stake, though the bankroll may stop the slider short.
  rows[kStake].limit = Utility::ConvertMoneyNormal(Money(GameSetting::STUD5_MAX_STAKE));
  rows.push_back(RingSettingRow("Raise cap", 1, maxRaise));
  return rows;
}

// The row's value is an index into the level names, hence a range from 0 to one less than their
// number.
SettingRow RingChoicePanel::LevelRow() {
  return SettingRow{.label = "Opponents",
                    .min = 0,
                    .max = static_cast<int64_t>(kComputerLevelNames.size()) - 1,
                    .money = false,
                    .unit = {},
                    .names = ComputerLevelNames(),
                    .limit = {}};
}

RingSettings RingChoicePanel::LayoutOf(GameType game, std::vector<SettingRow> rows, SettingChoice choice,
                                       std::vector<std::string> switches) {
  return RingSettings{.title = std::string(Utility::GetGameNameFromGameType(game)),
                      .rows = std::move(rows),
                      .choice = std::move(choice),
                      .stakeRow = kStake,
                      .switches = std::move(switches)};
}

void RingChoicePanel::ShowStored(const BoardChoices& stored, bool stakeRangeFollowsBankroll,
                                 std::optional<int64_t> level, const std::vector<bool>& switches, int choice) {
  GetNode().SetActive(false);
  const Money bankroll = UserController::GetInstance().BankRoll();
  SetRowRange(kStake, 1, stakeRangeFollowsBankroll ? RingStakeMax(bankroll) : GameSetting::STUD5_MAX_STAKE);
  // An empty result means no stake fits the bankroll; the slider then shows 1 and the free-chip
  // offer follows once the panel is filled.
  const std::optional<int64_t> stake = FitRingStake(stored.stake, bankroll);
  std::vector<int64_t> values = {stake.value_or(1), stored.playerCount, stored.turnDuration, stored.maxRaise};
  // The level goes in last, at index kAiLevel, which holds only because the raise cap's value is
  // listed before it.
  if (level) values.push_back(*level);
  SetValues(values, choice);
  if (!switches.empty()) SetSwitches(switches);
  if (!stake) OfferFreeChips();
}

void RingChoicePanel::OnRowChanged(int row, int64_t value) {
  if (row != kAiLevel) return;
  levelIndex_ = static_cast<int>(value);
  BoardChoices::SaveComputerLevel(levelIndex_);
}

BoardChoices RingChoicePanel::Choices() const {
  BoardChoices choices{Get(kStake), static_cast<int>(Get(kPlayers)), static_cast<int>(Get(kTurnTime))};
  // More than three rows means index 3 exists. The test looks at the count alone, so a level row
  // without a raise cap before it would be read as the cap.
  if (Settings().rows.size() > kMaxRaise) choices.maxRaise = static_cast<int>(Get(kMaxRaise));
  return choices;
}

}  // namespace baize
