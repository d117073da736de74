// Pai Gow Poker through its server alone, on stacked decks: the deck and the deal, every payout
// of the ante and the fortune bet with the bankroll writes it makes, the rows scored each with
// its own joker, the free chips, and the requests the round does not offer.
#include "games/pai_gow/pai_gow_poker_server.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/bankroll_ledger.h"
#include "tests/games/pai_gow/pai_gow_deal.h"

namespace baize {
namespace {

using testing::Bankroll;
using testing::PaiGowCards;

// The table's side: records every answer.
struct PaiGowTable final : PaiGowPokerListener, testing::StackedTable {
  PaiGowTable() : server(*world, *this) {}

  void OnResponse(PaiGowDealResponse response) override {
    ++answers;
    deal = std::move(response);
  }
  void OnResponse(PaiGowEndResponse response) override {
    ++answers;
    end = std::move(response);
  }

  // Deals the stacked seven cards with these stakes.
  void Deal(std::string_view player, std::string_view dealer, int ante, int fortune = 0) {
    testing::StackPaiGowDeal(*world, player, dealer);
    server.RequestStartGame(ante, fortune, PaiGowAiType::Canterbury);
  }
  // Sets the player's hand as written ("two | five") and ends it.
  void Finish(std::string_view two, std::string_view five) {
    server.RequestEndGame(PaiGowCards(five), PaiGowCards(two));
  }

  PaiGowPokerServer server;
  int answers = 0;
  std::optional<PaiGowDealResponse> deal;
  std::optional<PaiGowEndResponse> end;
};

// A dealer whose dealt rows are his house way under every way: no pair, the second and third
// highest cards in front.
constexpr std::string_view kDealerKingHigh = "Jd 9c Kh 7s 5h 3d 2c";

TEST(PaiGowServer, DealsFourteenDistinctCardsOfTheJokerDeckAlternatelyAndLeavesThirtyNine) {
  PaiGowTable table;
  // The player's cards are the first, third, ... drawn: the stacked order alternates them.
  table.Deal("Ah Qd 4c 4d 6h 8c Ts", kDealerKingHigh, 100);
  ASSERT_TRUE(table.deal.has_value());
  EXPECT_EQ(table.deal->userCards, PaiGowCards("Ah Qd 4c 4d 6h 8c Ts"));
  EXPECT_EQ(table.deal->dealerCards, PaiGowCards(kDealerKingHigh));
  EXPECT_EQ(table.server.ListCard().size(), 39U);

  // A random deal: 53 distinct ids in all, the joker among them.
  PaiGowTable random;
  random.server.RequestStartGame(100, 0, PaiGowAiType::Canterbury);
  ASSERT_TRUE(random.deal.has_value());
  std::set<int> ids(random.server.ListCard().begin(), random.server.ListCard().end());
  ids.insert(random.deal->userCards.begin(), random.deal->userCards.end());
  ids.insert(random.deal->dealerCards.begin(), random.deal->dealerCards.end());
  EXPECT_EQ(ids.size(), 53U);
  EXPECT_EQ(*ids.rbegin(), kJokerCardId);
}

// Ante 100 and fortune 25 against a king-high dealer: one stake write of 125 at the deal, then
// the ante's one payout, whatever the fortune did.
TEST(PaiGowServer, PaysTheAnteEvenMoneyOnAWinReturnsItOnAPushAndAHandDrawnCountsForNeither) {
  struct Case {
    const char* name;
    std::string_view two;
    std::string_view five;
    int paid;      // what the settlement writes back
    int reported;  // the answer's winMoney
    CardHandCompareResult low;
    CardHandCompareResult high;
  };
  using R = CardHandCompareResult;
  const Case cases[] = {
      {"both won", "Ah Qd", "4c 4d 6h 8c Ts", 200, 200, R::Win, R::Win},
      {"high won, low lost", "Ts 6h", "4c 4d Ah Qd 8c", 100, 0, R::Lose, R::Win},
      {"both lost", "Ts 3c", "Qd 8c 6s 4c 2d", 0, -100, R::Lose, R::Lose},
      {"low drawn, high won", "Jh 9d", "4c 4d 6h 8c Ts", 200, 200, R::Draw, R::Win},
      {"low drawn, high lost", "Jh 9d", "Qd 8c 6s 4c 2d", 0, -100, R::Draw, R::Lose},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PaiGowTable table;
    std::string seven = std::string(c.two) + " " + std::string(c.five);
    table.Deal(seven, kDealerKingHigh, 100, 25);
    ASSERT_TRUE(table.deal.has_value());
    EXPECT_FALSE(table.deal->fortune.Wins());
    EXPECT_EQ(Bankroll(), Money(1000 - 125));
    EXPECT_EQ(BankrollLedger::Get().stakes, Money(125)) << "one stake write";
    table.Finish(c.two, c.five);
    ASSERT_TRUE(table.end.has_value());
    EXPECT_EQ(table.end->resultLowHand, c.low);
    EXPECT_EQ(table.end->resultHighHand, c.high);
    EXPECT_EQ(table.end->winMoney, Money(c.reported));
    EXPECT_EQ(Bankroll(), Money(1000 - 125 + c.paid));
    table.ExpectBooked();
  }
}

TEST(PaiGowServer, SettlesTheFortuneOnThePlayersSevenAtTheDealWhateverFollows) {
  PaiGowTable table;
  // A flush in the seven pays 4 to 1: stake and pay, 125, before the hand is set.
  table.Deal("2h 4h 6h 8h Th Kc Qd", kDealerKingHigh, 100, 25);
  ASSERT_TRUE(table.deal.has_value());
  EXPECT_EQ(table.deal->fortune.category, PokerHandType::Flush);
  EXPECT_EQ(table.deal->fortuneWin, Money(125));
  EXPECT_EQ(Bankroll(), Money(1000 - 125 + 125));
  // Then the low hand is lost and the high won: the push returns the ante, the fortune stays paid.
  table.Finish("2h 4h", "6h 8h Th Kc Qd");
  ASSERT_TRUE(table.end.has_value());
  EXPECT_EQ(table.end->winMoney, Money(0));
  EXPECT_EQ(Bankroll(), Money(1100));
  table.ExpectBooked();

  // The seven are read whole, whichever card completes the hand: here the fifth heart comes last.
  PaiGowTable late;
  late.Deal("Kc Qd 2h 4h 6h 8h Th", kDealerKingHigh, 100, 25);
  ASSERT_TRUE(late.deal.has_value());
  EXPECT_EQ(late.deal->fortune.category, PokerHandType::Flush);
  EXPECT_EQ(late.deal->fortuneWin, Money(125));

  // Without a fortune stake nothing is evaluated or paid, flush or not.
  PaiGowTable plain;
  plain.Deal("2h 4h 6h 8h Th Kc Qd", kDealerKingHigh, 100);
  ASSERT_TRUE(plain.deal.has_value());
  EXPECT_FALSE(plain.deal->fortune.Wins());
  EXPECT_EQ(Bankroll(), Money(900));
}

// Dealer A-A / A-A-9-3-2 against K-Q / a joker straight flush: the player's joker plays for his
// own row, whatever aces the dealer holds, so the high hand wins and the hand pushes.
TEST(PaiGowServer, ScoresThePlayersRowsEachWithItsOwnJoker) {
  PaiGowTable table;
  table.Deal("Kc Qd 5h 6h 7h 8h Jk", "As Ah Ad Ac 9s 3c 2d", 100);
  table.Finish("Kc Qd", "5h 6h 7h 8h Jk");
  ASSERT_TRUE(table.end.has_value());
  EXPECT_EQ(table.end->user5.handRank, 809);
  EXPECT_EQ(table.end->resultHighHand, CardHandCompareResult::Win);
  EXPECT_EQ(table.end->resultLowHand, CardHandCompareResult::Lose);
  EXPECT_EQ(table.end->winMoney, Money(0));
  EXPECT_EQ(Bankroll(), Money(1000));
}

// Dealer K-joker / 5-9: the joker in the dealer's low hand is an ace, as the player's is, so the
// dealer's A-K beats A-Q there.
TEST(PaiGowServer, ScoresTheDealersLowHandWithItsJokerAsAnAce) {
  PaiGowTable table;
  table.Deal("Ah Qh 2s 2h 3s 4d Td", "Kd Jk 5c 6d 7h 8s 9c", 100);
  table.Finish("Ah Qh", "2s 2h 3s 4d Td");
  ASSERT_TRUE(table.end.has_value());
  EXPECT_EQ(table.end->resultLowHand, CardHandCompareResult::Lose);
  EXPECT_EQ(CardHandRank::Category(table.end->dealer2.handRank), 0);
  EXPECT_EQ(table.end->dealerRows.two, PaiGowCards("Kd Jk")) << "the dealer's rows keep the joker";
}

TEST(PaiGowServer, IgnoresASplitThatIsNotValidOrNotThePlayersAndRequestsOutOfTurn) {
  PaiGowTable table;
  table.Finish("Ah Qd", "4c 4d 6h 8c Ts");
  EXPECT_EQ(table.answers, 0) << "no hand was dealt";

  table.Deal("Ks Qc Kc Jh 9d 5s 3h", kDealerKingHigh, 100);
  ASSERT_EQ(table.answers, 1);
  table.server.RequestStartGame(100, 0, PaiGowAiType::Canterbury);
  const auto ignored = [&table](std::string_view two, std::string_view five) {
    const Money before = Bankroll();
    table.Finish(two, five);
    EXPECT_EQ(table.answers, 1) << two << " / " << five;
    EXPECT_EQ(Bankroll(), before);
  };
  ignored("Ks Qc", "Kc Jh 9d 5s 3h");  // K-Q over K-J-high: the low hand outranks the high
  ignored("Ks Kc", "Qc Jh 9d 5s 2h");  // a card the player does not hold
  ignored("Ks Kc", "Qc Jh 9d 5s");     // four cards behind
  table.Finish("Kc Jh", "Ks Qc 9d 5s 3h");
  EXPECT_EQ(table.answers, 2);
  table.Finish("Kc Jh", "Ks Qc 9d 5s 3h");
  EXPECT_EQ(table.answers, 2) << "the hand is over";
  table.ExpectBooked();
}

TEST(PaiGowServer, GrantsTwiceTheLastAnteAndTheRefillAlsoBetweenHands) {
  PaiGowTable table;
  EXPECT_EQ(testing::GrantFreeChips(table.server), Money(3109));
  table.Deal("Ah Qd 4c 4d 6h 8c Ts", kDealerKingHigh, 100);
  EXPECT_EQ(testing::GrantFreeChips(table.server), Money(3309));
  table.Finish("Ah Qd", "4c 4d 6h 8c Ts");
  EXPECT_EQ(testing::GrantFreeChips(table.server), Money(3309));
  EXPECT_EQ(UserController::GetInstance().ChipFromFreeBankroll(), Money(3109 + 3309 + 3309));
  table.ExpectBooked();
}

}  // namespace
}  // namespace baize
