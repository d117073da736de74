// Three Card Hold'em through its server alone, on stacked decks: the Pair bet at the deal, the
// two 1x bets, the dealer's qualification, the showdown jackpot, and the best three-card hands.
#include "games/house_poker/three_card_holdem/three_card_holdem_server.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "cards/rank_masks.h"
#include "cards/three_card_hand_ranker.h"
#include "tests/cards/card_names.h"
#include "tests/games/house_poker/house_poker_round.h"

namespace baize {
namespace {

using testing::Bankroll;
using testing::Cards;

// The table's side: records every answer, and books the jackpot when the showdown arrives.
struct HoldemTable final : ThreeCardHoldemListener, testing::StackedTable {
  // Base classes are built before members, so world can be handed to server here.
  HoldemTable() : server(*world, *this) {}

  void OnResponse(ThreeCardHoldemFlopRoundResponse response) override {
    ++answers;
    // The hand is copied out before the response is moved from, since a moved-from object need not
    // still hold it.
    hands.push_back(response.userHandRank);
    deal = std::move(response);
  }
  void OnResponse(BoardStreetAnswer response) override {
    ++answers;
    hands.push_back(response.userHandRank);
  }
  void OnResponse(ThreeCardHoldemFoldResponse response) override {
    ++answers;
    fold = std::move(response);
  }
  void OnResponse(BoardShowdownResult model) override {
    ++answers;
    hands.push_back(model.userHandRank);
    // The class is read and booked within the showdown's answer, so the prize is in the bankroll
    // by the time Play returns.
    jackpot = server.GetPokerJackpotType();
    BookJackpot(jackpot);
    result = std::move(model);
  }

  // Deals the cards (player, dealer, board) with the fee, then plays the decisions.
  void Play(std::string_view cards, std::string_view decisions, Money pair = 0) {
    // Empty cards leave the deck unstacked, which the test of many random rounds relies on.
    if (!cards.empty()) StackDeck(cards);
    TakeJackpotFee();
    server.RequestFlopRound(kAnte, pair);
    // B is a bet, C a check and F a fold. An empty string leaves the hand waiting at its first
    // decision.
    testing::Decide(server, decisions);
  }

  // Both later bets are of this size too, so a hand bet to the end costs 30 and the fee of 2.
  static constexpr int kAnte = 10;
  ThreeCardHoldemServer server;
  int answers = 0;
  std::optional<ThreeCardHoldemFlopRoundResponse> deal;
  // One entry for the deal, one for the street after the first decision and one for the showdown.
  // Play never clears it, so after several rounds the latest hands are found from the end.
  std::vector<CardHand> hands;
  std::optional<ThreeCardHoldemFoldResponse> fold;
  std::optional<BoardShowdownResult> result;
  PokerJackpotType jackpot = PokerJackpotType::None;
};

// The plain best value of the three-card hands of the cards.
int PlainBestValue(std::span<const int> cards) {
  // Tries each set of three once, by rising index: 10 sets for five cards, 4 for four. It is the
  // slow, direct answer that the server's hands are compared with.
  const size_t n = cards.size();
  // Fewer than three cards form no set, and this -1 is then the result.
  int best = -1;
  for (size_t a = 0; a < n; ++a) {
    for (size_t b = a + 1; b < n; ++b) {
      for (size_t c = b + 1; c < n; ++c) {
        const int three[] = {cards[a], cards[b], cards[c]};
        best = std::max(best, cards::ScoreThreeCardScale(cards::RankMasks::Of(three)));
      }
    }
  }
  return best;
}

// Fee and stakes bring 1000 down to 968, and the returns are added to that. Beating an unqualified
// dealer returns 10 + 20 + 20 = 50, so 1018; a qualified one 60, so 1028; a tie 30, so 998.
// Qualification matters only to a win.
TEST(ThreeCardHoldemServer, TheAntePaysOnlyAgainstAQualifiedDealerAndEveryStakeIsLostToAnyDealer) {
  struct Case {
    const char* name;
    const char* hole;  // player, dealer; the board is 7s 9h Qc
    int bankroll;      // both 1x bets, the fee of 2
    int returned;      // by the main bets, stakes included: the win banner
    bool qualified;
    CardHandCompareResult result;
  };
  const Case cases[] = {
      {"kings beat threes, who do not qualify: the ante comes back unpaid", "Kh Kd 3c 3d", 1018, 50, false,
       CardHandCompareResult::Win},
      {"kings beat fours, who qualify", "Kh Kd 4c 4d", 1028, 60, true, CardHandCompareResult::Win},
      {"queen high loses every stake to unqualified threes", "2h 5d 3c 3d", 968, 0, false, CardHandCompareResult::Lose},
      {"king-queen-nine each: a tie returns every stake", "Kh 2d Kd 2h", 998, 30, false, CardHandCompareResult::Draw},
      {"queens with a nine lose to queens with an ace", "Qh 2d Qd Ah", 968, 0, true, CardHandCompareResult::Lose},
      {"queens with the board's nine each tie, whatever their own low cards", "Qh 2d Qd 3h", 998, 30, true,
       CardHandCompareResult::Draw},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HoldemTable table;
    // The joined string is a temporary that lives until Play returns, which keeps the string_view
    // valid during the call.
    table.Play(std::string(c.hole) + " 7s 9h Qc", "BB");
    ASSERT_TRUE(table.result.has_value());
    EXPECT_EQ(Bankroll(), Money(c.bankroll));
    EXPECT_EQ(table.Payouts(), Money(c.returned));
    EXPECT_EQ(table.result->isDealerQualified, c.qualified);
    EXPECT_EQ(table.result->compareResult, c.result);
    EXPECT_EQ(table.result->riverBetMoney, Money(10));
    table.ExpectBooked();
  }
}

TEST(ThreeCardHoldemServer, AWinAfterACheckPaysTheAnteAndTheFirstBetOnly) {
  HoldemTable table;
  table.Play("Kh Kd 4c 4d 7s 9h Qc", "BC");
  ASSERT_TRUE(table.result.has_value());
  // Profits without stakes, for the ante, the first bet and the second, which was never placed.
  EXPECT_EQ(table.result->listWinMoney, (std::vector<Money>{10, 10, 0}));
  EXPECT_EQ(table.result->riverBetMoney, Money(10)) << "the ante, also after a check";
  // Fee, ante and one bet make 22; the two winning bets return 20 apiece.
  EXPECT_EQ(Bankroll(), Money(1000 - 22 + 40));
}

TEST(ThreeCardHoldemServer, ThePairBetIsPaidAtTheDealAndOnlyReportedByAFold) {
  HoldemTable table;
  table.Play("Kh Kd 3c 3d 7s 9h Qc", "", 5);
  ASSERT_TRUE(table.deal.has_value());
  EXPECT_EQ(table.deal->pairWinMoney, Money(50));
  // Ante, Pair and fee take 17. Kings pay 10 to 1, so 5 x 10 + 5 = 55 comes back.
  EXPECT_EQ(Bankroll(), Money(1000 - 17 + 55)) << "paid at the deal";
  table.server.RequestFold();
  ASSERT_TRUE(table.fold.has_value());
  EXPECT_EQ(table.fold->pairWinMoney, Money(50));
  EXPECT_EQ(Bankroll(), Money(1038)) << "paid once";
  EXPECT_EQ(table.server.GetPokerJackpotType(), PokerJackpotType::None) << "no jackpot after a fold";
  table.ExpectBooked();
}

TEST(ThreeCardHoldemServer, EveryHolePairByPairFactor) {
  std::map<int, int> byFactor;
  testing::ForEachHand<2>([&](std::span<const int> hole) {
    ++byFactor[ThreeCardHoldemServer::CalculatePairMoneyWinFactor(hole[0], hole[1])];
  });
  // The counts add up to 1,326, the number of two-card hands. Eleven ranks below king with 6 pairs
  // apiece give 66, and 4 x 78 suited hands less the 4 ace-king ones give 308.
  EXPECT_EQ(byFactor, (std::map<int, int>{{30, 4}, {20, 6}, {10, 6}, {4, 66}, {1, 308}, {0, 936}}));
}

TEST(ThreeCardHoldemServer, TheDealerQualifiesWithAPairOfFoursOrBetterInEveryFiveCardSet) {
  long qualified = 0;
  testing::ForEachHand<5>([&](std::span<const int> five) {
    CardHand best;
    // Only the rank value is filled in, so the qualification is tested on that alone.
    best.handRank = PlainBestValue(five);
    qualified += ThreeCardHoldemServer::IsDealerQualified(best) ? 1 : 0;
  });
  EXPECT_EQ(qualified, 1'995'036);
}

TEST(ThreeCardHoldemServer, ARoyalFlushOnTheBoardIsTheThreeCardRoyalAndTheRoyalJackpot) {
  HoldemTable table;
  table.Play("As Ks 2d 3c Qs Js Ts", "BB");
  ASSERT_EQ(table.hands.size(), 3U);
  // Ace, king and queen of spades are complete with the first board card, so the hand is already a
  // three-card royal at the deal.
  for (const CardHand& hand : table.hands) EXPECT_GE(hand.handRank, ThreeCardHandRank::ROYAL_FLUSH_RANK);
  EXPECT_EQ(table.jackpot, PokerJackpotType::RoyalFlush);
  // Stakes and fee take 32, the three winning bets return 60, and the remaining 10,002 comes from
  // the jackpot.
  EXPECT_EQ(Bankroll(), Money(1000 - 32 + 60 + 10'002));
  table.ExpectBooked();
}

TEST(ThreeCardHoldemServer, TheNamedHandsAreTheBestThreeCardsWhateverTheDeal) {
  HoldemTable table;
  for (int round = 0; round < 3000; ++round) {
    // Cleared so that a round without a showdown fails the assertion below instead of passing on
    // the previous round's result.
    table.result.reset();
    table.Play("", "BB");
    ASSERT_TRUE(table.result.has_value());
    // Refers into the stored deal, which the next round's answer replaces, so it is good for this
    // pass of the loop only.
    const PokerDJStartGameModel& deal = table.deal->model;
    const std::vector<int>& b = deal.listCommunityCard;
    const int user[] = {deal.userCard0, deal.userCard1, b[0], b[1], b[2]};
    const int dealer[] = {deal.dealeerCard0, deal.dealerCard1, b[0], b[1], b[2]};
    ASSERT_EQ(table.result->userHandRank.handRank, PlainBestValue(user));
    ASSERT_EQ(table.result->dealerHandRank.handRank, PlainBestValue(dealer));
    const int firstTwo[] = {deal.userCard0, deal.userCard1, b[0], b[1]};
    // The last entry is the showdown; the one before it was made with two board cards out.
    ASSERT_EQ(table.hands[table.hands.size() - 2].handRank, PlainBestValue(firstTwo)) << "the first decision's hand";
  }
}

TEST(ThreeCardHoldemServer, ARequestOutsideItsRoundBooksAndAnswersNothing) {
  struct Case {
    const char* name;
    const char* before;
    const char* request;
    // The round the server must be in once the request has been ignored. After one bet it is
    // River, where a fold is no longer taken.
    JubileeDrawRound round;
  };
  const Case cases[] = {
      {"a fold after the first bet", "B", "F", JubileeDrawRound::River},
      {"a bet after the showdown", "BB", "B", JubileeDrawRound::Entry},
      {"a fold after a fold", "F", "F", JubileeDrawRound::Entry},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HoldemTable table;
    table.Play("Kh Kd 3c 3d 7s 9h Qc", c.before, 5);
    testing::ExpectIgnored(table, c.request, c.round);
  }
}

TEST(ThreeCardHoldemServer, FreeChipsDependOnTheDecisionPending) {
  HoldemTable table;
  const auto grant = [&] { return testing::GrantFreeChips(table.server); };
  EXPECT_EQ(grant(), Money(3209)) << "between hands";
  // Sent straight to the server rather than through Play, so the ante can be 25 and no jackpot fee
  // is taken.
  table.server.RequestFlopRound(25, 0);
  EXPECT_EQ(grant(), Money(3134)) << "the first bet pending";
  table.ExpectBooked();
}

}  // namespace
}  // namespace baize
