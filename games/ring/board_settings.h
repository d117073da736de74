// What the tables dealt with a board (hold'em, Omaha) keep alike of their settings: the stake,
// the players (the count every ring table shares), seconds per user turn and the raise cap, read
// within the settings panel's ranges (the panel is RingChoicePanel).
// Each game's record holds these four by name and adds its own choices; the stud table, which
// has no raise cap, stores the first three alike on defaults of its own.
#pragma once

#include <cstdint>
#include <string_view>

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

}  // namespace baize
