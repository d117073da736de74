/*
 * Calls the decision, amount and line-up functions of OmahaPokerAI directly, with no server, timer
 * or dealt cards. A case describes a position as plain numbers in an OmahaAiView around a
 * RingComputerTurn, and Rolls replaces chance, so that one exact answer can be expected. The tests
 * share no state: each case builds its own Rolls, because a used one has already dropped its
 * earlier numbers. Scripted rolls must stand in the order in which the AI asks for them.
 */
#include "games/ring/omaha/omaha_poker_ai.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

namespace baize {
namespace {

using A = RingAction;
using T = RingComputerType;
using Actions = std::vector<A>;

constexpr int kPreFlop = 0;
constexpr int kFlop = 1;
constexpr int kTurn = 2;
constexpr int kRiver = 3;

// Integer rolls in the order given, each clamped to its range; once they run out, the last one
// again. Reals are the middle of their range.
class Rolls final : public engine::Random {
 public:
  explicit Rolls(std::vector<int> rolls) : Random(1), rolls_(rolls.begin(), rolls.end()) {}
  int Range(int min, int max) override {
    // The script must hold at least one roll, as front() on an empty deque is undefined. The last
    // roll is never popped, which keeps that true for any number of calls.
    const int roll = rolls_.front();
    if (rolls_.size() > 1) rolls_.pop_front();
    // max is exclusive: 99 in the range 0 to 10 becomes 9. An empty range answers min, which also
    // keeps std::clamp from getting a lower bound above its upper one.
    return max <= min ? min : std::clamp(roll, min, max - 1);
  }
  float Range(float min, float max) override { return (min + max) / 2; }

 private:
  std::deque<int> rolls_;
};

RingPlayer Seat(T type, int iq, Money chips = 1000) {
  RingPlayer player;
  player.moneyLeft = chips;
  player.comCharacterInfo = RingComputerCharacter{type, iq};
  return player;
}

TEST(OmahaAi, EachKindReadsTheFinalHighsAndInAHighLowHandTheLows) {
  struct Case {
    const char* name;
    T type;
    int ownHigh;
    int opponentHigh;
    // Of two lows the smaller number wins, so 75321 beats 86421; -1 means no low.
    int ownLow;
    int opponentLow;
    bool highLow;
    int roll;  // every roll: 0 dares everything, 99 nothing
    A expected;
  };
  // Many rows differ from a neighbour in one input, to show what that input decides. At 300
  // against 400 the extreme hacker folds, with 75321 against 86421 it calls, and with the two lows
  // swapped it folds again.
  const Case cases[] = {
      {"extreme hacker behind", T::ExtremeHacker, 300, 400, -1, -1, true, 99, A::FOLD},
      {"extreme hacker behind with the better low", T::ExtremeHacker, 300, 400, 75321, 86421, true, 99, A::CALL},
      {"extreme hacker behind with the only low", T::ExtremeHacker, 300, 400, 86421, -1, true, 99, A::CALL},
      {"the same with high-low off", T::ExtremeHacker, 300, 400, 75321, -1, false, 99, A::FOLD},
      {"extreme hacker behind with the worse low", T::ExtremeHacker, 300, 400, 86421, 75321, true, 99, A::FOLD},
      {"extreme hacker level", T::ExtremeHacker, 300, 300, -1, -1, true, 99, A::FOLD},
      {"extreme hacker behind with a flush", T::ExtremeHacker, 513, 600, -1, -1, true, 99, A::CALL},
      {"smart level", T::Smart, 300, 300, -1, -1, true, 99, A::FOLD},
      {"hacker level, its dare failed", T::Hacker, 300, 300, -1, -1, true, 99, A::CALL},
      {"hacker behind", T::Hacker, 300, 400, -1, -1, true, 99, A::FOLD},
      {"hacker behind with the better low", T::Hacker, 300, 400, 75321, 76543, true, 99, A::CALL},
      {"normal level, daring", T::Normal, 300, 300, -1, -1, true, 0, A::RAISE},
      {"normal behind", T::Normal, 300, 400, -1, -1, true, 0, A::FOLD},
      {"sees only face-up cards: as normal", T::NormalSeeOnlyFaceUp, 300, 300, -1, -1, true, 0, A::RAISE},
      {"stupid behind plays strong", T::Stupid, 300, 400, -1, -1, true, 0, A::RAISE},
      {"stupid ahead", T::Stupid, 400, 300, -1, -1, true, 0, A::FOLD},
      {"stupid ahead, the opponent's low better", T::Stupid, 400, 300, 86421, 75321, true, 0, A::RAISE},
      {"stupid ahead with the better low", T::Stupid, 400, 300, 75321, 86421, true, 0, A::FOLD},
      {"reckless", T::Reckless, 0, 900, -1, -1, true, 0, A::RAISE},
      {"reckless for a round, on the turn", T::RecklessOnlyCurrentRound, 900, 0, -1, -1, true, 0, A::FOLD},
  };
  const Actions legal = {A::FOLD, A::CALL, A::RAISE};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RingPlayer com = Seat(c.type, 50);
    // The same player can stand on both sides because the strengths compared come from the view.
    // The round is the turn, so the chance to play on before the flop cannot hide a fold.
    const RingComputerTurn turn{.opponent = com, .com = com, .legal = legal, .round = kTurn, .level = 20};
    const OmahaAiView view{.turn = turn,
                           .ownHigh = c.ownHigh,
                           .ownLow = c.ownLow,
                           .opponentHigh = c.opponentHigh,
                           .opponentLow = c.opponentLow,
                           .highLow = c.highLow};
    Rolls rolls({c.roll});
    EXPECT_EQ(OmahaPokerAI::CalculateAction(view, rolls), c.expected);
  }
}

TEST(OmahaAi, SevenFoldsInTenBeforeTheFlopPlayOnAndAFoldWhereCheckIsFreeChecks) {
  struct Case {
    Actions legal;
    int round;
    int foldRoll;  // 0 .. 9: up to 6 plays on before the flop
    A expected;
  };
  // Rolls 0 to 6 are seven of the ten values, so 6 still calls and 7 folds. Where no call is on
  // offer the seat plays on with a raise, and on the flop even a 0 leaves the fold standing.
  const Case cases[] = {
      {{A::FOLD, A::CALL, A::RAISE}, kPreFlop, 6, A::CALL}, {{A::FOLD, A::CALL, A::RAISE}, kPreFlop, 7, A::FOLD},
      {{A::FOLD, A::RAISE}, kPreFlop, 0, A::RAISE},         {{A::FOLD, A::CALL, A::RAISE}, kFlop, 0, A::FOLD},
      {{A::FOLD, A::CHECK, A::BET}, kRiver, 9, A::CHECK},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.round) + " roll " + std::to_string(c.foldRoll));
    // Behind with no dare to make: the extreme hacker folds, or checks on a dare that fails.
    const RingPlayer com = Seat(T::ExtremeHacker, 50);
    const RingComputerTurn turn{.opponent = com, .com = com, .legal = c.legal, .round = c.round};
    const OmahaAiView view{.turn = turn, .ownHigh = 200, .opponentHigh = 300};
    const bool canCheck = std::find(c.legal.begin(), c.legal.end(), A::CHECK) != c.legal.end();
    // Where a check is legal the dare is rolled first, so 99 is put in front to make it fail.
    // Without a check this seat rolls for no dare, and a leading 99 would be taken as the fold
    // roll.
    Rolls rolls(canCheck ? std::vector<int>{99, c.foldRoll} : std::vector<int>{c.foldRoll});
    EXPECT_EQ(OmahaPokerAI::CalculateAction(view, rolls), c.expected);
  }
}

TEST(OmahaAi, AmountsFollowTheIqAndStayWithinThePotLimit) {
  struct Case {
    const char* name;
    A action;
    Money chips;
    int iq;
    int round;
    bool potLimit;
    Money potMoney;
    Money roundBets;
    Money level;
    Money expected;
  };
  // Worked through: 0.4 x 1000 x 50% = 200; (60 + 2 x 20) x 60% = 60; 10 + 990 x 50 / 200 = 257.5.
  // Under the pot limit the bet's second part is taken from the smaller of pot and remaining
  // chips: 10 + 60 x 50 / 200 = 25, but 10 + 40 x 50 / 200 = 20 for the stack of 50.
  const Case cases[] = {
      {"a raise up to the flop: 0.4 of the stack x IQ", A::RAISE, 1000, 50, kFlop, false, 60, 20, 20, 200},
      {"a raise on the river: the stack x IQ", A::RAISE, 1000, 90, kRiver, false, 60, 20, 20, 900},
      {"a pot-limit raise: the pot and twice the level as base", A::RAISE, 1000, 60, kTurn, true, 60, 20, 20, 60},
      {"a pot-limit raise before the flop: twice the big blind", A::RAISE, 1000, 95, kPreFlop, true, 0, 30, 20, 40},
      {"twice the level beyond the stack: the stack", A::RAISE, 30, 50, kTurn, false, 60, 20, 20, 30},
      {"a bet: the stake and IQ / 200 of the rest", A::BET, 1000, 50, kFlop, false, 60, 0, 0,
       Money::Parse("257.5").value()},
      {"a pot-limit bet: of the pot at most", A::BET, 1000, 50, kFlop, true, 60, 0, 0, 25},
      {"a pot-limit bet from a short stack", A::BET, 50, 50, kFlop, true, 600, 0, 0, 20},
      {"all in: the stack", A::ALL_IN, 1000, 50, kFlop, false, 60, 40, 20, 1000},
      {"all in under a pot limit: the pot and the bets", A::ALL_IN, 1000, 50, kFlop, true, 60, 40, 20, 100},
      {"a call: the level", A::CALL, 1000, 50, kFlop, true, 60, 40, 20, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RingPlayer com = Seat(T::Normal, c.iq, c.chips);
    const RingComputerTurn turn{.opponent = com, .com = com, .round = c.round, .level = c.level, .stake = 10};
    const OmahaAiView view{.turn = turn, .potMoney = c.potMoney, .roundBets = c.roundBets, .potLimit = c.potLimit};
    Rolls rolls({0});
    EXPECT_EQ(OmahaPokerAI::CalculateActionMoney(view, c.action, rolls), c.expected);
  }
}

TEST(OmahaAi, ALineUpRollsForItsTiersOnceEvenAtSevenSeats) {
  // Eight is more than a line-up can hold and gives a single character, just as one does.
  for (const int count : {1, 8}) {
    Rolls rolls({0});
    EXPECT_EQ(OmahaPokerAI::GetRandomCharacter(count, rolls).size(), 1U) << count;
  }
  // Every roll 0: the pools' first kinds at their lowest IQ, and both tier rolls succeed.
  Rolls rolls({0});
  const std::vector<RingComputerCharacter> lineUp = OmahaPokerAI::GetRandomCharacter(7, rolls);
  // Fatal on a wrong size, since the checks below index into the line-up.
  ASSERT_EQ(lineUp.size(), 7U);
  std::vector<T> types;
  for (const RingComputerCharacter& c : lineUp) types.push_back(c.Type);
  // The third place is drawn from another pool than its neighbours, hence its different kind and
  // its lowest IQ of 20 against 69.
  EXPECT_EQ(types, (std::vector<T>{T::ExtremeHacker, T::ExtremeHacker, T::NormalSeeOnlyFaceUp, T::ExtremeHacker,
                                   T::ExtremeHacker, T::ExtremeHacker, T::ExtremeHacker}));
  EXPECT_EQ(lineUp[1].IQ, 69);
  EXPECT_EQ(lineUp[2].IQ, 20);
}

}  // namespace
}  // namespace baize
