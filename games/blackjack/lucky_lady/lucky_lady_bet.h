// The Lucky Lady bet: the player's first two cards as a 20 of ten-valued cards, best of all two
// queens of hearts, the more so against a dealer blackjack. An ace counts one here: ace-nine is no 20.
#pragma once

#include <array>

#include "games/blackjack/blackjack_rules.h"

namespace baize {

enum class LuckyLadyWinType : int {
  Q_HEART_DEALER_BJ = 0,
  Q_HEART = 1,
  MATCH_20 = 2,
  SUITED_20 = 3,
  UNSUITED_20 = 4,
  NONE = 5,
};

// Pays to 1, by LuckyLadyWinType; NONE loses the stake.
inline constexpr std::array<int, 6> kLuckyLadyPays = {1000, 125, 19, 9, 4, 0};

// The class of the player's two cards against the dealer's two.
LuckyLadyWinType GetLuckyLadyWinType(int card0, int card1, bool dealerBlackjack);

// kind: the LuckyLadyWinType.
BlackjackSideBetOutcome LuckyLadyBet(const BlackjackDealtCards& cards);

}  // namespace baize
