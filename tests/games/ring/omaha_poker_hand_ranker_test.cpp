#include "games/ring/omaha/omaha_poker_hand_ranker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cards/best_of_subsets.h"
#include "cards/card_hand_comparer.h"
#include "cards/card_hand_ranker.h"
#include "engine/random.h"

namespace baize {
namespace {

// "Ah Kd 10s": rank then suit; ids are rank index x 4 + suit, the ace at index 0.
std::vector<int> Cards(const std::string& text) {
  std::istringstream in(text);
  std::vector<int> ids;
  std::string card;
  const std::string ranks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  while (in >> card) {
    const std::string rank = card.substr(0, card.size() - 1);
    int index = 0;
    while (ranks[index] != rank) ++index;
    ids.push_back(index * 4 + static_cast<int>(std::string("scdh").find(card.back())));
  }
  return ids;
}

// The best five of any of the cards, which Omaha does not allow.
int BestOfAny(const std::vector<int>& ids) {
  int best = 0;
  cards::ForEachSubset<5>(static_cast<int>(ids.size()), [&](std::span<const int, 5> at) {
    std::array<int, 5> five{};
    for (size_t i = 0; i < five.size(); ++i) five[i] = ids[static_cast<size_t>(at[i])];
    best = std::max(best, CardHandRanker::BestValue(five));
  });
  return best;
}

TEST(OmahaPokerHandRanker, EachHandPlaysExactlyTwoHoleCardsWithThreeBoardCards) {
  struct Case {
    const char* hole;
    const char* board;
    int high;
    int low;
    int anyFive;  // the best five of all nine, when that is more
  };
  const Case cases[] = {
      // A flush from two spades in the hand; every hole pair holds a card above eight: no low.
      {"As Ks Qd Jd", "2s 7s 9s 4h 5c", 514, -1, 514},
      {"Ad 2c Kh Ks", "3s 4h 5d Qc Jc", 405, 54321, 405},
      // The pair of twos spoils the lows that use both, not the one of 2-3 with 4-5-8.
      {"2c 2d 3h 9s", "4s 5h 8d Kc Qc", 102, 85432, 102},
      {"As Kd Qd Jc", "2s 5s 8s 9s 10h", 412, -1, 514},
      {"Ac Ad 3c 3d", "Ks Kc Kd Kh 2s", 613, -1, 713},
      {"Ac Kd Qh Jc", "2s 3d 4h 5c 6d", 14, -1, 406},
      // The board's two pairs the hand's: a low needs two different low cards from the hand.
      {"Ad 2c 9h 9s", "2s 5c 7s Ks Qd", 109, -1, 209},
      // Four suited hole cards with two of the suit on the board make no flush, nor do four
      // hole cards make a straight with one board card.
      {"As Ks Qs Js", "2s 3s 9h 10d 4c", 14, -1, 514},
      // Straights and flushes do not spoil a low.
      {"As 3s Jd Jc", "2s 5s 4s Kh Qd", 805, 54321, 805},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.hole) + " on " + c.board);
    const std::vector<int> hole = Cards(c.hole);
    const std::vector<int> board = Cards(c.board);
    const OmahaHands found = OmahaPokerHandRanker::Find(hole, board, true);
    EXPECT_EQ(found.high.HandRank(), c.high);
    EXPECT_EQ(found.low.HandRankLow(), c.low);
    std::vector<int> all = hole;
    all.insert(all.end(), board.begin(), board.end());
    EXPECT_EQ(BestOfAny(all), c.anyFive);
    // Both hands are two hole cards, then three board cards.
    for (const CardHand* hand : {&found.high, &found.low}) {
      if (hand->listCard.empty()) continue;
      const std::vector<int> ids = hand->GetListCardID();
      ASSERT_EQ(ids.size(), 5U);
      for (size_t i = 0; i < ids.size(); ++i) {
        const std::vector<int>& from = i < 2 ? hole : board;
        EXPECT_NE(std::find(from.begin(), from.end(), ids[i]), from.end()) << i;
      }
    }
    EXPECT_EQ(OmahaPokerHandRanker::LowHandText(found.low), c.low < 0 ? "" : std::to_string(c.low));
    // Without the low switch no low is looked for.
    EXPECT_EQ(OmahaPokerHandRanker::Find(hole, board, false).low.HandRankLow(), -1);
  }
  // Short of three board cards there is nothing to play.
  const OmahaHands none = OmahaPokerHandRanker::Find(Cards("As 2s 3s 4s"), Cards("5s 6s"), true);
  EXPECT_EQ(none.high.HandRank(), 0);
  EXPECT_EQ(none.low.HandRankLow(), -1);
}

TEST(OmahaPokerHandRanker, OfAllFiveCardSetsExactlyThe56LowRankSetsOfAnySuitsQualify) {
#ifdef BAIZE_SANITIZE
  GTEST_SKIP() << "the exhaustive count runs in the optimised build";
#endif
  int qualifying = 0;
  std::set<int> values;
  cards::ForEachSubset<5>(52, [&](std::span<const int, 5> ids) {
    const int value = OmahaPokerHandRanker::LowValue(ids);
    if (value < 0) return;
    ++qualifying;
    values.insert(value);
  });
  EXPECT_EQ(qualifying, 56 * 1024);
  EXPECT_EQ(values.size(), 56U);
  EXPECT_EQ(*values.begin(), 54321);
  EXPECT_EQ(*values.rbegin(), 87654);
}

// The plain walk: every pair of hole cards with every triple of board cards, each scored alone.
OmahaHands PlainWalk(const std::vector<int>& hole, const std::vector<int>& board) {
  OmahaHands best;
  best.low.handRankLow = -1;
  for (size_t a = 0; a < hole.size(); ++a) {
    for (size_t b = a + 1; b < hole.size(); ++b) {
      cards::ForEachSubset<3>(static_cast<int>(board.size()), [&](std::span<const int, 3> at) {
        const std::vector<int> five = {hole[a], hole[b], board[static_cast<size_t>(at[0])],
                                       board[static_cast<size_t>(at[1])], board[static_cast<size_t>(at[2])]};
        CardHand high = CardHandRanker::CalculateHandRankFromListCardID(five);
        if (best.high.listCard.empty() || high.HandRank() > best.high.HandRank() ||
            (high.HandRank() == best.high.HandRank() &&
             CardHandComparer::ComparePokerRank(high, best.high) == CardHandCompareResult::Win)) {
          best.high = high;
        }
        std::set<int> ranks;
        for (const int id : five) ranks.insert(RankNumberOfId(id, false));
        if (ranks.size() < 5 || *ranks.rbegin() > 8) return;
        int value = 0;
        for (auto it = ranks.rbegin(); it != ranks.rend(); ++it) value = value * 10 + *it;
        if (best.low.handRankLow < 0 || value < best.low.handRankLow) best.low.handRankLow = value;
      });
    }
  }
  return best;
}

TEST(OmahaPokerHandRanker, AgreesWithThePlainWalkOnRandomDeals) {
#ifdef BAIZE_SANITIZE
  constexpr int kDeals = 1'000;
#else
  constexpr int kDeals = 20'000;
#endif
  engine::Random random(2026);
  for (int deal = 0; deal < kDeals; ++deal) {
    std::vector<int> deck(52);
    for (int i = 0; i < 52; ++i) deck[static_cast<size_t>(i)] = i;
    for (int i = 51; i > 0; --i)
      std::swap(deck[static_cast<size_t>(i)], deck[static_cast<size_t>(random.Range(0, i + 1))]);
    const std::vector<int> hole(deck.begin(), deck.begin() + 4);
    const std::vector<int> board(deck.begin() + 4, deck.begin() + 4 + 3 + deal % 3);
    const OmahaHands found = OmahaPokerHandRanker::Find(hole, board, true);
    OmahaHands plain = PlainWalk(hole, board);
    ASSERT_EQ(found.high.HandRank(), plain.high.HandRank()) << deal;
    CardHand high = found.high;
    ASSERT_EQ(CardHandComparer::ComparePokerRank(high, plain.high), CardHandCompareResult::Draw) << deal;
    ASSERT_EQ(found.low.HandRankLow(), plain.low.HandRankLow()) << deal;
    if (found.low.HandRankLow() >= 0) {
      ASSERT_EQ(OmahaPokerHandRanker::LowValue(found.low.GetListCardID()), found.low.HandRankLow()) << deal;
    }
  }
}

}  // namespace
}  // namespace baize
