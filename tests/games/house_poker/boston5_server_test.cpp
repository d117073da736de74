// Boston 5 through its server alone, on stacked decks: the three-card bonus at the deal, the
// raise against the dealer's five with no qualification, the ante bonus whatever the showdown,
// the cards drawn as the hand needs them, requests out of turn, the free chips, and the bonuses
// summed over every hand.
#include "games/house_poker/boston5/boston5_server.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "cards/hand_strength.h"
#include "shell/bankroll_ledger.h"
#include "shell/game_setting.h"
#include "shell/user_controller.h"
#include "tests/cards/card_names.h"
#include "tests/games/house_poker/house_poker_round.h"

namespace baize {
namespace {

using testing::Bankroll;
using testing::Cards;

// The table's side: records every answer.
struct BostonTable final : Boston5Listener, testing::StackedTable {
  BostonTable() : server(*world, *this) {}

  void OnResponse(Boston5DealResponse response) override {
    ++answers;
    deal = std::move(response);
  }
  void OnResponse(Boston5ResultResponse response) override {
    ++answers;
    result = std::move(response);
  }
  // The dealer's five, the player's three, then the player's last two.
  void Deal(std::string_view cards, bool bonus, Money unit = kUnit) {
    StackDeck(cards);
    server.RequestStartGame(unit, bonus);
  }

  static constexpr int kUnit = 10;
  Boston5Server server;
  int answers = 0;
  std::optional<Boston5DealResponse> deal;
  std::optional<Boston5ResultResponse> result;
};

// A unit of 10: the deal takes 30 (40 with the bonus), the raise 20; a win brings 90 back, a tie
// 50; the ante bonus pays on the player's five whatever the dealer holds.
TEST(Boston5Server, EachHandNetsWhatItsBetsPay) {
  using R = CardHandCompareResult;
  struct Case {
    const char* name;
    const char* cards;
    bool bonus;
    R result;
    int dealNet;  // the bankroll's change over the deal
    int net;      // over the whole hand
    int bonusWin, anteBonus;
  };
  const Case cases[] = {
      {"two pair beats king high", "Kh Qd 9s 5c 2h 8s 8d 4c 4s Jh", false, R::Win, -30, 60, 0, 20},
      {"a flush loses to a full house and keeps its ante bonus", "7s 7d 7c Ks Kd 2h 5h 9h Jh 3h", false, R::Lose, -30,
       100, 0, 150},
      {"equal hands: no qualification, the five units back", "As Kd 9s 5c 3h Ac Kc 9d 5s 3c", false, R::Draw, -30, 0, 0,
       0},
      {"a high card loses the five units", "As Kd 9s 5c 3h Qc Jc 8d 6s 2c", false, R::Lose, -30, -50, 0, 0},
      {"a royal flush: a thousand units of ante bonus", "2c 3d 4s 7c 9d As Ks Qs Js Ts", false, R::Win, -30, 10'040, 0,
       10'000},
      {"a bonus pair: 20 back at the deal", "Kh Qd 9s 5c 2h 8s 8d 4c 4s Jh", true, R::Win, -20, 70, 10, 20},
      {"three queens: the bonus pays 30, a straight beats them", "5c 6d 7s 8c 9d Qc Qd Qh 2s 4c", true, R::Lose, 270,
       300, 300, 50},
      {"a suited A-K-Q pays the bonus 40", "2c 3d 4s 7c 9d Ah Kh Qh 2h 5s", true, R::Win, 370, 440, 400, 0},
      {"a high card loses the bonus too", "As Kd 9s 5c 3h Qc Jc 8d 6s 2c", true, R::Lose, -40, -60, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BostonTable table;
    const Money before = Bankroll();
    table.Deal(c.cards, c.bonus);
    ASSERT_TRUE(table.deal.has_value());
    EXPECT_EQ(Bankroll() - before, Money(c.dealNet));
    EXPECT_EQ(table.deal->bonusWin, Money(c.bonusWin));
    EXPECT_EQ(table.deal->bonusStake, Money(c.bonus ? 10 : 0));
    table.server.RequestBet();
    ASSERT_TRUE(table.result.has_value());
    const Boston5ResultResponse& r = *table.result;
    EXPECT_EQ(r.compareResult, c.result);
    EXPECT_EQ(r.anteBonus, Money(c.anteBonus));
    EXPECT_EQ(r.anteBonusBooked, Money(c.anteBonus));
    EXPECT_EQ(Bankroll() - before, Money(c.net));
    table.ExpectBooked();
  }
}

// The dealer's five and the player's three are drawn at the deal; the player's last two only at
// the raise, and its answer is the first to name them.
TEST(Boston5Server, ThePlayersLastTwoCardsAreDrawnAtTheRaise) {
  BostonTable table;
  table.Deal("Kh Qd 9s 5c 2h 8s 8d 4c 4s Jh", false);
  ASSERT_TRUE(table.deal.has_value());
  EXPECT_EQ(table.deal->dealerCards, Cards("Kh Qd 9s 5c 2h"));
  EXPECT_EQ(table.deal->userCards, Cards("8s 8d 4c"));
  EXPECT_EQ(table.server.ListCard().size(), 52U - 8) << "nothing more drawn before the raise";
  table.server.RequestBet();
  ASSERT_TRUE(table.result.has_value());
  EXPECT_EQ(table.result->drawnCards, Cards("4s Jh"));
  EXPECT_EQ(table.result->userHand.handRank / 100 * 100, CardHandRank::TWO_PAIR_RANK);
  EXPECT_EQ(table.server.GetUserCards().size(), 5U);
}

// A raise with no hand dealt, or a second one, and a deal over a dealt hand: nothing answered,
// nothing booked, the round unchanged.
TEST(Boston5Server, ARequestOutOfTurnDoesNothing) {
  BostonTable table;
  const auto ignored = [&table](const std::function<void()>& request, Boston5Round round) {
    const int answers = table.answers;
    const Money before = Bankroll();
    request();
    EXPECT_EQ(table.answers, answers);
    EXPECT_EQ(Bankroll(), before);
    EXPECT_EQ(table.server.GetCurrentRound(), round);
  };
  ignored([&table] { table.server.RequestBet(); }, Boston5Round::Entry);
  table.Deal("Kh Qd 9s 5c 2h 8s 8d 4c 4s Jh", true);
  ignored([&table] { table.server.RequestStartGame(10, true); }, Boston5Round::Raise);
  table.server.RequestBet();
  ignored([&table] { table.server.RequestBet(); }, Boston5Round::Entry);
  EXPECT_EQ(table.answers, 2);
}

// Twice the unit and the advertisement's reward: before any hand the last bet stands as the unit.
TEST(Boston5Server, FreeChipsAreTwiceTheUnitAndTheReward) {
  BostonTable table;
  UserController::GetInstance().LastBet(0, 25);
  EXPECT_EQ(testing::GrantFreeChips(table.server), Money(50) + GameSetting::DEFAULT_ADS_MONEY);
  table.Deal("Kh Qd 9s 5c 2h 8s 8d 4c 4s Jh", false);
  table.server.RequestBet();
  EXPECT_EQ(testing::GrantFreeChips(table.server), Money(20) + GameSetting::DEFAULT_ADS_MONEY);
  EXPECT_EQ(BankrollLedger::Get().gifts, Money(70) + GameSetting::DEFAULT_ADS_MONEY * 2);
}

// Every three cards of the deck dealt through the server with the bonus at one unit: the bonus
// alone nets -512 units over the 22,100 hands.
TEST(Boston5Server, TheThreeCardBonusOverEveryThreeCardsNetsItsEdge) {
  BostonTable table;
  UserController::GetInstance().BankRoll(1'000'000);
  Money bonusNet;
  int hands = 0;
  testing::ForEachHand<3>([&](std::span<const int> three) {
    std::vector<int> cards;
    for (int id = 0; static_cast<int>(cards.size()) < Boston5Server::kHandCards; ++id) {
      if (std::find(three.begin(), three.end(), id) == three.end()) cards.push_back(id);
    }
    cards.insert(cards.end(), three.begin(), three.end());
    table.world->SetRandom(std::make_unique<testing::StackedRandom>(testing::StackedRandom::Dealing(cards)));
    const Money before = Bankroll();
    table.server.RequestStartGame(1, true);
    bonusNet += Bankroll() - before + Boston5Server::kDealUnits;
    table.server.RequestBet();
    ++hands;
  });
  EXPECT_EQ(hands, 22'100);
  EXPECT_EQ(bonusNet, Money(-512));
}

// Every five cards of the deck: the ante bonus pays 847,084 units over the 2,598,960 hands.
TEST(Boston5Server, TheAnteBonusOverEveryFiveCardsPaysItsSum) {
  int64_t units = 0;
  int hands = 0;
  testing::ForEachHand<5>([&](std::span<const int> five) {
    units += Boston5Server::AnteBonusFactor(cards::StrengthOf(five));
    ++hands;
  });
  EXPECT_EQ(hands, 2'598'960);
  EXPECT_EQ(units, 847'084);
}

}  // namespace
}  // namespace baize
