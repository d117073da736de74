// A set hand: each row plays its own joker, and the two-card hand may not outrank the five-card
// hand, a tie being valid.
#include "games/pai_gow/pai_gow_split.h"

#include <gtest/gtest.h>

#include "games/pai_gow/paigow_ai.h"
#include "tests/games/pai_gow/pai_gow_cards.h"

namespace baize {
namespace {

using testing::PaiGowCards;

TEST(PaiGowSplit, TheTwoCardHandMayNotOutrankTheFive) {
  struct Case {
    const char* two;
    const char* five;
    bool valid;
  };
  const Case cases[] = {
      {"As 2c", "Ah Kd Qc Js 9h", true},   // the five is read from its top
      {"As Kc", "Ah Kd 7c 5s 3h", true},   // equal tops: the longer hand
      {"Ks Qc", "Kh Jd 9c 5s 3h", false},  // K-Q beats K-J
      {"9s 9c", "9h 9d 7c 5s 3h", true},   // equal pairs
      {"Jk Kc", "Ah Kd 7c 5s 3h", true},   // the joker low is an ace
      {"Jk Kc", "Ah Qd 7c 5s 3h", false},  // the joker's ace with a king beats A-Q
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsValidSplit(PaiGowCards(c.two), PaiGowCards(c.five)), c.valid) << c.two << " / " << c.five;
  }
}

// The rows of the player are scored on their own: a joker among four hearts makes the straight
// flush whatever the other hand holds.
TEST(PaiGowSplit, EachRowPlaysItsOwnJoker) {
  EXPECT_EQ(cards::StrengthScaleValue(RowStrength(PaiGowCards("5h 6h 7h 8h Jk"))), 809);
  EXPECT_EQ(cards::StrengthScaleValue(RowStrength(PaiGowCards("Kc Qd"))), 13);
}

// The dealer's low hand holds the joker that played a straight card among the seven: in the low
// hand it is an ace, under every house way.
TEST(PaiGowSplit, TheDealersLowJokerIsAnAce) {
  const std::vector<int> dealt = PaiGowCards("5c 6d 7h 8s 9c Kd Jk");
  const cards::HandStrength aceQueen = cards::StrengthOf(PaiGowCards("Ah Qh"));
  for (int way = 0; way < kHouseWayCount; ++way) {
    PaigowAi ai;
    ai.Init(PaiGowAiTypeOf(way), std::span(dealt).first(2), std::span(dealt).subspan(2));
    ai.CalculateMove();
    const PaiGowRows set = ai.SetRows();
    EXPECT_EQ(testing::RanksOf(set.two), "*K") << way;
    EXPECT_EQ(RowStrength(set.two), cards::StrengthOf(PaiGowCards("As Kd"))) << way;
    EXPECT_GT(RowStrength(set.two), aceQueen) << way;
  }
}

}  // namespace
}  // namespace baize
