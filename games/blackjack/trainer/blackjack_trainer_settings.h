// The trainer's stored rules, those of the strategy chart and of the next drill's set-up. A
// damaged store or the calculator's deck counts read as the tables' rules.
#pragma once

#include "games/blackjack/trainer/blackjack_trainer_rules.h"

namespace baize::BlackjackTrainerSettings {

// Four decks, dealer hits soft 17, double after split, no surrender, peek when nothing is stored.
BlackjackTrainerRules Load();
void Save(const BlackjackTrainerRules& rules);

}  // namespace baize::BlackjackTrainerSettings
