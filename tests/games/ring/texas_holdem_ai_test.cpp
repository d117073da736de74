#include "games/ring/texas_holdem/texas_holdem_ai.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string_view>
#include <vector>

#include "games/ring/computer_player.h"

namespace baize {
namespace {

using A = RingAction;
using T = RingComputerType;
using R = TexasHoldemRound;

// Integer rolls in the order given, each clamped to its range; once they run out, the last one
// again. Reals are min + (max - min) x a fixed fraction.
class Rolls final : public engine::Random {
 public:
  Rolls(std::vector<int> rolls, float real = 0) : Random(1), rolls_(rolls.begin(), rolls.end()), real_(real) {}
  int Range(int min, int max) override {
    int roll = rolls_.front();
    if (rolls_.size() > 1) rolls_.pop_front();
    return max <= min ? min : std::clamp(roll, min, max - 1);
  }
  float Range(float min, float max) override { return min + (max - min) * real_; }

 private:
  std::deque<int> rolls_;
  float real_;
};

// "Ks", "Td", "2h": rank then suit (spades, clubs, diamonds, hearts).
int Id(std::string_view card) {
  constexpr std::string_view kRanks = "A23456789TJQK";
  constexpr std::string_view kSuits = "scdh";
  return static_cast<int>(kRanks.find(card[0]) * 4 + kSuits.find(card[1]));
}
std::vector<int> Ids(std::initializer_list<std::string_view> cards) {
  std::vector<int> ids;
  for (const std::string_view card : cards) ids.push_back(Id(card));
  return ids;
}

RingPlayer Seat(std::vector<int> hole, T type = T::None, int iq = 0, Money chips = 1000) {
  RingPlayer player;
  player.hand = CardHand(hole);
  player.moneyLeft = chips;
  if (type != T::None) player.comCharacterInfo = RingComputerCharacter{type, iq};
  return player;
}

bool InList(std::span<const T> list, T type) { return std::find(list.begin(), list.end(), type) != list.end(); }

TEST(TexasHoldemAi, EachKindPlaysItsRowOnTheCardsItSees) {
  // The computer's two cards, its opponent's and the board.
  struct Deal {
    std::vector<int> own;
    std::vector<int> opponent;
    std::vector<int> board;
  };
  const auto queens = Ids({"Qs", "Qd"});
  const auto kingThree = Ids({"Kc", "3d"});
  const auto board = Ids({"2s", "7d", "9c", "Kh", "4c"});
  // On the flop 2 7 9 a pair of queens leads K3; the turn's king puts K3 ahead.
  const Deal kQueensBehind{queens, kingThree, board};
  const Deal kKingThreeAhead{kingThree, queens, board};
  // Both a pair of kings on K 9 5 3 2: the values tie, the kicker is not looked at.
  const Deal kTiedKings{Ids({"Kc", "7d"}), Ids({"Ah", "Kd"}), Ids({"Ks", "9d", "5c", "3h", "2s"})};
  const Deal kClubFlush{Ids({"Ac", "Jc"}), queens, Ids({"2c", "7d", "9c", "Kh", "4c"})};
  const Deal kNoFlush{Ids({"Ad", "Jd"}), Ids({"3s", "5h"}), board};
  struct Case {
    const char* name;
    T type;
    int iq;
    std::vector<int> rolls;
    Deal deal;
    std::vector<A> legal;
    R round;
    A expected;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"normal sees the flop alone and presses on",
       T::Normal, 60, {0}, kQueensBehind, {A::FOLD, A::CALL}, R::FLOP, A::CALL},
      {"smart sees the turn on the flop and gives up",
       T::Smart, 90, {0}, kQueensBehind, {A::FOLD, A::CALL}, R::FLOP, A::FOLD},
      {"smart on the pre-flop sees the flop",
       T::Smart, 90, {0}, kQueensBehind, {A::FOLD, A::CALL}, R::PRE_FLOP, A::CALL},
      {"a hacker sees the whole board from the start",
       T::Hacker, 79, {0}, kQueensBehind, {A::FOLD, A::CALL}, R::FLOP, A::FOLD},
      {"tied values: an extreme hacker retreats",
       T::ExtremeHacker, 95, {0}, kTiedKings, {A::FOLD, A::CALL}, R::RIVER, A::FOLD},
      {"tied values: a hacker does not",
       T::Hacker, 79, {0}, kTiedKings, {A::FOLD, A::CALL}, R::RIVER, A::CALL},
      {"tied values: stupid backs off",
       T::Stupid, 39, {0}, kTiedKings, {A::FOLD, A::CALL}, R::RIVER, A::FOLD},
      {"stupid behind presses on",
       T::Stupid, 39, {0}, kQueensBehind, {A::FOLD, A::CALL}, R::RIVER, A::CALL},
      {"an extreme hacker behind checks only on a dare",
       T::ExtremeHacker, 95, {0}, kQueensBehind, {A::FOLD, A::CHECK, A::BET}, R::TURN, A::CHECK},
      {"a failed dare folds, and a fold where it may check checks",
       T::ExtremeHacker, 69, {99}, kQueensBehind, {A::FOLD, A::CHECK, A::BET}, R::TURN, A::CHECK},
      {"pre-flop the failed dare's fold becomes a raise seven times in ten",
       T::ExtremeHacker, 69, {99, 6}, kQueensBehind, {A::CHECK, A::RAISE}, R::PRE_FLOP, A::RAISE},
      {"and stands three times in ten",
       T::ExtremeHacker, 69, {99, 7}, kQueensBehind, {A::CHECK, A::RAISE}, R::PRE_FLOP, A::CHECK},
      {"a pre-flop fold facing a bet becomes a call",
       T::Hacker, 79, {3}, kQueensBehind, {A::FOLD, A::CALL, A::RAISE, A::ALL_IN}, R::PRE_FLOP, A::CALL},
      {"after the pre-flop a fold stands",
       T::Hacker, 79, {3}, kQueensBehind, {A::FOLD, A::CALL, A::RAISE, A::ALL_IN}, R::FLOP, A::FOLD},
      {"normal pre-flop ranks two cards, so a failed dare takes the first entry",
       T::Normal, 40, {99, 9}, kQueensBehind, {A::FOLD, A::CALL, A::RAISE}, R::PRE_FLOP, A::FOLD},
      {"smart ahead in the big blind's option raises when the dare fails too",
       T::Smart, 69, {99}, kQueensBehind, {A::CHECK, A::RAISE}, R::PRE_FLOP, A::RAISE},
      {"a flush opens a hacker's failed gate",
       T::Hacker, 50, {99}, kClubFlush, {A::FOLD, A::CHECK, A::BET}, R::RIVER, A::BET},
      {"without one the gate checks",
       T::Hacker, 50, {99}, kNoFlush, {A::FOLD, A::CHECK, A::BET}, R::RIVER, A::CHECK},
      {"reckless raises on any cards",
       T::Reckless, 30, {99}, kKingThreeAhead, {A::FOLD, A::CALL, A::RAISE, A::ALL_IN}, R::RIVER, A::RAISE},
      {"a round bold only while the board is young gives up on the turn",
       T::RecklessOnlyCurrentRound, 60, {0}, kKingThreeAhead, {A::FOLD, A::CALL, A::RAISE}, R::TURN, A::FOLD},
      {"and goes all in on the flop",
       T::RecklessOnlyCurrentRound, 60, {0}, kKingThreeAhead,
       {A::FOLD, A::CALL, A::RAISE, A::ALL_IN}, R::FLOP, A::ALL_IN},
      {"a seat without a character checks, else folds",
       T::None, 0, {9}, kQueensBehind, {A::FOLD, A::CALL}, R::RIVER, A::FOLD},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rolls random(c.rolls);
    const RingPlayer own = Seat(c.deal.own, c.type, c.iq);
    const RingPlayer opponent = Seat(c.deal.opponent);
    const RingComputerTurn view{
        .opponent = opponent, .com = own, .board = c.deal.board, .legal = c.legal, .round = static_cast<int>(c.round)};
    EXPECT_EQ(TexasHoldemAI::CalculateAction(view, random), c.expected);
  }
}

TEST(TexasHoldemAi, AmountsFollowTheIqAndARaiseStopsAtTheSeatsChips) {
  struct Case {
    T type;
    int iq;
    A action;  // legal beside FOLD and CALL, and what the seat takes
    Money expected;
  };
  // Level 40, previous level 20, stack 1,000, stake 10, nothing in yet this round; the think
  // time takes the view's last action, round and speed.
  const auto board = Ids({"2s", "7d", "9c", "Kh", "4c"});
  for (const Case c : {Case{T::Reckless, 80, A::RAISE, 812}, Case{T::Reckless, 103, A::RAISE, 1000},
                       Case{T::Reckless, 60, A::BET, 307}}) {
    SCOPED_TRACE(c.iq);
    const RingPlayer com = Seat(Ids({"Kc", "3d"}), c.type, c.iq);
    const RingPlayer opponent = Seat(Ids({"Qs", "Qd"}));
    const std::vector<A> legal = {A::FOLD, A::CALL, c.action};
    Rolls random({99});
    const RingComputerTurn view{.opponent = opponent,
                                .com = com,
                                .board = board,
                                .legal = legal,
                                .round = static_cast<int>(R::RIVER),
                                .level = c.action == A::BET ? 0 : 40,
                                .previousLevel = c.action == A::BET ? 0 : 20,
                                .stake = 10,
                                .maximum = 1000,
                                .roundAction = A::RAISE,
                                .speed = 2};
    const RingComputerMove move = TexasHoldemAI::ChooseMove(view, random);
    EXPECT_EQ(move.action, c.action);
    EXPECT_EQ(move.amount, c.expected);
    // After a raise on the river at speed 2: (0.5 x 2 x (3 + 2)) x 1.6 + 1.2 x 0.25, doubled.
    EXPECT_NEAR(move.thinkSeconds, 16.6F, 1e-3);
  }
  // Unbounded, the sizing would pass the chips: the cap is the move's, not the formula's.
  const RingPlayer bold = Seat({}, T::Smart, 103);
  Rolls random({17});
  EXPECT_EQ(TexasHoldemAI::CalculateActionMoney(bold, A::RAISE, 40, 20, 10, random),
            Money::Parse("1028.2").value_or(0));
  EXPECT_EQ(TexasHoldemAI::CalculateActionMoney(bold, A::CALL, 40, 20, 10, random), 40);
  EXPECT_EQ(TexasHoldemAI::CalculateActionMoney(bold, A::ALL_IN, 40, 20, 10, random), 1000);
  EXPECT_EQ(TexasHoldemAI::CalculateActionMoney(bold, A::CHECK, 40, 20, 10, random), 0);
  EXPECT_EQ(TexasHoldemAI::CalculateActionMoney(bold, A::NONE, 40, 20, 10, random), 17);
}

TEST(TexasHoldemAi, ThinkTimeCountsTheSpeedTwice) {
  struct Case {
    A last;
    A chosen;
    R round;
    float speed;
    bool userFolded;
    float shortest;
    float longest;
  };
  for (const Case c : {Case{A::CHECK, A::CALL, R::FLOP, 1, false, 1.15F, 1.238F},
                       Case{A::RAISE, A::CALL, R::PRE_FLOP, 1, false, 1.324F, 1.5F},
                       Case{A::CHECK, A::CALL, R::FLOP, 2, false, 4.5F, 4.676F},
                       Case{A::NONE, A::ALL_IN, R::RIVER, 1, false, 1.9F, 3.228F},
                       Case{A::BET, A::RAISE, R::TURN, 3, true, 0.15F, 0.15F}}) {
    SCOPED_TRACE(static_cast<int>(c.chosen) * 10 + static_cast<int>(c.round));
    float shortest = 1e9F;
    float longest = 0;
    for (const auto& [roll, real] : {std::pair{0, 0.0F}, {0, 1.0F}, {99, 0.0F}, {99, 1.0F}}) {
      Rolls random({roll}, real);
      const float t = TexasHoldemAI::CalculateTimeComThink(c.last, c.chosen, c.round, c.userFolded, c.speed, random);
      shortest = std::min(shortest, t);
      longest = std::max(longest, t);
    }
    EXPECT_NEAR(shortest, c.shortest, 1e-3);
    EXPECT_NEAR(longest, c.longest, 1e-3);
  }
}

TEST(TexasHoldemAi, OneSeatsCharacterByLevel) {
  struct Case {
    int aiLevel;
    int roll;
    T type;
    int iq;
  };
  // Every integer roll the same: it picks the list entry and the IQ it names, within range.
  for (const Case c : {
           Case{0, 16, T::Smart, 69},           // the pool, unshifted
           Case{9, 99, T::ExtremeHacker, 103},  // no pool pick at the top, no tier roll won
           Case{1, 2, T::Stupid, 2},            // god tier won, then the trash tier twice
           Case{4, 10, T::Stupid, 8},           // the trash tier wins over the god tier
           Case{8, 10, T::Hacker, 56},          // the god tier wins where the trash chance is small
           Case{5, 99, T::Smart, 95},           // level 5 shifts nothing
       }) {
    SCOPED_TRACE(c.aiLevel);
    Rolls random({c.roll});
    const RingComputerCharacter character = TexasHoldemAI::GetRandomCharacter(c.aiLevel, random);
    EXPECT_EQ(character.Type, c.type);
    EXPECT_EQ(character.IQ, c.iq);
  }
}

TEST(TexasHoldemAi, LineUpsSeatTiersFirstAndTwoPairsAtSeven) {
  // Roll 16 wins every tier chance and picks Hacker, Stupid and Smart of the tier and pool lists.
  struct Case {
    int players;
    int aiLevel;
    std::vector<T> computers;
  };
  for (const Case& c : std::vector<Case>{
           {1, 0, {}},
           {2, 0, {T::Smart}},
           {3, 0, {T::Smart, T::Smart}},
           {4, 0, {T::Hacker, T::Stupid, T::Smart}},
           {6, 0, {T::Hacker, T::Stupid, T::Smart, T::Smart, T::Smart}},
           {7, 0, {T::Hacker, T::Stupid, T::Hacker, T::Stupid, T::Smart, T::Smart}},
           {7, 6, {T::Hacker, T::Hacker, T::Hacker, T::Hacker, T::Hacker, T::Hacker}},  // no trash tier
           {8, 0, {}},
       }) {
    SCOPED_TRACE(c.players * 10 + c.aiLevel);
    Rolls random({16});
    const auto list = TexasHoldemAI::GetRandomCharacter(c.players, c.aiLevel, random);
    ASSERT_EQ(list.size(), c.computers.size() + 1);
    for (size_t seat = 1; seat < list.size(); ++seat) EXPECT_EQ(list[seat].Type, c.computers[seat - 1]) << seat;
  }
}

TEST(TexasHoldemAi, EveryLevelDrawsKindsOfThePoolsWithinTheirIqs) {
  engine::Random random(11);
  for (int setting = 0; setting <= 5; ++setting) {
    for (int hand = 0; hand < 300; ++hand) {
      const int aiLevel = TexasHoldemAI::RollAiLevel(static_cast<TexasHoldemAiLevel>(setting), random);
      ASSERT_GE(aiLevel, 0);
      ASSERT_LT(aiLevel, std::max(1, 2 * setting));
      for (int players = 2; players <= 7; ++players) {
        const auto list = TexasHoldemAI::GetRandomCharacter(players, aiLevel, random);
        ASSERT_EQ(list.size(), static_cast<size_t>(players));
        for (size_t seat = 1; seat < list.size(); ++seat) {
          const RingComputerCharacter& c = list[seat];
          ASSERT_TRUE(InList(ComputerPlayer::BoardCast().pool, c.Type)) << static_cast<int>(c.Type);
          ASSERT_GE(c.IQ, aiLevel == 0 ? 10 : 2);
          ASSERT_LE(c.IQ, aiLevel == 0 ? 95 : 103);
          // The three lowest levels seat only the trash tier, also in the tier draws.
          if (aiLevel >= 1 && aiLevel <= 3) ASSERT_TRUE(InList(ComputerPlayer::BoardCast().trashTier, c.Type));
        }
      }
    }
  }
}

}  // namespace
}  // namespace baize
