#include "games/ring/texas_holdem/texas_holdem_setting_panel.h"

#include <string>
#include <utility>
#include <vector>

#include "shell/game_identity.h"
#include "shell/game_setting.h"
#include "shell/money_text.h"
#include "shell/user_controller.h"

namespace baize {

RingSettings TexasHoldemGameSettingPanel::Layout(bool collection) {
  using S = TexasHoldemSettings;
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
  // The stake's far end always reads the table's highest stake, though the bankroll may stop
  // the slider short of it.
  SettingRow stake = row("Stake", 1, GameSetting::STUD5_MAX_STAKE, true);
  stake.limit = Utility::ConvertMoneyNormal(Money(GameSetting::STUD5_MAX_STAKE));
  RingSettings layout{
      .title = std::string(Utility::GetGameNameFromGameType(GameType::TEXAS_HOLDEM)),
      .rows = {std::move(stake), row("Players", 2, S::MaxPlayers(collection)),
               row("Turn time", S::kMinTurn, GameSetting::STUD5_MAX_TURN_DURATION, false, " s"),
               row("Raise cap", 1, GameSetting::TEXAS_HOLDEM_MAX_RAISE)},
      .choice = {},
      .stakeRow = kStake,
      .switches = {},
  };
  if (!collection) layout.rows.push_back(row("Opponents", 0, S::kLevels - 1, false, {}, ComputerLevelNames()));
  return layout;
}

TexasHoldemGameSettingPanel::TexasHoldemGameSettingPanel(bool collection)
    : RingSettingPanel(Layout(collection)), collection_(collection) {}

void TexasHoldemGameSettingPanel::Init() {
  GetNode().SetActive(false);
  const TexasHoldemSettings stored = TexasHoldemSettings::Load(TexasHoldemSettings::MaxPlayers(collection_));
  const Money bankroll = UserController::GetInstance().BankRoll();
  SetRowRange(kStake, 1, RingStakeMax(bankroll));
  const std::optional<int64_t> stake = FitRingStake(stored.stake, bankroll);
  std::vector<int64_t> values = {stake.value_or(1), stored.playerCount, stored.turnDuration, stored.maxRaise};
  if (!collection_) {
    aiLevelIndex_ = stored.aiLevelIndex;
    values.push_back(AiLevel());
  }
  SetValues(values, 0);
  if (!stake) OfferFreeChips();
}

// A level is stored the moment it is chosen; a stored place beyond the list stays as it is
// until then.
void TexasHoldemGameSettingPanel::OnRowChanged(int row, int64_t value) {
  if (row != kAiLevel || collection_) return;
  aiLevelIndex_ = static_cast<int>(value);
  TexasHoldemSettings::SaveAiLevel(aiLevelIndex_);
}

TexasHoldemSettings TexasHoldemGameSettingPanel::Current() const {
  return {.stake = Get(kStake),
          .playerCount = static_cast<int>(Get(kPlayers)),
          .turnDuration = static_cast<int>(Get(kTurnTime)),
          .maxRaise = static_cast<int>(Get(kMaxRaise)),
          .aiLevelIndex = aiLevelIndex_};
}

}  // namespace baize
