// Caribbean Stud through its server alone, on stacked decks: the dealer's qualification over
// every five-card set, the raise's pays, the power play, the six-card bonus at the deal, the fold,
// the jackpot class of the player's five and the free chips.
#include "games/house_poker/caribbean_stud/poker_stud_server.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "shell/user_controller.h"
#include "tests/cards/card_names.h"
#include "tests/games/house_poker/house_poker_round.h"

namespace baize {
namespace {

using testing::Bankroll;
using testing::Cards;

// The table's side: records every answer, and books the jackpot when the deal arrives.
struct StudTable final : PokerStudListener, testing::StackedTable {
  // Base classes are built before members, so world already exists when server takes it, with this
  // table as its listener.
  StudTable() : server(*world, *this) {}

  void OnResponse(PokerStudDealResponse response) override {
    ++answers;
    // The class has to be read inside the deal's answer: once the player has raised, the server
    // returns None.
    jackpot = server.GetPokerJackpotType();
    BookJackpot(jackpot);
    deal = std::move(response);
  }
  void OnResponse(PokerStudResultResponse response) override {
    ++answers;
    result = std::move(response);
  }
  void OnResponse(PokerStudFoldResponse response) override {
    ++answers;
    fold = std::move(response);
  }

  // Deals the cards (the player's five, the dealer's five) with the fee.
  void Deal(std::string_view cards, Money sixCard = 0, Money powerPlay = 0) {
    // The deck is stacked before the request so that the deal draws these cards.
    StackDeck(cards);
    TakeJackpotFee();
    server.RequestDealCard(kAnte, sixCard, powerPlay);
  }
  // What the raise credits, its own stake taken first.
  Money Raise() {
    // The bankroll is read after the deal, so a jackpot or bonus booked there stays out of the
    // sum. The request takes a raise of 20, which is added back: a lost hand moves the bankroll by
    // -20 and gives 0. An ignored raise would give 20, so callers also check that a result
    // arrived.
    const Money before = Bankroll();
    server.RequestBet();
    return Bankroll() - before + kAnte * 2;
  }

  // The amounts in the case tables are worked out for this ante and a raise of twice its size;
  // changing it means recomputing them.
  static constexpr int kAnte = 10;
  PokerStudServer server;
  // Counts the three kinds of answer together, so an ignored request shows as an unchanged number.
  int answers = 0;
  // Empty until its answer arrives, so the tests assert has_value before they read it.
  std::optional<PokerStudDealResponse> deal;
  std::optional<PokerStudResultResponse> result;
  std::optional<PokerStudFoldResponse> fold;
  PokerJackpotType jackpot = PokerJackpotType::None;
};

TEST(PokerStudServer, TheDealerQualifiesWithAPairOrAceKingInExactlyTheFiveCardSetsThatHoldThem) {
  long qualified = 0;
  long notQualified = 0;
  // The conditional yields one of the two counters itself, and += raises that one, so a set is
  // counted exactly once.
  testing::ForEachHand<5>(
      [&](std::span<const int> five) { (PokerStudServer::IsNotQualified(five) ? notQualified : qualified) += 1; });
  // Ace-king high needs three more ranks out of 11: 165 choices, less Q-J-T, which makes a
  // straight. The 164 left, times 1,020 suit patterns that are no flush, give 167,280.
  EXPECT_EQ(qualified, 1'463'700) << "1,296,420 pairs or better and 167,280 ace-king high";
  // With the qualified sets this adds up to 2,598,960, the number of five-card sets in a deck.
  EXPECT_EQ(notQualified, 1'135'260);
  EXPECT_FALSE(PokerStudServer::IsNotQualified(Cards("Ad Kc 9h 5s 2c")));
  EXPECT_TRUE(PokerStudServer::IsNotQualified(Cards("Ad Qc Jh 9s 8c")));
  EXPECT_FALSE(PokerStudServer::IsNotQualified(Cards("2d 2c 9h 5s 7c")));
}

// A winning ante returns 20. Against a qualified dealer the raise returns its 20 plus its pay, so
// two pair at 2 to 1 give 20 + 20 + 40 = 80. Against an unqualified dealer the raise only comes
// back, 20 + 20 = 40, even for a royal. A draw returns the stakes, 10 + 20 = 30.
TEST(PokerStudServer, TheRaiseSettlesTheAnteAndTheRaiseAgainstTheDealer) {
  struct Case {
    const char* name;
    const char* cards;  // the player's five, then the dealer's
    int credited;       // by the raise, stakes included, ante 10
    CardHandCompareResult result;
    bool qualified;
    // The raise's profit without its stake, unlike credited, which includes the stakes.
    int raiseWin;
  };
  using R = CardHandCompareResult;
  const Case cases[] = {
      {"a royal against ace-queen high: the ante only", "As Ks Qs Js Ts Ah Qd 9c 8s 2d", 40, R::Win, false, 0},
      {"high card against a dealer without ace-king", "Qh Jd 9c 5s 2d Ah Qd 8c 7s 3d", 40, R::Win, false, 0},
      {"a pair over ace-king high", "8h 8d 2c 4s 9h Ad Kc 9d 5s 2h", 60, R::Win, true, 20},
      {"two pair over a pair", "8h 8d 4c 4s 9h 7h 7d 2c 3s Jh", 80, R::Win, true, 40},
      {"a flush over queens", "2h 5h 9h Jh Kh Qd Qc 3s 4d 6c", 140, R::Win, true, 100},
      {"a royal over queens", "As Ks Qs Js Ts Qd Qc 3h 4d 6c", 2040, R::Win, true, 2000},
      {"ace-king high each: a draw", "Ah Kd 9c 5s 2d Ac Kh 9d 5h 2c", 30, R::Draw, true, 0},
      {"queen high under ace-king", "Qh Jd 9c 5s 2d Ah Kd 8c 5h 2c", 0, R::Lose, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StudTable table;
    table.Deal(c.cards);
    EXPECT_EQ(table.Raise(), Money(c.credited));
    ASSERT_TRUE(table.result.has_value());
    EXPECT_EQ(table.result->compareResult, c.result);
    EXPECT_EQ(table.result->isDealerQualified, c.qualified);
    EXPECT_EQ(table.result->betMoney, Money(20));
    EXPECT_EQ(table.result->betWin, Money(c.raiseWin));
    table.ExpectBooked();
  }
}

// The stake of 5 leaves the bankroll at the deal. A win over a pair credits 7 x 5 = 35 in all,
// with no stake on top, and a draw with a pair credits the 5. An outcome of -5 only reports the
// loss: the raise credits 60 there, not 55.
TEST(PokerStudServer, PowerPlayPaysOnlyOverADealersPairAndComesBackOnlyOnADrawWithOne) {
  struct Case {
    const char* name;
    const char* cards;
    int credited;  // by the raise, power play 5 included
    int outcome;   // 7 x stake paid, 0 returned, -stake lost
  };
  const Case cases[] = {
      {"a win over a pair", "8h 8d 4c 4s 9h 7h 7d 2c 3s Jh", 80 + 35, 35},
      {"a draw with a pair", "8h 8d 2c 4s 9h 8c 8s 2d 4h 9d", 30 + 5, 0},
      {"a win over ace-king high", "8h 8d 3c 4s Th Ad Kc 9h 5s 2c", 60, -5},
      {"a draw at ace-king high", "Ah Kd 9c 5s 2d Ac Kh 9d 5h 2c", 30, -5},
      {"a dealer who does not qualify", "8h 8d 2c 4s 9h Ah Qd 7c 6s 3d", 40, -5},
      {"a loss", "Qh Jd 9c 5s 2d 7h 7d 2c 3s Jh", 0, -5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StudTable table;
    table.Deal(c.cards, 0, 5);
    EXPECT_EQ(table.Raise(), Money(c.credited));
    ASSERT_TRUE(table.result.has_value());
    EXPECT_EQ(table.result->powerPlayWinMoney, Money(c.outcome));
    table.ExpectBooked();
  }
}

TEST(PokerStudServer, TheSixCardBonusIsTheFiveWithTheUpCardPaidAtTheDealAndKeptAfterAFold) {
  StudTable table;
  // Five hearts with the dealer's up card: a flush, 15 to 1 on the table in force.
  table.Deal("2h 5h 9h Jh 3c Kh Qd 4s 7c 8d", 5, 5);
  ASSERT_TRUE(table.deal.has_value());
  // The win includes the stake: 5 x 15 + 5 = 80.
  EXPECT_EQ(table.deal->sixCard.winMoney, Money(80));
  EXPECT_EQ(table.deal->dealerCards.front(), Cards("Kh").front()) << "the dealer's first is the up card";
  // The fee is 2, and the 20 is the ante of 10 with two side bets of 5.
  EXPECT_EQ(Bankroll(), Money(1000 - 2 - 20 + 80));
  table.server.RequestFold();
  ASSERT_TRUE(table.fold.has_value());
  EXPECT_EQ(Bankroll(), Money(1058)) << "a fold books nothing: the ante and power play stay lost";
  // Taken after the fold, so the fold's own answer is already counted.
  const int answers = table.answers;
  table.server.RequestBet();
  EXPECT_EQ(table.answers, answers) << "a raise after the fold is ignored";
  EXPECT_EQ(Bankroll(), Money(1058));
  table.ExpectBooked();
}

TEST(PokerStudServer, TheJackpotIsThePlayersFiveAndAnsweredOnlyUntilTheDecision) {
  struct Case {
    const char* cards;
    PokerJackpotType type;
  };
  // In the last case the dealer's king of hearts would also complete a flush with the player's
  // four hearts, yet the class stays None.
  const Case cases[] = {
      {"As Ks Qs Js Ts 2d 3c 4h 6d 8c", PokerJackpotType::RoyalFlush},
      {"2h 2d 2c 5s 5h Ad Ac Ah Ks Kd", PokerJackpotType::FullHouse},
      {"2h 5h 9h Jh 3c Kh Qh 4h 7h 8h", PokerJackpotType::None},  // the dealer's flush plays no part
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cards);
    StudTable table;
    table.Deal(c.cards);
    // This is the class stored during the deal's answer, not the server's present one.
    EXPECT_EQ(table.jackpot, c.type);
    table.server.RequestBet();
    EXPECT_EQ(table.server.GetPokerJackpotType(), PokerJackpotType::None);
    table.ExpectBooked();
  }
}

// Taking twice the bet out leaves the same amount either way: 3193 - 2 x 42 = 3109 and 3129 - 2 x
// 10 = 3109.
TEST(PokerStudServer, FreeChipsAreTwiceTheAnteOrTheLastBetBeforeAnyHandWithTheReward) {
  StudTable table;
  UserController::GetInstance().LastBet(0, 42);
  EXPECT_EQ(testing::GrantFreeChips(table.server), Money(3193));
  table.Deal("8h 8d 2c 4s 9h Ad Kc 9d 5s 2h");
  EXPECT_EQ(testing::GrantFreeChips(table.server), Money(3129));
  table.server.RequestFold();
  EXPECT_EQ(testing::GrantFreeChips(table.server), Money(3129)) << "the ante is kept after the hand";
}

TEST(PokerStudServer, ARequestOutsideItsRoundBooksAndAnswersNothing) {
  StudTable table;
  // The table is captured by reference, so a call compares the state just before its request with
  // the state just after, wherever the hand then stands.
  const auto ignored = [&table](const char* name, auto request) {
    SCOPED_TRACE(name);
    const int answers = table.answers;
    const Money before = Bankroll();
    request();
    EXPECT_EQ(table.answers, answers);
    EXPECT_EQ(Bankroll(), before);
  };
  ignored("a raise before any deal", [&] { table.server.RequestBet(); });
  ignored("a fold before any deal", [&] { table.server.RequestFold(); });
  table.Deal("8h 8d 2c 4s 9h Ad Kc 9d 5s 2h");
  ignored("a second deal over the hand", [&] { table.server.RequestDealCard(10, 0, 0); });
  table.server.RequestBet();
  ignored("a second raise", [&] { table.server.RequestBet(); });
  ignored("a fold after the raise", [&] { table.server.RequestFold(); });
  // The raise ended the hand, and the ignored requests after it have not moved the round.
  EXPECT_EQ(table.server.GetCurrentRound(), PokerStudRound::Entry);
}

}  // namespace
}  // namespace baize
