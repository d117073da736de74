// The six table settings of the blackjack family, as data a server reads without a view. Classic
// and Lucky Lady share one family of stored keys, Spanish 21 has its own; the 21+3 switch is kept
// for each game apart. A stored shuffle mode outside the four or a deck count outside 4..8 reads
// as the default, so a damaged store never leaves the shoe empty.
#pragma once

#include "games/blackjack/blackjack_records.h"
#include "shell/game_type.h"

namespace baize {

struct BlackjackSettings {
  static constexpr int kMinDecks = 4;
  static constexpr int kMaxDecks = 8;
  static constexpr int kDefaultDecks = 6;
  static constexpr int kModes = 4;
  static constexpr BlackjackShuffleMode kDefaultMode = BlackjackShuffleMode::After75;

  int deckCount = kDefaultDecks;
  BlackjackShuffleMode shuffleMode = kDefaultMode;
  bool enableHit17 = false;  // the dealer draws to a soft 17
  bool enableMatchDealer = true;
  bool enable213 = true;
  bool enableAlwaysShowDealerCards = false;

  // As stored for the game (BLACKJACK, LUCKY_LADY_BLACKJACK or SPANISH21). 21+3 is on by default
  // in a single-game edition only.
  static BlackjackSettings Load(GameType game);
  void Store(GameType game) const;
  // Out-of-range deck counts and modes replaced by their defaults.
  BlackjackSettings Sanitized() const;

  bool operator==(const BlackjackSettings&) const = default;
};

}  // namespace baize
