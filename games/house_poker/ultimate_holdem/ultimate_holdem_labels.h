// The pay tables and the settings of the Ultimate Texas Hold'em table. The pay table shows trips,
// the blind, bad beat and the six-card bonus as the chosen tables pay them, and lights the row a
// settled bet paid on; the settings panel holds the house poker switches, the hints, the trips
// and bad-beat switches and the choice of each table. Neither moves money: the server pays by
// the same records.
#pragma once

#include <array>
#include <vector>

#include "games/house_poker/ultimate_holdem/ultimate_holdem_settings.h"
#include "tablekit/payout_panel.h"
#include "tablekit/setting_panel.h"

namespace baize {

class UltimateHoldemPayoutTable : public PayoutPanelController {
 public:
  enum class Bet { Trips, Blind, BadBeat, SixCard };

  using PayoutPanelController::PayoutPanelController;

  // The pays of the chosen tables.
  void ShowTables(const UltimateHoldemSettings& settings, PayTable sixCard);
  // The row of a hand value in a bet's table, lit as a win or a loss; none below its rows.
  void Light(Bet bet, int handValue, bool won);
  PayoutTableItem* Row(Bet bet, int handValue) const;

 protected:
  void Start() override;

 private:
  std::array<std::vector<PayoutTableItem*>, 4> rows_;
  UltimateHoldemSettings settings_;
  std::vector<std::pair<int, int>> sixCard_;
};

class UltimateHoldemSettingPanel : public BaseSettingShowHintPanel {
 public:
  // Two choices of a table within this long are one tap (a pair of parts can both report it).
  static constexpr double kChoiceGuard = 0.1;

  UltimateHoldemSettingPanel()
      : BaseSettingShowHintPanel({TableSwitch::SixCardBet, TableSwitch::ShowHandRank, TableSwitch::ShowCardAfterFold}) {
  }

  void Init() override;
  void Show() override;
  const UltimateHoldemSettings& Own() const { return own_; }
  bool EnableTrip() const { return own_.trips; }
  bool EnableBadBeat() const { return own_.badBeat; }
  void OnClickEnableTrip();
  void OnClickEnableBadBeat();
  void OnTripsTableChosen(int table);
  void OnBadBeatTableChosen(int table);
  void OnSixCardTableChosen(int index) override;

  // Hears every change of the pays shown: the own tables and the six-card table.
  std::function<void()> onTablesChanged;

 protected:
  void BindParts() override;

 private:
  void Mark() const;
  // Whether a table choice counts: the panel is set up and open, and no choice came just before.
  bool TakesChoice();

  UltimateHoldemSettings own_;
  double lastChoice_ = -99;
};

}  // namespace baize
