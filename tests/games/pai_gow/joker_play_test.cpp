// The joker: an ace of spades unless a straight flush, flush or straight that it completes
// scores higher, counting only the cards it is played with.
#include "games/pai_gow/joker_play.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "cards/hand_strength.h"
#include "tests/games/pai_gow/pai_gow_cards.h"

namespace baize {
namespace {

using testing::PaiGowCards;

int ValueOf(const std::vector<int>& cards) { return cards::StrengthScaleValue(cards::StrengthOf(cards)); }

struct JokerCase {
  const char* cards;
  int value;
  const char* playsAs;  // empty: any card of that value
};

TEST(JokerPlay, CompletesTheHandThatScoresHighest) {
  const JokerCase cases[] = {
      {"5c 7d 8h 9s Kc 2d Jk", 409, ""},      // a run of three and a single: the gap
      {"2h 5h 8h Th Ks 3c Jk", 514, "Ah"},    // four of a suit, whatever its top card
      {"5h 7h 8h 9h Kc 2d Jk", 809, "6h"},    // the straight flush
      {"5s 6s 8h 9h Kh 2h Jk", 514, "Ah"},    // runs of two suits are no straight flush
      {"Ah 2c 3d 5s 9c Kd Jk", 405, ""},      // the wheel
      {"Js Jh Jd Qc Kd Ah Jk", 611, "As"},    // the full house over the straight
      {"Tc Jd Qh Ks 2c 5d Jk", 414, "As"},    // a tie stays the ace
      {"As Ac Ad Ah 9s 3c Jk", 10014, "As"},  // four aces of this list: five aces
      {"Kc Qd Jk", 14, "As"},                 // a row of two: an ace
  };
  for (const JokerCase& c : cases) {
    int playsAs = -1;
    const std::vector<int> dealt = PaiGowCards(c.cards);
    const std::vector<int> played = TransformJoker(dealt, &playsAs);
    EXPECT_EQ(ValueOf(played), c.value) << c.cards;
    EXPECT_EQ(played.back(), playsAs) << c.cards;
    if (*c.playsAs != 0) EXPECT_EQ(playsAs, PaiGowCards(c.playsAs).front()) << c.cards;
    EXPECT_EQ(std::count(dealt.begin(), dealt.end(), kJokerCardId), 1) << "the caller's cards keep the joker";
  }
}

TEST(JokerPlay, NoJokerLeavesTheCardsAndThePlay) {
  int playsAs = -7;
  const std::vector<int> cards = PaiGowCards("As Kd 5c");
  EXPECT_EQ(TransformJoker(cards, &playsAs), cards);
  EXPECT_EQ(playsAs, -7);
}

// Against every card the joker could stand for: never below the ace of spades, nor below any
// card of a rank the cards lack that makes a straight, flush or straight flush of them.
TEST(JokerPlay, ScoresAtLeastTheAceAndEveryStraightOrFlushItCouldMake) {
  std::mt19937 random(21);
  for (int deal = 0; deal < 2000; ++deal) {
    std::vector<int> six;
    while (six.size() < 6) {
      const int id = static_cast<int>(random() % 52);
      if (std::find(six.begin(), six.end(), id) == six.end()) six.push_back(id);
    }
    const cards::HandStrength played = cards::StrengthOf(TransformJoker([&] {
      auto seven = six;
      seven.push_back(kJokerCardId);
      return seven;
    }()));
    for (int card = 0; card < 52; ++card) {
      auto with = six;
      with.push_back(card);
      const cards::HandStrength strength = cards::StrengthOf(with);
      const int category = cards::StrengthCategory(strength);
      const bool madeHand = category >= CardHandRank::STRAIGHT_RANK && category <= CardHandRank::ROYAL_FLUSH_RANK &&
                            category != CardHandRank::FULL_HOUSE_RANK && category != CardHandRank::FOUR_OF_KIND_RANK;
      const bool pairs = std::any_of(six.begin(), six.end(), [&](int id) { return id / 4 == card / 4; });
      if (card == 0 || (madeHand && !pairs)) ASSERT_GE(played, strength) << testing::RanksOf(six) << " with " << card;
    }
  }
}

}  // namespace
}  // namespace baize
