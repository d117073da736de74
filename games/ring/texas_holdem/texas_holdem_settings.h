// The hold'em table's stored choices and its timings. The settings panel is the one writer of the
// choices: the board tables' four (stake, players, seconds per user turn, raise cap) and the
// computers' level, stored by its place in the level list.
#pragma once

#include <cstdint>
#include <string_view>

#include "games/ring/board_settings.h"

namespace baize {

struct TexasHoldemSettings {
  static constexpr int kCollectionMaxPlayers = 5;
  static constexpr int kLevels = 6;  // the level list: Auto, Very stupid ... Cheater

  int64_t stake = BoardChoices::kDefaultStake;
  int playerCount = BoardChoices::kDefaultPlayers;
  int turnDuration = BoardChoices::kDefaultTurn;
  int maxRaise = BoardChoices::kDefaultMaxRaise;
  int aiLevelIndex = 0;  // as stored; a place beyond the list plays and reads as Normal
  static constexpr auto kLevel = &TexasHoldemSettings::aiLevelIndex;  // the panel's level row

  // The stored values, each within the panel's range for a table of up to maxPlayers seats.
  static TexasHoldemSettings Load(int maxPlayers);
  // Stake, players, turn time and raise cap; the level is stored when it is chosen
  // (BoardChoices::SaveComputerLevel).
  void Save() const;

  // The seats a table may have: five in the collection, seven in the game's own edition.
  static int MaxPlayers(bool collection);
  // The level of a place in the list (AUTO 0 ... HACKER 5), and its name there.
  static int AiLevelOf(int index);
  static std::string_view AiLevelName(int index);
};

}  // namespace baize
