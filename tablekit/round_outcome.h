// ShowRoundOutcome: a round's result on the kit's banner with its sound, one call for a table
// whose round ends in a win, a push or a loss.
#pragma once

#include "cards/card_hand_comparer.h"
#include "shell/game_type.h"
#include "shell/money.h"

namespace baize {

class GameResultPanel;

// A win shows its amount, its words fading after winDelay. Without a banner only the sound plays.
void ShowRoundOutcome(GameResultPanel* banner, GameType game, CardHandCompareResult outcome, const Money& win,
                      float winDelay);
inline void ShowRoundOutcome(GameResultPanel& banner, GameType game, CardHandCompareResult outcome, const Money& win,
                             float winDelay) {
  ShowRoundOutcome(&banner, game, outcome, win, winDelay);
}

}  // namespace baize
