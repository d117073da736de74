// What the tables dealt with a board (hold'em, Omaha) keep alike of their settings: the stake,
// the players (the count every ring table shares), seconds per user turn and the raise cap, read
// within the settings panel's ranges (the panel is RingChoicePanel).
// Each game's record holds these four by name and adds its own choices; the stud table, which
// has no raise cap, stores the first three alike on defaults of its own. A record is loaded and
// stored whole here (LoadRecord, SaveRecord), under the keys it names.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace baize {

struct BoardSettingKeys {
  std::string_view stake;
  std::string_view turnTime;
  std::string_view raiseCap = {};  // empty where the table has no raise cap
  bool stakeIsLong = false;        // stored as a long, not an int: a read of the other type gives the default
  int maxRaise = 7;                // the raise cap's top
  // Where a record adds them: its named choice's place, its switches in the record's order, and
  // the level's place (read here; it is stored the moment it is chosen).
  std::string_view choice = {};
  std::array<std::string_view, 2> switches = {};
  std::string_view level = {};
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

  // A game's whole record, a value not stored reading as the record's own default: the shared
  // choices, then what it adds by the members it names, kSwitches, kChoice (of kChoices, one out
  // of range reading as the first) and kLevel.
  template <class Record>
  static Record LoadRecord(const BoardSettingKeys& keys, int maxPlayers) {
    Record record;
    Load(keys, maxPlayers, Of(record)).CopyTo(record);
    if constexpr (requires { Record::kSwitches; }) {
      for (size_t i = 0; i < Record::kSwitches.size(); ++i) {
        record.*Record::kSwitches[i] = LoadSwitch(keys.switches[i], record.*Record::kSwitches[i]);
      }
    }
    if constexpr (requires { Record::kChoice; }) {
      const int place = LoadPlace(keys.choice, 0);
      record.*Record::kChoice = static_cast<std::remove_cvref_t<decltype(record.*Record::kChoice)>>(
          place >= 0 && place < Record::kChoices ? place : 0);
    }
    if constexpr (requires { Record::kLevel; }) record.*Record::kLevel = LoadPlace(keys.level, record.*Record::kLevel);
    return record;
  }
  // All but the level.
  template <class Record>
  static void SaveRecord(const Record& record, const BoardSettingKeys& keys) {
    Of(record).Save(keys);
    if constexpr (requires { Record::kSwitches; }) {
      for (size_t i = 0; i < Record::kSwitches.size(); ++i) SaveSwitch(keys.switches[i], record.*Record::kSwitches[i]);
    }
    if constexpr (requires { Record::kChoice; }) SavePlace(keys.choice, static_cast<int>(record.*Record::kChoice));
  }

 private:
  static bool LoadSwitch(std::string_view key, bool fallback);
  static void SaveSwitch(std::string_view key, bool on);
  static int LoadPlace(std::string_view key, int fallback);
  static void SavePlace(std::string_view key, int place);
};

}  // namespace baize
