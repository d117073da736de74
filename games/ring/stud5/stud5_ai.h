// Stud5AI: what the five-card stud computer seats add to the one computer player: the character
// pools and tiers, the cards each type looks at, its rule row, the sizing shares by round and the
// think times. The eight types are eight rows; the deal pattern is one flag (with the fifth card
// down, a flush or better opens a failed gate).
#pragma once

#include <vector>

#include "engine/random.h"
#include "games/ring/ring_records.h"

namespace baize::Stud5AI {

inline constexpr int LAST_ROUND_INDEX = 3;

// One character per seat (entry 0, the user's, is drawn and never read). Four and five seats may
// hold a god-tier character at seat 1 and a trash-tier one after it, each one time in five.
std::vector<RingComputerCharacter> GetRandomCharacter(int playerCount, engine::Random& random);

// The value of the cards a type looks at in a round, of either seat's five cards (a normal seat's:
// those dealt so far).
int HandView(RingComputerType type, const CardHand& hand, int round);

// The whole move, drawn in this order: the action, always an entry of the legal list (FOLD only
// when CHECK is not legal); the new round total for it, unrounded and uncapped (the server rounds
// and caps it); the think time.
RingComputerMove ChooseMove(const RingComputerTurn& turn, Stud5Variants variant, engine::Random& random);
RingAction CalculateAction(const RingComputerTurn& turn, Stud5Variants variant, engine::Random& random);
Money CalculateActionMoney(const RingComputerTurn& turn, RingAction action);
float CalculateTimeComThink(const RingComputerTurn& turn, RingAction action, engine::Random& random);

}  // namespace baize::Stud5AI
