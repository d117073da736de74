/*
 * Ties the Omaha choices to the shared board-table code: one key table serves both loading and
 * saving, so a choice is read back from where it was written. The panel layout and the timings
 * likewise start from the shared ones and add what Omaha needs.
 */
#include "games/ring/omaha/omaha_settings.h"

#include <utility>
#include <vector>

#include "shell/game_setting.h"
#include "shell/player_pref_key.h"

namespace baize {

namespace {

// The switch keys stand in the order of OmahaSettings::kSwitches and of the labels in PanelLayout;
// a new order has to be made in all three.
constexpr BoardSettingKeys kKeys{.stake = PlayerPrefKey::OmahaPokerStake,
                                 .turnTime = PlayerPrefKey::OmahaPokerTimeDuration,
                                 .raiseCap = PlayerPrefKey::OmahaPokerMaxRaise,
                                 .stakeIsLong = false,
                                 .maxRaise = GameSetting::OMAHA_POKER_MAX_RAISE,
                                 .switches = {PlayerPrefKey::OmahaPotLimitMode, PlayerPrefKey::OmahaHighLowMode}};

}  // namespace

OmahaSettings OmahaSettings::Load() {
  return BoardChoices::LoadRecord<OmahaSettings>(kKeys, GameSetting::OMAHA_MAX_PLAYER);
}

void OmahaSettings::Save() const { BoardChoices::SaveRecord(*this, kKeys); }

RingSettings OmahaSettings::PanelLayout() {
  std::vector<SettingRow> rows =
      RingChoicePanel::Rows(GameSetting::OMAHA_MAX_PLAYER, GameSetting::OMAHA_POKER_MAX_RAISE);
  rows.push_back(RingChoicePanel::LevelRow());
  return RingChoicePanel::LayoutOf(GameType::OMAHA_POKER, std::move(rows), {}, {"Pot limit", "High-low"});
}

BoardTimings OmahaSettings::Times(float speedFactor) {
  BoardTimings times = BoardTimings::At(speedFactor);
  // Replaces the shared pause after At, so it is scaled here: factor 0.5 gives 0.925 s.
  times.timeDelayBetweenPotWin = kDelayBetweenPotWins * speedFactor;
  return times;
}

}  // namespace baize
