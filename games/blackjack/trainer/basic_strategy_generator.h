// The basic-strategy tables computed from the rules, never typed in: the exact expectation of
// every play of a two-card hand against an up card, with the dealer's hand drawn from the shoe
// less every card the player holds, and the table text the strategy loader reads. Pure: the same
// rules always give the same text, so a table can be computed on any thread.
#pragma once

#include <optional>
#include <string>

#include "games/blackjack/trainer/blackjack_trainer_action.h"
#include "games/blackjack/trainer/blackjack_trainer_rules.h"

namespace baize {

// Expectations per unit staked, the dealer's blackjack already taken into account.
struct StrategyCellValues {
  double stand = 0;
  double hit = 0;
  double dbl = 0;
  std::optional<double> split;      // pair rows only
  std::optional<double> surrender;  // where the rules offer it against this up card
};

// Row and dealer keys as the tables use them: hard 5..20, soft 13..20, pair 2..11; dealer 2..11.
StrategyCellValues EvaluateStrategyCell(const BlackjackTrainerRules& rules, BlackjackTrainerPlayerHandKind kind,
                                        int rowKey, int dealerKey);

// The cell's code: "S", "H" or "P" when best; a best double "DH" when hitting beats standing,
// else "DS"; a best surrender "R" followed by the best of the others.
std::string BestPlayCode(const StrategyCellValues& values);

// The whole table: two head lines, hard 5..21, a head line, soft 13..21, a head line, pairs
// 2..11; each row its label and ten tab-separated cells for dealer two to ace.
std::string GenerateStrategyTableText(const BlackjackTrainerRules& rules);

}  // namespace baize
