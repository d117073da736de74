/*
 * Checks the stud computer player and the emoticon picker with rolls fixed in advance, so that
 * each choice has one expected outcome. FixedRoll replaces the random source, Seat builds a player
 * from card ids, and the table tests pass both through Stud5AI's static functions for the action,
 * the amount and the think time. The hand view and the character draw are tested on their own, the
 * draw first over seeded random rolls and then with fixed ones. The tests share only the constant
 * hands, so they can run in any order.
 */
#include "games/ring/computer_player.h"

#include <gtest/gtest.h>

#include <vector>

#include "games/ring/stud5/stud5_ai.h"

namespace baize {
namespace {

using A = RingAction;
using T = RingComputerType;

// Every roll the same: 0 lets any IQ dare, 99 stops all but the boldest.
class FixedRoll final : public engine::Random {
 public:
  // The base needs a seed, but both overrides ignore its generator, so the 1 has no effect on any
  // result.
  explicit FixedRoll(int roll, float real = 0) : Random(1), roll_(roll), real_(real) {}
  // The upper end is exclusive, so one roll fits ranges of any size: 99 in a range of 0 to 13
  // gives 12. std::clamp needs min below max here; an empty range is not allowed.
  int Range(int min, int max) override { return std::clamp(roll_, min, max - 1); }
  // A real of 0 gives the shortest value and 1 gives max itself, so two objects are enough to
  // probe both ends of a range.
  float Range(float min, float max) override { return min + (max - min) * real_; }

 private:
  int roll_;
  float real_;
};

// With type None the character stays unset and iq is ignored; that is how opponents and the "no
// character" case are built.
RingPlayer Seat(std::vector<int> cards, T type = T::None, int iq = 0, Money chips = 1000) {
  RingPlayer player;
  player.hand = CardHand(cards);
  player.moneyLeft = chips;
  if (type != T::None) player.comCharacterInfo = RingComputerCharacter{type, iq};
  return player;
}

// Ids: rank index x 4 + suit (spades, clubs, diamonds, hearts), the ace at rank index 0.
const std::vector<int> kHighCard = {4, 13, 26, 35, 47};     // 2 4 7 9 Q
// Also dealt to both sides at once, to make the level case.
const std::vector<int> kPairOfKings = {48, 49, 6, 15, 22};  // K K 2 4 6
const std::vector<int> kSpadeFlush = {0, 8, 16, 24, 36};    // A 3 5 7 10, all spades

TEST(Stud5Computer, EachTypeFollowsItsRow) {
  // One decision: a computer seat, the cards it faces, the moves open to it and the one it must
  // pick.
  struct Case {
    const char* name;
    T type;
    int iq;
    // Compared with the IQ scaled by a dare factor. At factor 1.1, IQ 91 gives 100.1 and beats a
    // roll of 99, while IQ 90 gives 99 and only ties it, which fails.
    int roll;
    std::vector<int> own;
    std::vector<int> opponent;
    // The order matters, because some fallbacks pick by position: entry 1 of FOLD, CHECK, BET is
    // CHECK, but entry 1 of FOLD, RAISE, ALL_IN is RAISE.
    std::vector<A> legal;
    // Only the two hacker flush cases that offer a check turn on this: same cards and roll, but
    // BET with the last card down and CHECK with it up.
    Stud5Variants variant;
    A expected;
  };
  const auto up = Stud5Variants::ONE_DOWN_FOUR_UP;
  const auto down = Stud5Variants::ONE_DOWN_THREE_UP_ONE_DOWN;
  const Case cases[] = {
      {"an extreme hacker behind checks",
       T::ExtremeHacker,
       95,
       0,
       kHighCard,
       kPairOfKings,
       {A::FOLD, A::CHECK, A::BET},
       up,
       A::CHECK},
      {"an extreme hacker behind folds to a bet",
       T::ExtremeHacker,
       95,
       0,
       kHighCard,
       kPairOfKings,
       {A::FOLD, A::CALL, A::RAISE, A::ALL_IN},
       up,
       A::FOLD},
      {"level counts as behind for an extreme hacker",
       T::ExtremeHacker,
       95,
       0,
       kPairOfKings,
       kPairOfKings,
       {A::FOLD, A::CALL},
       up,
       A::FOLD},
      {"stupid ahead backs off", T::Stupid, 39, 0, kPairOfKings, kHighCard, {A::FOLD, A::CALL}, up, A::FOLD},
      {"stupid behind presses on when it dares",
       T::Stupid,
       39,
       0,
       kHighCard,
       kPairOfKings,
       {A::FOLD, A::CALL},
       up,
       A::CALL},
      {"stupid behind without the dare checks",
       T::Stupid,
       10,
       99,
       kHighCard,
       kPairOfKings,
       {A::FOLD, A::CHECK, A::BET},
       up,
       A::CHECK},
      {"smart ahead, bet dare failed: entry 1",
       T::Smart,
       69,
       99,
       kPairOfKings,
       kHighCard,
       {A::FOLD, A::CHECK, A::BET},
       up,
       A::CHECK},
      {"reckless raises on the weakest cards",
       T::Reckless,
       30,
       99,
       kHighCard,
       kSpadeFlush,
       {A::FOLD, A::CALL, A::RAISE},
       up,
       A::RAISE},
      {"reckless goes all in first when it dares",
       T::Reckless,
       30,
       0,
       kHighCard,
       kSpadeFlush,
       {A::FOLD, A::CALL, A::RAISE, A::ALL_IN},
       up,
       A::ALL_IN},
      {"a hacker's flush opens a failed gate with the fifth card down",
       T::Hacker,
       50,
       99,
       kSpadeFlush,
       kHighCard,
       {A::FOLD, A::CHECK, A::BET},
       down,
       A::BET},
      {"not with every card up", T::Hacker, 50, 99, kSpadeFlush, kHighCard, {A::FOLD, A::CHECK, A::BET}, up, A::CHECK},
      {"a failed gate without a check: entry 1",
       T::Hacker,
       50,
       99,
       kSpadeFlush,
       kHighCard,
       {A::FOLD, A::RAISE, A::ALL_IN},
       up,
       A::RAISE},
      {"a failed full dare without a check: entry 0",
       T::Normal,
       79,
       99,
       kPairOfKings,
       kHighCard,
       {A::FOLD, A::CALL, A::RAISE, A::ALL_IN},
       up,
       A::FOLD},
      {"IQ 91 passes a 1.1 dare at any roll",
       T::Smart,
       91,
       99,
       kPairOfKings,
       kHighCard,
       {A::FOLD, A::CALL, A::RAISE, A::ALL_IN},
       up,
       A::ALL_IN},
      {"IQ 90 does not",
       T::Smart,
       90,
       99,
       kPairOfKings,
       kHighCard,
       {A::FOLD, A::CALL, A::RAISE, A::ALL_IN},
       up,
       A::CALL},
      {"no character: check, else fold", T::None, 0, 0, kSpadeFlush, kHighCard, {A::FOLD, A::CALL}, up, A::FOLD},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FixedRoll random(c.roll);
    const RingPlayer opponent = Seat(c.opponent);
    const RingPlayer own = Seat(c.own, c.type, c.iq);
    // Round 3 is the last one, with all five cards dealt, so the whole hands are compared.
    const A action =
        Stud5AI::CalculateAction({.opponent = opponent, .com = own, .legal = c.legal, .round = 3}, c.variant, random);
    EXPECT_EQ(action, c.expected);
  }
}

// Round 0 means two cards dealt. The expected views read as the high card's rank, with the ace as
// 14, plus 100 for a pair: K K is 113, A 3 is 14, A 3 A is 114.
TEST(Stud5Computer, NormalSeesOnlyTheCardsDealtAndSmartTheNextOneToo) {
  // Own: K K then low cards; the opponent's pair of aces comes only with its third card.
  const RingPlayer own = Seat({48, 49, 4, 13, 26}, T::Normal, 20);
  // The second ace sits at index 2, just past the two cards of round 0, so a view that looks one
  // card ahead differs from one that does not.
  const RingPlayer opponent = Seat({0, 9, 1, 35, 47});
  EXPECT_EQ(Stud5AI::HandView(T::Normal, own.hand, 0), 113);              // K K
  EXPECT_EQ(Stud5AI::HandView(T::Normal, opponent.hand, 0), 14);          // A 3
  EXPECT_EQ(Stud5AI::HandView(T::Smart, opponent.hand, 0), 114);          // A 3 A
  EXPECT_EQ(Stud5AI::HandView(T::NormalSeeOnlyFaceUp, own.hand, 0), 13);  // K alone
  EXPECT_EQ(Stud5AI::HandView(T::Hacker, opponent.hand, 0), 114);
}

// The amounts fit a minimum plus a share of the chips above it, doubled in round 3. A bet starts
// at the stake: 10 + 15% of 1000 = 160, then 10 + 30% = 310. A raise starts at the level plus the
// last step, 20 + 10 = 30: 30 + 30% of 980 = 324, then 30 + 60% = 618. A call is the level itself
// and an all-in the whole 1010.
TEST(Stud5Computer, BetsAndRaisesScaleWithIqAndTheLastRound) {
  const RingPlayer com = Seat({}, T::Smart, 60, 1010);
  struct Case {
    A action;
    int round;
    Money level;
    Money previous;
    Money expected;
  };
  for (const Case c : {Case{A::BET, 0, 0, 0, 160}, Case{A::BET, 2, 0, 0, 160}, Case{A::BET, 3, 0, 0, 310},
                       Case{A::RAISE, 1, 20, 10, 324}, Case{A::RAISE, 3, 20, 10, 618}, Case{A::CALL, 1, 20, 10, 20},
                       Case{A::ALL_IN, 1, 20, 10, 1010}}) {
    // Folds action and round into one number, so that a failure tells which row it came from; this
    // works while rounds stay below 10.
    SCOPED_TRACE(static_cast<int>(c.action) * 10 + c.round);
    const RingComputerTurn turn{
        .opponent = com, .com = com, .round = c.round, .level = c.level, .previousLevel = c.previous, .stake = 10};
    EXPECT_EQ(Stud5AI::CalculateActionMoney(turn, c.action), c.expected);
  }
}

// Each row runs twice, with all rolls at their lowest and then at their highest, to pin both ends
// of the range. When the user has folded, both ends are 0.15, so the rolls no longer matter there.
TEST(Stud5Computer, ThinkTimesSpanTheirRanges) {
  struct Case {
    A last;
    A chosen;
    int round;
    bool speedUp;
    float shortest;
    float longest;
  };
  for (const Case c :
       {Case{A::RAISE, A::CALL, 3, false, 2.3635F, 2.5791F}, Case{A::NONE, A::CHECK, 0, false, 0.3393F, 0.7286F},
        Case{A::BET, A::ALL_IN, 2, true, 0.15F, 0.15F}}) {
    FixedRoll low(0, 0);
    FixedRoll high(99, 1);
    const RingPlayer seat;
    const RingComputerTurn turn{
        .opponent = seat, .com = seat, .round = c.round, .roundAction = c.last, .userFolded = c.speedUp};
    EXPECT_NEAR(Stud5AI::CalculateTimeComThink(turn, c.chosen, low), c.shortest, 1e-3);
    EXPECT_NEAR(Stud5AI::CalculateTimeComThink(turn, c.chosen, high), c.longest, 1e-3);
  }
}

// The random part checks list sizes and IQ limits: two to five players give that many characters,
// while 1 and 6 give a list of one. The seed is fixed, so a failure repeats.
TEST(Stud5Computer, TiersSitOnlyAtTablesOfFourOrFive) {
  engine::Random random(7);
  for (int i = 0; i < 400; ++i) {
    for (int players = 1; players <= 6; ++players) {
      const auto list = Stud5AI::GetRandomCharacter(players, random);
      ASSERT_EQ(list.size(), players >= 2 && players <= 5 ? static_cast<size_t>(players) : 1U);
      for (const RingComputerCharacter& c : list) {
        ASSERT_GE(c.IQ, 10);
        ASSERT_LE(c.IQ, 95);
      }
    }
  }
  // Every roll 0: both tiers at five seats, the god tier first; none at three.
  FixedRoll tiers(0);
  // The fixed roll makes the tier seats predictable; indexes 1 to 3 are checked and the other two
  // left open.
  const auto five = Stud5AI::GetRandomCharacter(5, tiers);
  EXPECT_EQ(five[1].Type, T::ExtremeHacker);
  EXPECT_EQ(five[2].Type, T::NormalSeeOnlyFaceUp);
  EXPECT_EQ(five[3].Type, T::ExtremeHacker);
  FixedRoll tiers3(19);  // a tier roll that would succeed picks main-pool index 12 at three seats
  // All three seats share the roll, so a single one of another type would show that a tier was
  // drawn at a table too small for it.
  for (const RingComputerCharacter& c : Stud5AI::GetRandomCharacter(3, tiers3)) EXPECT_EQ(c.Type, T::Stupid);
}

// A roll of 99 fails the chance draws, so a face that still appears was forced. The flag forces
// one only for a real action: CHECK with true gives DISGUST, but NONE stays without a face even
// then.
TEST(ComputerEmoticons, AUserFoldOrAllInAlwaysDrawsItsFaceAndMustPlayNeverStaysBlank) {
  FixedRoll never(99);
  EXPECT_EQ(ComputerPlayer::GetEmoTypePostActionComForPlayer(A::FOLD, never), EmoticonType::COM_ON_USER_FOLD);
  EXPECT_EQ(ComputerPlayer::GetEmoTypePostActionComForPlayer(A::ALL_IN, never), EmoticonType::COM_ON_USER_ALL_IN);
  EXPECT_EQ(ComputerPlayer::GetEmoTypePostActionComForPlayer(A::CHECK, never), EmoticonType::NONE);
  EXPECT_EQ(ComputerPlayer::GetEmoTypePostActionComForOtherCom(A::CHECK, false, never), EmoticonType::NONE);
  EXPECT_EQ(ComputerPlayer::GetEmoTypePostActionComForOtherCom(A::CHECK, true, never), EmoticonType::DISGUST);
  EXPECT_EQ(ComputerPlayer::GetEmoTypePostActionComForOtherCom(A::NONE, true, never), EmoticonType::NONE);
}

}  // namespace
}  // namespace baize
