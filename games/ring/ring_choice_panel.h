// RingChoicePanel: the choice panel every ring table shows between hands (stud's, hold'em's and
// Omaha's), over the stored choices (BoardChoices): stake, players and turn time, and where the
// game has them the raise cap, the computers' level, a named choice and switches.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "games/ring/board_settings.h"
#include "games/ring/ring_setting_panel.h"
#include "shell/game_type.h"

namespace baize {

// Its slider's far end reads the table's highest stake at a board table.
// A stud table has no raise cap; the level row is listed by a game that has one.
class RingChoicePanel : public RingSettingPanel {
 public:
  enum Row { kStake = 0, kPlayers = 1, kTurnTime = 2, kMaxRaise = 3, kAiLevel = 4 };

  // The first three rows, plain; the board tables' four, the stake's far end its highest. The
  // level's row is added by a game that lists it.
  static std::vector<SettingRow> Rows(int maxPlayers);
  static std::vector<SettingRow> Rows(int maxPlayers, int maxRaise);
  static SettingRow LevelRow();
  // A game's panel: its name for a title, its rows led by the stake, its named choice and switches.
  static RingSettings LayoutOf(GameType game, std::vector<SettingRow> rows, SettingChoice choice = {},
                               std::vector<std::string> switches = {});

 protected:
  using RingSettingPanel::RingSettingPanel;
  // The panel stays hidden and shows the stored choices, the stake fitted to the bankroll (when
  // none fits, the lowest and the free-chip offer), on a stake slider that ends at a
  // two-hundredth of the bankroll or at the table's highest stake; then the level where one is
  // listed, the switches and the named choice.
  void ShowStored(const BoardChoices& stored, bool stakeRangeFollowsBankroll, std::optional<int64_t> level,
                  const std::vector<bool>& switches, int choice = 0);
  // The rows' values; a panel without a raise cap leaves the record's default.
  BoardChoices Choices() const;
  // The level's place in the list: as the game sets it, then as last chosen, which is stored at
  // once.
  int LevelIndex() const { return levelIndex_; }
  void SetLevelIndex(int index) { levelIndex_ = index; }
  void OnRowChanged(int row, int64_t value) override;

 private:
  int levelIndex_ = 0;
};

// A game's panel over its stored record: Init shows the record as stored, Current reads the
// panel back into one, Save stores it. The record names what it adds to the shared rows by the
// members that hold it: kSwitches (its on/off switches, in the panel's order), kChoice (the
// named choice) and kLevel (the level's place in the list). A listed level shows as last chosen
// at this table, never as stored. A record that lays out its own panel (PanelLayout) needs no
// panel class of its game: the panel is this one.
template <class Record>
class RingChoicePanelOf : public RingChoicePanel {
 public:
  RingChoicePanelOf()
    requires requires { Record::PanelLayout(); }
      : RingChoicePanel(Record::PanelLayout()) {}

  void Init() {
    const Record stored = Record::Load();
    std::vector<bool> switches;
    if constexpr (requires { Record::kSwitches; }) {
      for (const auto flag : Record::kSwitches) switches.push_back(stored.*flag);
    }
    int choice = 0;
    if constexpr (requires { Record::kChoice; }) choice = static_cast<int>(stored.*Record::kChoice);
    const bool listsLevel = Settings().rows.size() > kAiLevel;
    ShowStored(BoardChoices::Of(stored), false, listsLevel ? std::optional<int64_t>(LevelIndex()) : std::nullopt,
               switches, choice);
  }
  Record Current() const {
    Record current;
    Choices().CopyTo(current);
    if constexpr (requires { Record::kSwitches; }) {
      for (size_t i = 0; i < Record::kSwitches.size(); ++i) current.*Record::kSwitches[i] = Switch(static_cast<int>(i));
    }
    if constexpr (requires { Record::kChoice; }) {
      current.*Record::kChoice = static_cast<std::remove_cvref_t<decltype(current.*Record::kChoice)>>(Choice());
    }
    if constexpr (requires { Record::kLevel; }) current.*Record::kLevel = LevelIndex();
    return current;
  }
  void Save() const override { Current().Save(); }

 protected:
  using RingChoicePanel::RingChoicePanel;
};

}  // namespace baize
