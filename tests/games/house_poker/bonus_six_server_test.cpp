// Bonus Six through its server alone, on stacked decks: what each hand leaves in the bankroll over
// the deal, both re-bets, the insurance and the sixth card; the settlement by the request that
// decides it; the fold; the jackpot on the first five; the free chips; requests out of turn; and
// the factors over every hand of five and every set of six.
#include "games/house_poker/bonus_six/bonus_six_server.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string_view>
#include <utility>

#include "cards/hand_strength.h"
#include "shell/user_controller.h"
#include "tests/cards/card_names.h"
#include "tests/games/house_poker/house_poker_round.h"

namespace baize {
namespace {

using testing::Bankroll;
using testing::Cards;

// The table's side: records every answer, books the jackpot of a settlement and pays the fee at
// the deal and at each re-bet, as the table does.
struct BsTable final : BonusSixListener, testing::StackedTable {
  // Base classes are built before members, so the inherited world exists when the server takes it.
  // The fields declared after server are not yet initialised at that point, so the server must not
  // answer from its constructor.
  BsTable() : server(*world, *this) {}

  void OnResponse(StreetDeal response) override {
    // Each OnResponse counts itself, so a test can tell that a request got no answer; the
    // optionals alone would not show a repeated one.
    ++answers;
    deal = std::move(response);
  }
  void OnResponse(StreetCard response) override {
    ++answers;
    bet = std::move(response);
  }
  // A settlement: by the second re-bet uninsured, by the purchase or by its refusal.
  void OnResponse(StreetResult response) override {
    ++answers;
    // Read and booked before the request returns, so the bankroll holds the jackpot as soon as the
    // hand is settled. The copy outlives the server's own value, which the next deal sets back to
    // None.
    jackpot = server.GetPokerJackpotType();
    BookJackpot(jackpot);
    settlement = std::move(response);
  }
  void OnResponse(StreetFold response) override {
    ++answers;
    fold = response;
  }

  // Deals the six (in drawing order) with the fee.
  void Deal(std::string_view cards, bool insured = false, int ante = kAnte) {
    // The deck has to be stacked before the request that draws from it. The fee is taken here and
    // the stakes by the server: at ante 10 a deal costs 2 + 10, and 5 more when insured.
    StackDeck(cards);
    TakeJackpotFee();
    server.RequestStartGame(ante, insured);
  }
  void Rebet() {
    TakeJackpotFee();
    server.RequestBet();
  }
  // "RR" two re-bets, "RRB" and a purchase, "RRN" and a refusal, "RF" a fold after one.
  void Play(std::string_view decisions) {
    // Of the four letters R alone takes a fee. The round is not checked here, so the caller has to
    // spell a sequence the server accepts; a letter out of turn is simply ignored by it.
    for (const char decision : decisions) {
      if (decision == 'R') Rebet();
      if (decision == 'B') server.RequestBuy6Card();
      if (decision == 'N') server.RequestEndGame();
      if (decision == 'F') server.RequestFold();
    }
  }

  static constexpr int kAnte = 10;
  BonusSixServer server;
  int answers = 0;
  std::optional<StreetDeal> deal;
  std::optional<StreetCard> bet;
  std::optional<StreetFold> fold;
  std::optional<StreetResult> settlement;
  PokerJackpotType jackpot = PokerJackpotType::None;
};

TEST(BonusSixServer, EachHandNetsItsFactorOnThreeAntesWithTheFeesCounted) {
  struct Case {
    const char* name;
    const char* cards;
    bool insured;
    const char* decisions;
    int net;  // ante 10, a fee of 2 at the deal and at each re-bet; the jackpot aside
    int factor;
  };
  // The factor pays on three antes, 30 chips, and three fees take 6: a pair of sixes nets 30 - 6 =
  // 24. Insurance costs 5 and the sixth card 10, and neither comes back on a win: trips net 90 - 6
  // - 5 - 10 = 69, while a bought card that does not help nets -30 - 6 - 5 - 10 = -51.
  const Case cases[] = {
      {"a pair of sixes", "6h 6d 2c Js 9h 3c", false, "RR", 24, 1},
      {"a pair of fives loses every stake", "5h 5d 2c Js 9h 3c", false, "RR", -36, -1},
      {"a royal", "As Ks Qs Js Ts 2d", false, "RR", 29'994, 1000},
      {"two pair", "Kh Kd 2c 2s 9h 3c", false, "RR", 54, 2},
      {"a flush", "2h 5h 9h Jh Kh 3c", false, "RR", 174, 6},
      {"insured, the sixth not bought: the insurance is lost", "6h 6d 2c Js 9h 3c", true, "RRN", 19, 1},
      {"insured, the sixth makes trips", "6h 6d 2c Js 9h 6c", true, "RRB", 69, 3},
      {"insured, bought, still below sixes", "5h 5d 2c Js 9h 3c", true, "RRB", -51, -1},
      {"insured, the sixth makes a straight flush", "8h 9h Th Jh 2c Qh", true, "RRB", 2'979, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BsTable table;
    table.Deal(c.cards, c.insured);
    table.Play(c.decisions);
    ASSERT_TRUE(table.settlement.has_value());
    EXPECT_EQ(table.settlement->pays, c.factor);
    if (!c.insured) EXPECT_EQ(table.settlement->card, Cards(c.cards)[4]) << "the fifth comes with the settlement";
    // The royal and the flush also earn a jackpot, booked among the payouts. Taking off what the
    // hand itself booked leaves the jackpot, so the net below tests the factor alone.
    const Money jackpotPaid = table.Payouts() - table.settlement->booked;
    EXPECT_EQ(Bankroll() - jackpotPaid, Money(testing::StackedTable::kStartBankroll + c.net));
    EXPECT_EQ(table.server.GetCurrentRound(), BonusSixRound::Entry);
    table.ExpectBooked();
  }
}

TEST(BonusSixServer, EveryStakeLeavesAtItsRequestAndTheSettlingOneCreditsTheHand) {
  BsTable table;
  table.Deal("6h 6d 2c Js 9h 6c", true);
  EXPECT_EQ(Bankroll(), Money(1000 - 2 - 10 - 5)) << "the ante, then half an ante";
  ASSERT_TRUE(table.deal.has_value());
  EXPECT_EQ(table.deal->cards, Cards("6h 6d 2c")) << "the three not shown stay with the server";
  EXPECT_TRUE(table.server.IsInsured());
  table.Rebet();
  ASSERT_TRUE(table.bet.has_value());
  EXPECT_EQ(table.bet->count, 1);
  // Places count from zero: the deal shows 0 to 2, so the first re-bet turns up number 3, the Js.
  EXPECT_EQ(table.bet->index, 3);
  EXPECT_EQ(table.bet->card, Cards("Js")[0]);
  // The deal left 983; the re-bet takes its fee of 2 and its stake of 10. The second takes another
  // 12 and leaves 959.
  EXPECT_EQ(Bankroll(), Money(971));
  table.Rebet();
  EXPECT_EQ(table.bet->card, Cards("9h")[0]);
  EXPECT_EQ(table.bet->five.handRank, 106);
  EXPECT_FALSE(table.settlement.has_value()) << "insured: the sixth card is still to decide";
  EXPECT_EQ(Bankroll(), Money(959));
  EXPECT_EQ(table.server.GetPokerJackpotType(), PokerJackpotType::None);
  table.server.RequestBuy6Card();
  ASSERT_TRUE(table.settlement.has_value());
  EXPECT_EQ(table.settlement->card, Cards("6c")[0]);
  EXPECT_EQ(BankrollLedger::Get().stakes, Money(45)) << "10 + 5 + 10 + 10 + 10";
  // The win is the profit alone, factor 3 on 30 chips. The three antes come back on top of it,
  // making 120, but the 5 for the insurance and the 10 for the sixth card do not.
  EXPECT_EQ(table.settlement->win, Money(90));
  EXPECT_EQ(Bankroll(), Money(949 + 120)) << "trips: nine antes and the three staked back";
  table.ExpectBooked();
}

TEST(BonusSixServer, AFoldLosesEveryStakeAndCreditsNothing) {
  struct Case {
    const char* decisions;
    bool insured;
    int net;
    int firstHidden;
  };
  // Folding at once loses the fee and the ante, 2 + 10. After an insured deal and one re-bet it
  // loses 2 + 10 + 5 + 2 + 10 = 29. The first hidden place moves from 3 to 4 because the re-bet
  // has shown one more card.
  for (const Case& c : {Case{"F", false, -12, 3}, Case{"RF", true, -29, 4}}) {
    SCOPED_TRACE(c.decisions);
    BsTable table;
    table.Deal("As Ks Qs Js Ts 2d", c.insured);
    table.Play(c.decisions);
    ASSERT_TRUE(table.fold.has_value());
    EXPECT_EQ(table.fold->firstHidden, c.firstHidden);
    EXPECT_EQ(Bankroll(), Money(1000 + c.net));
    EXPECT_EQ(table.server.GetPokerJackpotType(), PokerJackpotType::None) << "a folded royal earns no jackpot";
    EXPECT_EQ(table.server.GetCurrentRound(), BonusSixRound::Entry);
    table.ExpectBooked();
  }
}

TEST(BonusSixServer, TheJackpotLooksAtTheFirstFiveOnlyAndOpensAtTheSettlement) {
  struct Case {
    const char* name;
    const char* cards;
    bool insured;
    const char* decisions;
    PokerJackpotType jackpot;
  };
  // The cards are in drawing order, so the first five decide. 8h 9h Th Jh 2c is no jackpot hand,
  // although the Qh bought after it completes a straight flush that pays factor 100. The full
  // house earns its jackpot even though the sixth card is refused.
  const Case cases[] = {
      {"a flush in the first five", "2h 5h 9h Jh Kh 3c", false, "RR", PokerJackpotType::Flush},
      {"a straight flush made by the sixth card", "8h 9h Th Jh 2c Qh", true, "RRB", PokerJackpotType::None},
      {"a full house, the sixth refused", "Kh Kd Kc 2s 2h 3c", true, "RRN", PokerJackpotType::FullHouse},
      {"a royal", "As Ks Qs Js Ts 2d", false, "RR", PokerJackpotType::RoyalFlush},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BsTable table;
    table.Deal(c.cards, c.insured);
    table.Play(c.decisions);
    // Compares the copy taken during the settlement; the deal that follows resets the server's
    // value but not this one.
    EXPECT_EQ(table.jackpot, c.jackpot);
    table.Deal("2c 7d 9h Js Kd 4c");
    EXPECT_EQ(table.server.GetPokerJackpotType(), PokerJackpotType::None) << "the next deal closes it";
    table.ExpectBooked();
  }
}

TEST(BonusSixServer, AnOddAnteInsuresForHalfInDecimals) {
  BsTable table;
  table.Deal("6h 6d 2c Js 9h 3c", true, 25);
  // 1000 - 2 - 25 - 12.5 = 960.5. Halving the ante in whole numbers would charge 12 and leave 961.
  EXPECT_EQ(Bankroll(), Money::Parse("960.5").value());
  table.ExpectBooked();
}

TEST(BonusSixServer, FreeChipsAreTwoAntesOrTheLastBetBeforeAnyHandWithTheReward) {
  BsTable table;
  // With no hand dealt yet the server has no ante to go by, so the stored last bet of 42 stands in
  // and adds 84. Once a hand is dealt at ante 10 the addition is 20, and 3109 + 20 = 3129.
  UserController::GetInstance().LastBet(0, 42);
  EXPECT_EQ(testing::GrantFreeChips(table.server), Money(3109 + 84));
  table.Deal("6h 6d 2c Js 9h 3c");
  EXPECT_EQ(testing::GrantFreeChips(table.server), Money(3129));
  table.Play("F");
  EXPECT_EQ(testing::GrantFreeChips(table.server), Money(3129)) << "the ante is kept after the hand";
}

TEST(BonusSixServer, ARequestOutsideItsRoundBooksAndAnswersNothing) {
  BsTable table;
  // Sends the requests straight to the server, since Rebet and Deal would take a fee and move the
  // bankroll by themselves. Ignored requests leave the round as it was, so one string can try
  // several from the same state.
  const auto ignored = [&table](std::string_view decisions, BonusSixRound round) {
    const int answers = table.answers;
    const Money before = Bankroll();
    for (const char decision : decisions) {
      if (decision == 'R') table.server.RequestBet();
      if (decision == 'B') table.server.RequestBuy6Card();
      if (decision == 'N') table.server.RequestEndGame();
      if (decision == 'F') table.server.RequestFold();
      if (decision == 'D') table.server.RequestStartGame(10, true);
    }
    EXPECT_EQ(table.answers, answers) << decisions;
    EXPECT_EQ(Bankroll(), before) << decisions;
    EXPECT_EQ(table.server.GetCurrentRound(), round) << decisions;
  };
  // Each string leaves out what its round accepts. Here that is D, which would start a hand.
  ignored("RBNF", BonusSixRound::Entry);
  table.Deal("6h 6d 2c Js 9h 3c");
  // After the deal a re-bet and a fold are in turn, so R and F are left out; a second deal must
  // not replace the running hand.
  ignored("BND", BonusSixRound::FirstBet);
  table.Play("RR");
  // Uninsured, the second re-bet settled the hand.
  ignored("RBNF", BonusSixRound::Entry);
  table.Deal("6h 6d 2c Js 9h 3c", true);
  table.Play("RR");
  // Insured, the second re-bet leaves the hand open. The purchase and its refusal are now the
  // requests in turn, and a fold is no longer possible.
  ignored("RFD", BonusSixRound::SixthCard);
  table.Play("B");
  // The purchase settled the hand.
  ignored("BN", BonusSixRound::Entry);
  table.ExpectBooked();
}

TEST(BonusSixServer, OverEveryHandOfFivePlayedToTheEndUninsuredTheHouseKeepsItsEdge) {
  long antes = 0;
  std::map<int, long> byFactor;
  testing::ForEachHand<5>([&](std::span<const int> five) {
    const int factor = BonusSixServer::kFactors.OfCards(five);
    ++byFactor[factor];
    // Counts the hand itself in antes, without fees or jackpot: a winner gains three antes times
    // its factor, a loser gives up the three it staked. The total of -849,516 over 2,598,960 hands
    // is about a third of an ante lost per hand.
    antes += factor >= 1 ? BonusSixServer::kPaidAntes * factor : -BonusSixServer::kPaidAntes;
  });
  EXPECT_EQ(antes, -849'516);
  EXPECT_EQ(byFactor[1000], 4);
  EXPECT_EQ(byFactor[100], 36);
  // Nine ranks from six to ace, each with 6 ways to pick the pair and 220 * 64 ways to pick three
  // other ranks and their suits: 6 * 14,080 = 84,480.
  EXPECT_EQ(byFactor[1], 9 * 84'480) << "a pair of sixes to aces";
}

TEST(BonusSixServer, OverEverySetOfSixTheBestFiveFallInTheirRows) {
#ifdef BAIZE_SANITIZE
  // GTEST_SKIP returns from the test, so in such a build the walk below is compiled but not run.
  GTEST_SKIP() << "20 million sets of six: the optimised build walks them";
#endif
  std::map<int, long> byFactor;
  long sets = 0;
  testing::ForEachHand<6>([&](std::span<const int> six) {
    ++byFactor[BonusSixServer::kFactors.OfCards(six)];
    ++sets;
  });
  EXPECT_EQ(sets, 20'358'520);
  // Each set counts once, by its best five: the 4 royals with any of the 47 other cards give 188.
  // The rows add up to all 20,358,520 sets, and comparing whole maps also rejects a factor that is
  // not listed.
  const std::map<int, long> expected = {{1000, 188},  {100, 1'656}, {50, 14'664},   {20, 165'984},  {6, 205'792},
                                        {4, 361'620}, {3, 732'160}, {2, 2'532'816}, {1, 6'734'556}, {-1, 9'609'084}};
  EXPECT_EQ(byFactor, expected);
}

}  // namespace
}  // namespace baize
