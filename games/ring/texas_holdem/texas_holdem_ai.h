// TexasHoldemAI: the hold'em computer seats. Each hand every seat draws a character (a kind and
// an IQ) from the pool and tiers it shares with Omaha, shifted by the table's AI level; at its
// turn a seat sees everything (the opponent's hole cards and the whole board, dealt or not),
// compares the two hand values without kickers and picks an action by its kind's rule row, an
// amount and a think time. A decision ranks two hands of at most seven cards and allocates
// nothing, so it never holds up a frame.
#pragma once

#include <vector>

#include "engine/random.h"
#include "games/ring/ring_records.h"
#include "shell/money.h"

namespace baize {

enum class TexasHoldemRound : int {
  PRE_FLOP = 0,
  FLOP = 1,
  TURN = 2,
  RIVER = 3,
  END = 4,
};

// The strength setting: "Auto", "Very stupid", "Pretty stupid", "Normal", "Clever", "Cheater".
enum class TexasHoldemAiLevel : int {
  AUTO = 0,
  EXTREME_STUPID = 1,
  PRETTY_STUPID = 2,
  NORMAL = 3,
  CLEVER = 4,
  HACKER = 5,
};

namespace TexasHoldemAI {

// The level the character draw gets for one hand: 0 for AUTO, else a roll of 0 .. 2 x level - 1.
// A roll of 0 draws as AUTO does.
int RollAiLevel(TexasHoldemAiLevel level, engine::Random& random);

// One character per seat, entry i for seat i; entry 0 (the user's) is drawn and never read.
// Outside 2..7 seats, the user's entry alone. aiLevel is a roll of RollAiLevel (0..9).
std::vector<RingComputerCharacter> GetRandomCharacter(int playerCount, int aiLevel, engine::Random& random);
// One character of the pool, shifted by the level.
RingComputerCharacter GetRandomCharacter(int aiLevel, engine::Random& random);

// The whole move, of a turn seeing the opponent's hole cards and the whole board: the action, an
// entry of the legal list (FOLD only when CHECK is not legal); the new round total of a bet or
// raise, at most the turn's maximum, else as CalculateActionMoney; the think time.
RingComputerMove ChooseMove(const RingComputerTurn& turn, engine::Random& random);

// Its three parts, in the order they draw.
RingAction CalculateAction(const RingComputerTurn& turn, engine::Random& random);
// The new round total by the sizing formulas, neither rounded nor capped.
Money CalculateActionMoney(const RingPlayer& com, RingAction action, const Money& level, const Money& previousLevel,
                           const Money& stake, engine::Random& random);
float CalculateTimeComThink(RingAction lastAction, RingAction action, TexasHoldemRound round, bool isSpeedUp,
                            float speed, engine::Random& random);

}  // namespace TexasHoldemAI

}  // namespace baize
