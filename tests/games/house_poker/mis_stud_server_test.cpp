// Mississippi Stud through its server alone, on stacked decks: the pays of the five over the ante
// and every street, the fold, the cards each bonus is settled on, the jackpot class, the free
// chips, requests out of turn, and the hints over every set of cards seen.
#include "games/house_poker/mississippi_stud/mis_stud_server.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "cards/card_utils.h"
#include "shell/user_controller.h"
#include "tests/cards/card_names.h"
#include "tests/games/house_poker/house_poker_round.h"

namespace baize {
namespace {

using testing::Bankroll;
using testing::Cards;
using A = MisStudAction;

// The table's side: records every answer, and books the jackpot when the end arrives.
struct MsTable final : MisStudListener, testing::StackedTable {
  // The StackedTable base is built before any member, so world is ready when server takes it. The
  // fields that record the answers are initialised after server, which is declared ahead of them.
  MsTable() : server(*world, *this) {}

  void OnResponse(StreetDeal response) override {
    ++answers;
    deal = std::move(response);
  }
  void OnResponse(StreetCard response) override {
    ++answers;
    street = response;
  }
  void OnResponse(StreetResult response) override {
    ++answers;
    jackpot = server.GetPokerJackpotType();
    BookJackpot(jackpot);
    // Kept so that Streets can take the pot's share out of the bankroll's change, since the
    // jackpot is booked inside the same request that settles the hand.
    jackpotPaid = Money(pot.GetPokerJackpotWinMoney(jackpot));
    end = std::move(response);
  }
  // The jackpot is booked on a fold too, but jackpotPaid stays at its default; the fold test asks
  // the pot for the amount itself.
  void OnResponse(StreetFold response) override {
    ++answers;
    jackpot = server.GetPokerJackpotType();
    BookJackpot(jackpot);
    fold = std::move(response);
  }

  // Deals the cards (the player's two, the community three, the bonus card) with the fee.
  void Deal(std::string_view cards, Money threeCard = 0, Money sixCard = 0) {
    StackDeck(cards);
    TakeJackpotFee();
    server.RequestStartGame(kAnte, threeCard, sixCard);
  }
  // Bets the streets in order ("313": 3x, 1x, 3x) and returns what the last one credited, the
  // jackpot aside.
  Money Streets(std::string_view counts) {
    // Each pass sets before to the bankroll with that street's stake already gone, so the
    // difference at the end is what the last request credited. For "111" on jacks from 988, before
    // ends at 958 and the bankroll at 1038: 80 credited. At least one street is needed, or before
    // never takes its value from the bankroll.
    Money before;
    for (const char count : counts) {
      before = Bankroll() - Money(kAnte) * Money(count - '0');
      server.RequestBetStreet(count - '0');
    }
    return Bankroll() - before - jackpotPaid;
  }

  static constexpr int kAnte = 10;
  MisStudServer server;
  int answers = 0;
  std::optional<StreetDeal> deal;
  std::optional<StreetCard> street;
  std::optional<StreetResult> end;
  std::optional<StreetFold> fold;
  PokerJackpotType jackpot = PokerJackpotType::None;
  Money jackpotPaid;
};

TEST(MisStudServer, TheFivePayTheAnteAndEveryStreetAlikeAndThirdStreetSettlesTheHand) {
  struct Case {
    const char* name;
    const char* cards;
    const char* streets;
    // Equals 10 x (1 + the streets' sum) x (multiple + 1). The royal at "333" stakes ten antes, so
    // 100 x 501 = 50,100. A multiple of 0 gives the stakes back, 70 for the tens at "213", and -1
    // gives nothing.
    int credited;  // by the third street, stakes included, ante 10
    int multiple;
  };
  const Case cases[] = {
      {"a royal, 3x each", "As Ks Qs Js Ts 2d", "333", 50'100, 500},
      {"a flush, 1x each", "2h 5h 9h Jh Kh 3c", "111", 280, 6},
      {"a pair of tens returns every stake", "Th Td 2c 5s 9h 3c", "213", 70, 0},
      {"a pair of sixes returns every stake", "6h 6d 2c 5s 9h 3c", "111", 40, 0},
      {"a pair of jacks pays even money", "Jh Jd 2c 5s 9h 3c", "111", 80, 1},
      {"a pair of fives loses", "5h 5d 2c Js 9h 3c", "111", 0, -1},
      {"king high loses", "Kh Qd 2c 5s 9h 3c", "333", 0, -1},
      {"two pair pays 2", "Kh Kd 2c 2s 9h 3c", "121", 150, 2},
      {"a straight pays 4", "9h Td Jc Qs Kh 3c", "111", 200, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MsTable table;
    table.Deal(c.cards);
    EXPECT_EQ(table.Streets(c.streets), Money(c.credited));
    ASSERT_TRUE(table.end.has_value());
    EXPECT_EQ(table.end->pays, c.multiple);
    EXPECT_EQ(table.end->Credited(), Money(c.credited));
    // The result carries the third street's count alone, 3 for "213", not the sum of the streets.
    EXPECT_EQ(table.end->count, c.streets[2] - '0');
    EXPECT_EQ(table.server.GetCurrentRound(), MisStudRound::Entry) << "the hand is over once the third is bet";
    table.ExpectBooked();
  }
}

TEST(MisStudServer, EachStreetBetTurnsTheNextCommunityCardAndTakesItsAntes) {
  MsTable table;
  table.Deal("Jh Jd 2c 5s 9h 3c");
  EXPECT_EQ(Bankroll(), Money(1000 - 2 - 10));
  ASSERT_TRUE(table.deal.has_value());
  // The deal's answer already holds all five cards, the three still to be turned included, but not
  // the bonus card.
  EXPECT_EQ(table.deal->cards, Cards("Jh Jd 2c 5s 9h"));
  table.server.RequestBetStreet(2);
  ASSERT_TRUE(table.street.has_value());
  // The index is the card's place among the five, counted from 0: the player's two are 0 and 1, so
  // the first street turns place 2. StreetBet below counts the streets themselves, also from 0.
  EXPECT_EQ(table.street->index, 2);
  EXPECT_EQ(table.street->count, 2);
  EXPECT_EQ(Bankroll(), Money(968));
  table.server.RequestBetStreet(3);
  EXPECT_EQ(table.street->index, 3);
  EXPECT_EQ(Bankroll(), Money(938));
  EXPECT_EQ(table.server.StreetBet(0), 2);
  EXPECT_EQ(table.server.StreetBet(1), 3);
  table.server.RequestBetStreet(1);
  // The stakes are 1 + 2 + 3 + 1 = 7 antes, 70 in all. The last street brings the bankroll from
  // 938 to 928, and even money returns 140.
  EXPECT_EQ(Bankroll(), Money(928 + 140)) << "jacks: seven antes back twice";
  table.ExpectBooked();
}

TEST(MisStudServer, AFoldLosesWhatWasBetAndStillSettlesTheBonusesOnTheFive) {
  struct Case {
    const char* name;
    const char* cards;
    const char* streets;  // bet before the fold
    int threeCard;
    int sixCard;
    // Two plus the streets bet before the fold, as each street turns one card: 2 at once, 4 after
    // "12".
    int firstHidden;
    // In the flush row 22 is the fee of 2, the ante of 10 and two stakes of 5. The community's
    // three hearts bring 25, and the six-card flush 5 x 16 = 80. The jackpot is left out and added
    // in the check.
    int net;  // after the fee and every stake
    PokerJackpotType jackpot;
  };
  const Case cases[] = {
      {"at once", "Jh Jd 2c 5s 9h 3c", "", 0, 0, 2, -12, PokerJackpotType::None},
      {"at third street after 1x, 2x", "Jh Jd 2c 5s 9h 3c", "12", 0, 0, 4, -42, PokerJackpotType::None},
      {"the community's pair pays the three-card bonus", "2h 7d Qc Qs 9h 3c", "1", 5, 0, 3, -22 - 5 + 10,
       PokerJackpotType::None},
      {"a folded flush earns the jackpot with a side bet", "2h 7h Qh 4h 9h 3c", "", 5, 5, 2, -22 + 25 + 80,
       PokerJackpotType::Flush},
      {"a folded flush without a side bet earns none", "2h 7h Qh 4h 9h 3c", "", 0, 0, 2, -12, PokerJackpotType::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MsTable table;
    table.Deal(c.cards, c.threeCard, c.sixCard);
    for (const char count : std::string_view(c.streets)) table.server.RequestBetStreet(count - '0');
    table.server.RequestEndGameFold();
    ASSERT_TRUE(table.fold.has_value());
    EXPECT_EQ(table.fold->firstHidden, c.firstHidden);
    EXPECT_EQ(table.fold->sideBets, c.threeCard + c.sixCard > 0);
    EXPECT_EQ(Bankroll() - Money(1000), Money(c.net) + table.pot.GetPokerJackpotWinMoney(c.jackpot));
    EXPECT_EQ(table.jackpot, c.jackpot);
    const int answers = table.answers;
    table.server.RequestBetStreet(1);
    table.server.RequestEndGameFold();
    EXPECT_EQ(table.answers, answers) << "nothing is asked of a folded hand";
    table.ExpectBooked();
  }
}

TEST(MisStudServer, TheThreeCardBonusIsTheCommunityCardsAndTheSixCardBonusTheFiveWithOneMore) {
  {
    SCOPED_TRACE("a royal with the nine of its suit");
    MsTable table;
    table.Deal("As Ks Qs Js Ts 9s", 5, 5);
    // The last street settles everything at once: four antes at 500 to 1 give 40 x 501 = 20,040,
    // and the bonuses 5 x 41 and 5 x 20,001, stakes included.
    EXPECT_EQ(table.Streets("111"), Money(20'040 + 205 + 100'005));
    ASSERT_TRUE(table.end.has_value());
    EXPECT_EQ(table.end->threeCard.winMoney, Money(205)) << "queen-jack-ten suited, 40 to 1";
    EXPECT_EQ(table.end->sixCard.winMoney, Money(100'005)) << "the super royal, 20,000 to 1";
    EXPECT_EQ(table.end->sixCard.sixCardId, Cards("9s").front());
    EXPECT_EQ(table.jackpot, PokerJackpotType::RoyalFlush);
    table.ExpectBooked();
  }
  {
    SCOPED_TRACE("the own pair plays no part in the three-card bonus");
    MsTable table;
    table.Deal("Ah Ad 2c 7s 9h 3c", 5, 0);
    table.Streets("111");
    EXPECT_EQ(table.end->threeCard.winMoney, Money(0));
    EXPECT_EQ(table.end->threeCard.hand.GetListCardID(), Cards("2c 7s 9h"));
  }
  {
    SCOPED_TRACE("the extra card makes the six-card flush");
    MsTable table;
    // Four of the first five are hearts and the bonus card is a fifth, so the flush exists only
    // over six cards.
    table.Deal("Ah 5h 2c 7h 9h 3h", 0, 5);
    table.Streets("111");
    EXPECT_EQ(table.end->sixCard.winMoney, Money(80)) << "a flush, 15 to 1";
    EXPECT_EQ(table.end->pays, -1) << "the five alone hold no flush";
  }
  {
    SCOPED_TRACE("without a six-card stake the extra card is drawn but not used");
    MsTable table;
    table.Deal("Ah 5h 2c 7h 9h 3h");
    table.Streets("111");
    EXPECT_EQ(table.end->sixCard.winMoney, Money(0));
    // The extra card leaves the deck whether or not it is staked on, so the count is 46 here, not
    // 47.
    EXPECT_EQ(table.server.ListCard().size(), size_t{52 - 6});
  }
}

TEST(MisStudServer, EveryFinalHandThroughTheMultiplesReturnsWhatThePayTableGives) {
  long won = 0;
  long pushed = 0;
  long lost = 0;
  testing::ForEachHand<5>([&](std::span<const int> five) {
    const int multiple = MisStudServer::kHandPays.OfCards(five);
    if (multiple > 0) won += multiple;
    // Pushes need a count of their own: a multiple of 0 changes neither the units won nor the
    // hands lost. The 422,400 are five ranks of 84,480 pairs each.
    if (multiple == 0) ++pushed;
    if (multiple < 0) ++lost;
  });
  EXPECT_EQ(won, 889'208) << "units won";
  EXPECT_EQ(pushed, 422'400) << "hands pushed: a pair of sixes to tens";
  EXPECT_EQ(lost, 1'640'460) << "hands lost";
  EXPECT_EQ(won - lost, -751'252);
}

TEST(MisStudServer, FreeChipsAreThreeAntesOrTheLastBetBeforeAnyHandWithTheReward) {
  MsTable table;
  UserController::GetInstance().LastBet(0, 42);
  // Before any hand the last bet counts: 3 x 42 = 126 on top of 3109. Once dealt, the ante
  // replaces it, 3 x 10 = 30, which makes 3139.
  EXPECT_EQ(testing::GrantFreeChips(table.server), Money(3109 + 126));
  table.Deal("Jh Jd 2c 5s 9h 3c");
  EXPECT_EQ(testing::GrantFreeChips(table.server), Money(3139));
  table.server.RequestEndGameFold();
  EXPECT_EQ(testing::GrantFreeChips(table.server), Money(3139)) << "the ante is kept after the hand";
}

TEST(MisStudServer, ARequestOutsideItsRoundBooksAndAnswersNothing) {
  MsTable table;
  // Runs one request and checks that neither the answers nor the bankroll moved. Both are noted
  // anew on each call, so the helper works at any point of the hand.
  const auto ignored = [&table](const char* name, auto request) {
    SCOPED_TRACE(name);
    const int answers = table.answers;
    const Money before = Bankroll();
    request();
    EXPECT_EQ(table.answers, answers);
    EXPECT_EQ(Bankroll(), before);
  };
  ignored("a street before any deal", [&] { table.server.RequestBetStreet(1); });
  ignored("a fold before any deal", [&] { table.server.RequestEndGameFold(); });
  table.Deal("Jh Jd 2c 5s 9h 3c");
  // Accepting this would take a second ante and replace the cards of the hand being played.
  ignored("a second deal over the hand", [&] { table.server.RequestStartGame(10, 0, 0); });
  ignored("a street of four antes", [&] { table.server.RequestBetStreet(4); });
  ignored("a street of none", [&] { table.server.RequestBetStreet(0); });
  EXPECT_EQ(table.server.GetPokerJackpotType(), PokerJackpotType::None) << "no jackpot before the end";
  table.Streets("111");
  ignored("a fourth street", [&] { table.server.RequestBetStreet(1); });
  ignored("a fold after the end", [&] { table.server.RequestEndGameFold(); });
}

// The hints.

TEST(MisStudServer, HintsFollowTheStrategyAtEachStreet) {
  struct Case {
    const char* cards;
    A action;
    // Whether an earlier street was bet at 3x. It reaches only the four-card hint, where it alone
    // separates the last two rows: the same cards fold without it and raise with it.
    bool tripledBefore = false;
  };
  const Case cases[] = {
      // Two cards.
      {"4h 4d", A::Raise3X},
      {"Kh 4d", A::Raise},
      {"9h 7d", A::Raise},
      {"9h 3d", A::Fold},
      {"6s 7s", A::Raise},
      {"5s 6s", A::Fold},
      {"6s 5s", A::Fold},
      {"4s 9s", A::Fold},
      // Three cards.
      {"6h 6d 2c", A::Raise3X},
      {"5h 5d 2c", A::Raise},
      {"7s 8s 9s", A::Raise3X},
      {"2s 3s 4s", A::Raise},
      {"2s 7s Ks", A::Raise},
      {"4h 5d 6c", A::Raise},
      {"2h 3d 4c", A::Fold},
      {"5h 7d 8c", A::Raise},
      {"3h 5d 6c", A::Fold},
      {"Ts Js As", A::Raise3X},  // two ranks missing below the ace, six points
      {"Js Ks As", A::Raise3X},
      // Four cards.
      {"2s 7s Ks 4s", A::Raise3X},
      {"8h 9d Tc Js", A::Raise3X},
      {"Js 8h Tc 9d", A::Raise3X},
      {"4h 5d 6c 7s", A::Raise},
      {"3h 3d Kc 8s", A::Raise},
      {"Jh 9d 5c 2s", A::Fold},
      {"Jh 9d 5c 2s", A::Raise, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cards);
    const std::vector<int> ids = Cards(c.cards);
    // The number of cards picks the function, so a row needs no field for its street.
    const A got = ids.size() == 2   ? MisStudServer::GetHint2Card(ids)
                  : ids.size() == 3 ? MisStudServer::GetHint3Card(ids)
                                    : MisStudServer::GetHint4Card(ids, c.tripledBefore);
    EXPECT_EQ(got, c.action);
  }
}

TEST(MisStudServer, OverEverySetOfCardsSeenAHintHasOneAnswerWhateverTheOrder) {
  std::map<A, long> two;
  long orderMatters = 0;
  testing::ForEachHand<2>([&](std::span<const int> cards) {
    const A hint = MisStudServer::GetHint2Card(cards);
    const std::array<int, 2> swapped = {cards[1], cards[0]};
    if (MisStudServer::GetHint2Card(swapped) != hint) ++orderMatters;
    ++two[hint];
  });
  EXPECT_EQ(orderMatters, 0);
  // One for each pair: 13 ranks x 6. The three counts add up to the 1,326 two-card hands, so each
  // hand got one of these three answers.
  EXPECT_EQ(two[A::Raise3X], 78);
  EXPECT_EQ(two[A::Raise], 896) << "a suited five with a six to nine folds";
  EXPECT_EQ(two[A::Fold], 352);

  std::map<A, long> three;
  testing::ForEachHand<3>([&](std::span<const int> cards) { ++three[MisStudServer::GetHint3Card(cards)]; });
  EXPECT_EQ(three[A::Raise3X], 2'752);
  EXPECT_EQ(three[A::Raise], 14'848);
  EXPECT_EQ(three[A::Fold], 4'500);

  std::map<A, long> four;
  std::map<A, long> fourTripled;
  testing::ForEachHand<4>([&](std::span<const int> cards) {
    const std::array<int, 4> reversed = {cards[3], cards[2], cards[1], cards[0]};
    const A hint = MisStudServer::GetHint4Card(cards, false);
    if (MisStudServer::GetHint4Card(reversed, false) != hint) ++orderMatters;
    ++four[hint];
    ++fourTripled[MisStudServer::GetHint4Card(cards, true)];
  });
  EXPECT_EQ(orderMatters, 0);
  EXPECT_EQ(four[A::Raise3X], 66'209);
  EXPECT_EQ(four[A::Raise], 153'108);
  EXPECT_EQ(four[A::Fold], 51'408);
  EXPECT_EQ(fourTripled[A::Raise3X], 66'209);
  // An earlier 3x moves 34,020 hands from fold to raise, 51,408 - 17,388 and 187,128 - 153,108
  // alike, and leaves the 3x raises untouched.
  EXPECT_EQ(fourTripled[A::Raise], 187'128);
  EXPECT_EQ(fourTripled[A::Fold], 17'388);
}

TEST(MisStudServer, TheHintInPlayReadsTheCardsSeenAndTheStreetsBet) {
  MsTable table;
  EXPECT_EQ(table.server.GetHintAction(), A::Fold) << "no hand";
  // Jack, nine, then five and two: three points, raised only after a 3x street.
  table.Deal("Jh 9d 5c 2s Kh 3c");
  EXPECT_EQ(table.server.GetHintAction(), A::Raise);
  table.server.RequestBetStreet(1);
  EXPECT_EQ(table.server.GetHintAction(), A::Raise);
  table.server.RequestBetStreet(1);
  // The king is already in the deck order but not yet turned, so the hint rests on jack, nine,
  // five and two alone.
  EXPECT_EQ(table.server.GetHintAction(), A::Fold);
  MsTable tripled;
  tripled.Deal("Jh 9d 5c 2s Kh 3c");
  tripled.server.RequestBetStreet(3);
  tripled.server.RequestBetStreet(1);
  // The same four cards as above now raise. The 3x was the first street and the second was 1x, so
  // the hint has to look back over the streets bet, not just at the latest.
  EXPECT_EQ(tripled.server.GetHintAction(), A::Raise);
}

}  // namespace
}  // namespace baize
