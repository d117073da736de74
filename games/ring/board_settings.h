// What the tables dealt with a board (hold'em, Omaha) keep alike of their settings: the stake,
// the players (the count every ring table shares), seconds per user turn and the raise cap, read
// within the settings panel's ranges; and the panel that shows them, whose rows those four lead.
// Each game's record holds these four by name and adds its own choices; the stud table, which
// has no raise cap, stores the first three alike on defaults of its own.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "games/ring/ring_setting_panel.h"

namespace baize {

struct BoardSettingKeys {
  std::string_view stake;
  std::string_view turnTime;
  std::string_view raiseCap;  // empty where the table has no raise cap
  bool stakeIsLong = false;   // stored as a long, not an int: a read of the other type gives the default
  int maxRaise = 7;           // the raise cap's top
};

// The four choices as stored, each clamped to its range: stake 1..700, players 2..maxPlayers,
// turn 10..45 s, raise cap 1..the key set's top.
struct BoardChoices {
  static constexpr int64_t kDefaultStake = 14;
  static constexpr int kDefaultPlayers = 7;
  static constexpr int kDefaultTurn = 15;
  static constexpr int kMinTurn = 10;
  static constexpr int kDefaultMaxRaise = 3;

  int64_t stake = kDefaultStake;
  int playerCount = kDefaultPlayers;
  int turnDuration = kDefaultTurn;
  int maxRaise = kDefaultMaxRaise;

  // A value not stored reads as the default's (the board tables', where none are given).
  static BoardChoices Load(const BoardSettingKeys& keys, int maxPlayers, const BoardChoices& defaults);
  static BoardChoices Load(const BoardSettingKeys& keys, int maxPlayers) { return Load(keys, maxPlayers, {}); }
  void Save(const BoardSettingKeys& keys) const;
  // The computers' level as last picked, by its place in the list: one for every board table,
  // which hold'em reads back.
  static void SaveComputerLevel(int index);

  // Into and out of a game's record, which names the four alike (a record without a raise cap,
  // the first three).
  template <class Record>
  void CopyTo(Record& record) const {
    record.stake = stake;
    record.playerCount = playerCount;
    record.turnDuration = turnDuration;
    if constexpr (requires { record.maxRaise; }) record.maxRaise = maxRaise;
  }
  template <class Record>
  static BoardChoices Of(const Record& record) {
    BoardChoices choices{record.stake, record.playerCount, record.turnDuration};
    if constexpr (requires { record.maxRaise; }) choices.maxRaise = record.maxRaise;
    return choices;
  }
};

// The board tables' settings panel: stake (its slider's far end always reads the table's highest
// stake), players, turn time, raise cap and, where the game lists it, the computers' level.
class BoardSettingPanel : public RingSettingPanel {
 public:
  enum Row { kStake = 0, kPlayers = 1, kTurnTime = 2, kMaxRaise = 3, kAiLevel = 4 };

 protected:
  // The first three rows, plain; the board tables' four, the stake's far end its highest. The
  // level's row is added by a game that lists it.
  static std::vector<SettingRow> Rows(int maxPlayers);
  static std::vector<SettingRow> Rows(int maxPlayers, int maxRaise);
  static SettingRow LevelRow();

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

}  // namespace baize
