// RingSettingPanel: the panel a ring table shows between hands: rows of whole-number settings
// (stake, players, turn time, and what a game adds), each with minus, slider and plus; one
// choice of named options (the stud deal pattern); on/off switches (Omaha's pot limit and
// high-low); the Play button. The rows and their ranges
// are the game's data, and so are the stored values: the game's panel reads and writes its own
// settings record. A bankroll short of the stake is offered free chips.
// Template: ring/SettingPanel (parts row0..row4 each with minus, slider, plus; choice0..choice2;
// switch0, switch1; play; properties title, and on each row label, value and limit).
//
// Interface (for the table):
//   RingSettingPanel(settings)
//   SetValues(values, choice)     what the rows and the choice show (kept within their ranges)
//   SetSwitches(on), Switch(i)    the switches' states; OnClickSwitch(i) flips one
//   Show(), Dimiss(), IsOpen()    with the free-chip offer when the bankroll is below the stake
//   Get(row), SetRow(row, value), Choice()
//   SetRowRange(row, min, max)    a range that follows the bankroll (the stake's)
//   CanAfford()                   the bankroll covers the stake
//   OfferFreeChips()              the not-enough-money dialog, whose button takes free chips
//   OnClickPlus(row), OnClickMinus(row), OnClickChoice(index)
//   Save()                        the game's panel stores its record; also when the panel goes
//   onPlay()                      Play was tapped
//   onFreeChips(targetStake)      the user took the free-chip offer
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/widgets.h"
#include "shell/money.h"

namespace baize {

struct SettingRow {
  std::string label;  // shown on the row
  int64_t min = 0;
  int64_t max = 0;
  bool money = false;              // shown as an amount
  std::string unit;                // after the figure (" s")
  std::vector<std::string> names;  // shown in place of the figure, by value from min (a level)
  std::string limit;               // a fixed figure at the slider's far end, whatever its range
};

// A row of whole numbers, shown as an amount where money says so, with a unit after the figure.
SettingRow RingSettingRow(std::string label, int64_t min, int64_t max, bool money = false, std::string unit = {});

struct SettingChoice {
  std::vector<std::string> names;       // as the panel shows them
  std::vector<std::string> shortNames;  // for the table's records
};

struct RingSettings {
  std::string title;
  std::vector<SettingRow> rows;
  SettingChoice choice;
  int stakeRow = 0;
  std::vector<std::string> switches;  // the on/off switches' captions
};

// The computers' levels as a level row names them, by place; a table that takes no level still
// lists them (Omaha stores the pick for hold'em).
inline constexpr std::array<std::string_view, 6> kComputerLevelNames = {"Auto",   "Very stupid", "Pretty stupid",
                                                                        "Normal", "Clever",      "Cheater"};
std::vector<std::string> ComputerLevelNames();

// The stake a ring table starts from, fitted to the bankroll when its settings are prepared:
// kept while 200 stakes do not exceed the bankroll, else the largest stake up to 700 whose 200
// fall below it; none when not even a stake of 1 does (the panel then offers free chips).
std::optional<int64_t> FitRingStake(int64_t stake, const Money& bankroll);
// The stake slider's end for a bankroll: a two-hundredth of it in whole chips, at most 700 and
// at least 1, so the range never ends below its start.
int64_t RingStakeMax(const Money& bankroll);

class RingSettingPanel : public engine::Component {
 public:
  static constexpr int kRows = 5;
  static constexpr int kChoices = 3;
  static constexpr int kSwitches = 2;
  static constexpr float kTimeShow = 0.25F;
  static constexpr int kFreeChipStakeMax = 20;  // a free-chip target stake is 1 to 19

  explicit RingSettingPanel(RingSettings settings) : settings_(std::move(settings)) {}

  void SetValues(const std::vector<int64_t>& values, int choice);
  void Show();
  void Dimiss();
  bool IsOpen() const { return open_; }
  int64_t Get(int row) const { return values_.at(static_cast<size_t>(row)); }
  void SetRow(int row, int64_t value);
  void SetRowRange(int row, int64_t min, int64_t max);
  int64_t RowMax(int row) const { return settings_.rows.at(static_cast<size_t>(row)).max; }
  int Choice() const { return choice_; }
  void SetSwitches(const std::vector<bool>& on);
  bool Switch(int index) const { return switches_.at(static_cast<size_t>(index)); }
  void OnClickSwitch(int index);
  bool CanAfford() const;
  void OnClickPlus(int row) { Step(row, 1); }
  void OnClickMinus(int row) { Step(row, -1); }
  void OnClickChoice(int index);
  void OfferFreeChips();
  virtual void Save() const {}
  const RingSettings& Settings() const { return settings_; }

  std::function<void()> onPlay;
  std::function<void(int)> onFreeChips;

 protected:
  void Awake() override;
  // The user moved a row (by slider, minus or plus; not SetValues).
  virtual void OnRowChanged(int /*row*/, int64_t /*value*/) {}
  void OnDestroyed() override {
    if (ready_) Save();
  }

 private:
  void Step(int row, int change);
  void ShowRow(int row);
  void Changed(int row);
  void ShowSwitches();

  RingSettings settings_;
  std::vector<int64_t> values_;
  std::vector<engine::Node*> rows_;
  std::vector<engine::Slider*> sliders_;
  std::vector<engine::Node*> choices_;
  std::vector<engine::Node*> switchParts_;
  std::vector<bool> switches_;
  int choice_ = 0;
  bool open_ = false;
  bool ready_ = false;
};

}  // namespace baize
