// OmahaPokerAI: the Omaha computer seats. Each hand every seat draws a character (a kind and an IQ)
// from the pool and tiers the board games share, one tier roll each at any table of four or more;
// the table's level list plays no part. At its turn a seat compares its final hands with its
// opponent's: both are read from the real hole cards and the whole board, dealt or not, so the
// high values (without kickers) and, in a high-low hand, the lows are those of the showdown. Its
// kind's rule row picks the action, sized within the pot limit when there is one.
#pragma once

#include <vector>

#include "engine/random.h"
#include "games/ring/ring_records.h"
#include "shell/money.h"

namespace baize {

// What a computer seat sees when it is to act: the engine's turn, and what the server adds of
// its own state.
struct OmahaAiView {
  const RingComputerTurn& turn;
  // The final values of the seat's hands and of its opponent's (the first other seat still in,
  // else the user): high on the five-card scale, low as its digits or -1 for none.
  int ownHigh = 0;
  int ownLow = -1;
  int opponentHigh = 0;
  int opponentLow = -1;
  Money potMoney{};   // gathered into the pots by earlier rounds
  Money roundBets{};  // every seat's bets of this round together
  bool potLimit = false;
  bool highLow = false;
};

namespace OmahaPokerAI {

// One character per seat, entry i for seat i; entry 0 (the user's) is drawn and never read.
// Outside 2..7 seats, the user's entry alone.
std::vector<RingComputerCharacter> GetRandomCharacter(int playerCount, engine::Random& random);

// The whole move, drawn in this order: the action, an entry of the legal list (FOLD only when
// CHECK is not legal); a bet's or raise's new round total, unrounded (the server rounds and caps
// it); the think time.
RingComputerMove ChooseMove(const OmahaAiView& view, engine::Random& random);

RingAction CalculateAction(const OmahaAiView& view, engine::Random& random);
// The amount of an action: the level for a call, a bet's or raise's new round total. A bet is the
// stake plus the seat's chips above it times IQ / 200 (under a pot limit that part at most the pot
// with the round's bets); a raise the base (the seat's chips, or under a pot limit the pot plus
// twice the level when that is no more) times 0.4 up to the flop and 1 later, times IQ / 100, at
// least twice the level and at most the base; an all-in the pot with the round's bets under a pot
// limit, else the seat's chips (it moves the whole stack whatever this says).
Money CalculateActionMoney(const OmahaAiView& view, RingAction action, engine::Random& random);

}  // namespace OmahaPokerAI

}  // namespace baize
