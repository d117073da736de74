// Crazy Four Poker through its server alone, on stacked decks: Queen Up at the deal, the raise of
// one or three antes against the dealer's king high, the super bonus whatever the main bets do,
// the fold, the six-card bonus on the player's five and one more card, the jackpot of the player's
// five, the free chips, and requests out of turn.
#include "games/house_poker/crazy_four/crazy_four_server.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "shell/user_controller.h"
#include "tests/games/house_poker/house_poker_round.h"

namespace baize {
namespace {

using testing::Bankroll;
using Type = CrazyFourPokerSuperBonusWinType;

// The table's side: records every answer, and books the jackpot when the deal's answer arrives.
struct PokerTable final : CrazyFourPokerListener, testing::StackedTable {
  // The inherited world is ready before server is built, because base classes are constructed
  // before members. The table passes itself as the listener, so the server's answers arrive in the
  // two OnResponse overloads.
  PokerTable() : server(*world, *this) {}

  void OnResponse(CrazyFourPokerDealResponse response) override {
    ++answers;
    // The type must be read here, while the hand is open: after the decision the server reports
    // None. jackpotWon keeps its default when there is no jackpot.
    jackpot = server.GetPokerJackpotType();
    if (jackpot != PokerJackpotType::None) jackpotWon = pot.GetPokerJackpotWinMoney(jackpot);
    BookJackpot(jackpot);
    deal = std::move(response);
  }
  void OnResponse(CrazyFourPokerResultResponse response) override {
    ++answers;
    result = std::move(response);
  }

  // Deals the player's five and the dealer's five, one each in turn, then the six-card card,
  // with the fee.
  void Deal(std::string_view user, std::string_view dealer, Money queenUp = 0, Money sixCard = 0,
            std::string_view sixth = "") {
    const std::vector<int> u = testing::Cards(user);
    const std::vector<int> d = testing::Cards(dealer);
    std::string order;
    // Cards are cut from the text in steps of three characters, two for the card and one for the
    // space. "Ks Kh" against "Qc Jc" becomes "Ks Qc Kh Jc ". The dealer's string must hold at
    // least as many cards as the player's, or substr throws.
    for (size_t i = 0; i < u.size(); ++i) {
      order += std::string(user.substr(3 * i, 2)) + " " + std::string(dealer.substr(3 * i, 2)) + " ";
    }
    // The deck has to be stacked before the start request, since the deal is answered inside that
    // call: the tests read deal as soon as this method returns.
    StackDeck(order + std::string(sixth));
    TakeJackpotFee();
    server.RequestStartGame(kAnte, queenUp, sixCard);
  }

  static constexpr int kAnte = 10;
  CrazyFourPokerServer server;
  // Counts deal and result answers together, so an unchanged count shows that a request was
  // ignored.
  int answers = 0;
  std::optional<CrazyFourPokerDealResponse> deal;
  std::optional<CrazyFourPokerResultResponse> result;
  PokerJackpotType jackpot = PokerJackpotType::None;
  Money jackpotWon;  // four of a kind and better pay the jackpot beside the bets
};

// Ante 10, the fee of 2 counted: raised (1 or 3 antes) or folded (0).
TEST(CrazyFourPokerServer, EachHandNetsWhatTheRulesSay) {
  struct Case {
    const char* name;
    const char* user;
    const char* dealer;
    int raise;
    int queenUp;
    // Bankroll change over the whole hand, jackpot left out. Four kings: 2 fee, 10 ante, 10 super
    // bonus and 30 raise go out, 52 in all; 20, 60 and 310 come back, which leaves 338.
    int net;
    bool qualified;
    // Compares the cards alone. It stays Lose when an unqualified dealer's better hand still pays
    // the raise, and Win when the player folds the better hand.
    CardHandCompareResult result;
    Type superBonus;
    // Winnings without the stake, so a pushed bet and a lost bet both read 0; only net tells them
    // apart.
    int anteWin, playWin, superBonusWin;
  };
  using enum CardHandCompareResult;
  const Case cases[] = {
      {"four kings raised 3x beat a qualified dealer", "Ks Kh Kd Kc 2s", "Ac Jh 9d 5c 3s", 3, 0, 338, true, Win,
       Type::FOUR_2K, 10, 30, 300},
      {"four aces: the super bonus 200 to 1 and Queen Up 50 to 1", "As Ah Ad Ac 2s", "Ks Jh 9d 5c 3s", 3, 5, 2288, true,
       Win, Type::FOUR_ACE, 10, 30, 2000},
      {"a pair against a queen high: the ante back, the raise paid, the super bonus pushed", "9s 9h 5d 3c 2s",
       "Qs Jh 8d 5c 4s", 1, 0, 8, false, Win, Type::PUSH, 0, 10, 0},
      {"a lower hand against an unqualified dealer still wins the raise", "Js 9h 6d 3c 2s", "Qs Th 8d 5c 4s", 1, 0, 8,
       false, Lose, Type::PUSH, 0, 10, 0},
      {"A-2-3-4 is the lowest straight: beaten by K-Q-J-10, the super bonus paid", "As 2d 3c 4h 9s", "Kc Qd Jh Ts 5c",
       1, 0, -12, true, Lose, Type::STRAIGHT, 0, 0, 10},
      {"a flush pays the super bonus 3 to 2 beside a win", "2h 7h 9h Jh 4s", "Kc Qd 8h 5s 3c", 1, 0, 33, true, Win,
       Type::FLUSH, 10, 10, 15},
      {"a tie below a straight returns everything", "Ks 9h 5d 3c 2s", "Kc 9d 5h 3s 2d", 1, 0, -2, true, Draw,
       Type::PUSH, 0, 0, 0},
      {"beaten by a qualified dealer below a straight loses everything", "Qs 9h 5d 3c 2s", "Kc 9d 5h 3s 2d", 1, 0, -32,
       true, Lose, Type::NONE, 0, 0, 0},
      {"a flush folded keeps Queen Up and loses the super bonus", "2h 7h 9h Jh 4s", "Kc Qd 8h 5s 3c", 0, 5, -2, true,
       Win, Type::FLUSH, 0, 0, 0},
      {"queens up pay Queen Up 1 to 1", "Qs Qh 9d 4c 2s", "Kc Jd 8h 5s 3c", 1, 5, 23, true, Win, Type::PUSH, 10, 10, 0},
      {"jacks lose Queen Up", "Js Jh 9d 4c 2s", "Kc Td 8h 5s 3c", 1, 5, 13, true, Win, Type::PUSH, 10, 10, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PokerTable table;
    // Taken before the deal so that the fee and the opening stakes count towards net.
    const Money before = Bankroll();
    table.Deal(c.user, c.dealer, c.queenUp);
    // The optional is dereferenced further down, so a missing answer has to end the test here.
    ASSERT_TRUE(table.deal.has_value());
    if (c.raise > 0) {
      table.server.RequestRaise(c.raise);
    } else {
      table.server.RequestEndGame(0);
    }
    ASSERT_TRUE(table.result.has_value());
    const CrazyFourPokerResultResponse& r = *table.result;
    // Four aces or four kings also win the jackpot, which is booked to the same bankroll; taking
    // it off leaves the bets and the fee.
    EXPECT_EQ(Bankroll() - before - table.jackpotWon, Money(c.net));
    EXPECT_EQ(r.isFold, c.raise == 0);
    EXPECT_EQ(r.isDealerQualified, c.qualified);
    EXPECT_EQ(r.compareResult, c.result);
    EXPECT_EQ(r.superBonusWinType, c.superBonus);
    EXPECT_EQ(r.anteWin, Money(c.anteWin));
    EXPECT_EQ(r.betWin, Money(c.playWin));
    EXPECT_EQ(r.superBonusWin, Money(c.superBonusWin));
    table.ExpectBooked();
  }
}

TEST(CrazyFourPokerServer, QueenUpIsPaidAtTheDealOnTheBestFour) {
  struct Case {
    const char* user;
    // In these cases the hundreds give the kind of hand and the rest its leading rank, with the
    // ace as 14: 714 is four aces, 209 two pair led by nines, 13 a bare king high. A-2-3-4 is 304
    // because its ace counts low.
    int value;
    int queenUpWin;  // stake 5
    // The line runs between 113 and 114: a pair of kings may not raise three antes, a pair of aces
    // may.
    bool allow3x;
  };
  const Case cases[] = {
      {"As Ah Ad Ac 2s", 714, 250, true}, {"5h 6h 7h 8h Ks", 608, 200, true}, {"7s 7h 7d 2c Jd", 507, 35, true},
      {"2h 7h 9h Jh 4s", 411, 20, true},  {"As 2d 3c 4h 9s", 304, 15, true},  {"9s 9h 4d 4c Jd", 209, 10, true},
      {"As Ah 9d 4c 2s", 114, 5, true},   {"Ks Kh 9d 4c 2s", 113, 5, false},  {"Qs Qh 9d 4c 2s", 112, 5, false},
      {"Js Jh 9d 4c 2s", 111, 0, false},  {"Ks Th 9d 4c 2s", 13, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.user);
    PokerTable table;
    const Money before = Bankroll();
    table.Deal(c.user, "Qc Jc 8s 6d 3h", 5);
    ASSERT_TRUE(table.deal.has_value());
    EXPECT_EQ(table.deal->userHand.handRank, c.value);
    EXPECT_EQ(table.deal->queenUp.win, Money(c.queenUpWin));
    EXPECT_EQ(table.deal->allow3xBet, c.allow3x);
    // No decision has been made yet, so only the deal's bookings show: fee 2, ante and super bonus
    // 20, Queen Up 5. A winning stake returns with its pay: the straight gives -27 + 5 + 15 = -7,
    // while jacks stay at -27.
    EXPECT_EQ(Bankroll() - before - table.jackpotWon, Money(-2 - 20 - 5 + (c.queenUpWin > 0 ? 5 + c.queenUpWin : 0)));
    table.ExpectBooked();
  }
}

// The 3x raise only with a pair of aces or better; any other count is no decision.
TEST(CrazyFourPokerServer, TheRaiseTakesOneAnteOrThreeWithAcesUp) {
  PokerTable table;
  table.Deal("Ks Kh 9d 4c 2s", "Qc Jc 8s 6d 3h");
  const int answers = table.answers;
  const Money before = Bankroll();
  // With kings, 3 is refused for the hand, while 2, 0 and -1 are not raise counts at all.
  for (const int refused : {3, 2, 0, -1}) table.server.RequestRaise(refused);
  table.server.RequestEndGame(1);
  EXPECT_EQ(table.answers, answers) << "kings allow one ante only, and no count but 0 folds";
  EXPECT_EQ(Bankroll(), before);
  // The refused requests left the hand open, so a valid raise is still answered.
  table.server.RequestRaise(1);
  EXPECT_EQ(table.result->raiseCount, 1);

  PokerTable aces;
  aces.Deal("As Ah 9d 4c 2s", "Qc Jc 8s 6d 3h");
  // Read after the deal, so the difference below covers the decision alone: 30 out, 70 and the
  // pushed 10 back, a gain of 50.
  const Money dealt = Bankroll();
  aces.server.RequestRaise(3);
  ASSERT_TRUE(aces.result.has_value());
  EXPECT_EQ(aces.result->raiseCount, 3);
  EXPECT_EQ(aces.result->mainBooked, Money(70)) << "against queen high: the ante back and 2 x 30";
  EXPECT_EQ(Bankroll() - dealt, Money(-30 + 70 + 10)) << "and the super bonus pushed";
  aces.ExpectBooked();
}

// The six-card bonus is the best five of the player's five and the next card, raised or folded.
TEST(CrazyFourPokerServer, TheSixCardBonusDrawsOneMoreCardOnlyWithAStake) {
  struct Case {
    const char* name;
    int raise;
    const char* sixth;
    int sixCardWin;  // stake 5, the default table: a flush 15 to 1
    int net;
  };
  // The stakes are 25 folded or 35 raised, plus the fee of 2. A won six-card bonus returns 5 + 75
  // = 80. Raising also brings 40 from ante and play and 25 from the super bonus, its 10 back with
  // 15 won.
  const Case cases[] = {
      {"a flush with the sixth card, folded", 0, "Kh", 75, -2 - 25 + 80},
      {"a flush with the sixth card, raised", 1, "Kh", 75, -2 - 35 + 40 + 25 + 80},
      {"nothing with it", 1, "2d", 0, -2 - 35 + 40 + 25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PokerTable table;
    const Money before = Bankroll();
    table.Deal("2h 7h 9h Jh 4s", "Kc Qd 8h 5s 3c", 0, 5, c.sixth);
    if (c.raise > 0) {
      table.server.RequestRaise(c.raise);
    } else {
      table.server.RequestEndGame(0);
    }
    ASSERT_TRUE(table.result.has_value());
    EXPECT_EQ(table.result->sixCard.sixCardId, testing::Cards(c.sixth).front());
    EXPECT_EQ(table.result->sixCardWin, Money(c.sixCardWin));
    // No jackpot has to be taken off here: the player's own five hold only four hearts, and the
    // sixth card does not count for it.
    EXPECT_EQ(Bankroll() - before, Money(c.net));
    table.ExpectBooked();
  }
  PokerTable none;
  none.Deal("2h 7h 9h Jh 4s", "Kc Qd 8h 5s 3c");
  // Counted after the deal, so a card drawn at the raise would make the list shorter.
  const size_t left = none.server.ListCard().size();
  none.server.RequestRaise(1);
  EXPECT_EQ(none.server.ListCard().size(), left) << "no stake, no card";
  EXPECT_TRUE(none.result->sixCard.hand.listCard.empty());
}

TEST(CrazyFourPokerServer, TheJackpotIsThePlayersFiveFromTheDealToTheDecision) {
  struct Case {
    const char* user;
    PokerJackpotType type;
  };
  const Case cases[] = {
      {"2h 7h 9h Jh 4h", PokerJackpotType::Flush},
      {"9s 9h 9d 4c 4d", PokerJackpotType::FullHouse},
      {"2h 7h 9h Jh 4s", PokerJackpotType::None},  // four of a suit is no five-card flush
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.user);
    PokerTable table;
    table.Deal(c.user, "Kc Qd 8s 5s 3c");
    // This is the copy OnResponse stored during the deal; the server's own value is read after the
    // fold below.
    EXPECT_EQ(table.jackpot, c.type);
    table.server.RequestEndGame(0);
    EXPECT_EQ(table.server.GetPokerJackpotType(), PokerJackpotType::None) << "closed by the decision";
    table.ExpectBooked();
  }
}

TEST(CrazyFourPokerServer, FreeChipsAreTwoAntesOrTheLastBetBeforeAnyHandWithTwiceTheReward) {
  PokerTable table;
  UserController::GetInstance().LastBet(0, 42);
  EXPECT_EQ(testing::GrantFreeChips(table.server), Money(2 * 42 + 6218));
  UserController::GetInstance().LastBet(0, 50);
  // A fresh reading of the last bet would have given 2 * 50 + 6218.
  EXPECT_EQ(testing::GrantFreeChips(table.server), Money(2 * 42 + 6218)) << "the grant took the last bet as the ante";
  table.Deal("Ks Kh 9d 4c 2s", "Qc Jc 8s 6d 3h");
  // The deal replaced the 42 with its own ante of 10, hence 20.
  EXPECT_EQ(testing::GrantFreeChips(table.server), Money(20 + 6218));
  table.server.RequestEndGame(0);
  EXPECT_EQ(testing::GrantFreeChips(table.server), Money(20 + 6218)) << "the ante is kept after the hand";
}

TEST(CrazyFourPokerServer, ARequestOutsideItsRoundBooksAndAnswersNothing) {
  PokerTable table;
  // Runs one request and checks that neither the answer count nor the bankroll moved. Both are
  // read anew at each call, so the valid deal and raise in between do not disturb the comparison.
  const auto ignored = [&table](const char* name, auto request) {
    SCOPED_TRACE(name);
    const int answers = table.answers;
    const Money before = Bankroll();
    request();
    EXPECT_EQ(table.answers, answers);
    EXPECT_EQ(Bankroll(), before);
  };
  ignored("a raise before any deal", [&] { table.server.RequestRaise(1); });
  ignored("a fold before any deal", [&] { table.server.RequestEndGame(0); });
  table.Deal("Ks Kh 9d 4c 2s", "Qc Jc 8s 6d 3h");
  // The ante is the same valid 10 that opened the hand, so only the round can be the reason for
  // refusal. Calling the server directly also avoids a second jackpot fee, which would move the
  // bankroll.
  ignored("a second deal over the hand", [&] { table.server.RequestStartGame(10, 0, 0); });
  table.server.RequestRaise(1);
  ignored("a second raise", [&] { table.server.RequestRaise(1); });
  ignored("a fold after the raise", [&] { table.server.RequestEndGame(0); });
  // The raise closed the hand and returned the server to Entry, and the late requests did not move
  // it from there.
  EXPECT_EQ(table.server.GetCurrentRound(), CrazyFourPokerRound::Entry);
}

}  // namespace
}  // namespace baize
