// Casino War through its server alone, on a stacked six-deck shoe: what the deal settles (the ante
// on unequal cards, the tie bet on equal ones), war and surrender, the war refused when the
// bankroll cannot hold it, requests out of turn, the fresh shoe, the free chips; then the house
// edge of every first deal and war, weighted by the shoe.
#include "games/baccarat_war/casino_war/war_server.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/games/house_poker/house_poker_round.h"

namespace baize {
namespace {

using testing::Bankroll;

// The indices that draw these ids, in order, from the fresh six-deck shoe of every deal.
std::deque<int> ShoeDealing(const std::vector<int>& cards) {
  std::vector<int> shoe;
  for (int deck = 0; deck < WarServer::kDecks; ++deck) {
    for (int id = 0; id < 52; ++id) shoe.push_back(id);
  }
  std::deque<int> picks;
  for (const int card : cards) {
    const auto at = std::find(shoe.begin(), shoe.end(), card);
    picks.push_back(static_cast<int>(at - shoe.begin()));
    shoe.erase(at);
  }
  return picks;
}

struct WarTable final : WarListener, testing::StackedTable {
  WarTable() : server(*world, *this) {}

  void OnResponse(WarDealResponse response) override {
    ++answers;
    deal = std::move(response);
  }
  void OnResponse(WarEndResponse response) override {
    ++answers;
    end = std::move(response);
  }
  void OnResponse(WarSurrenderResponse response) override {
    ++answers;
    surrender = std::move(response);
  }

  // The player's card, the dealer's, then the war cards, if any.
  void Stack(std::string_view cards) {
    world->SetRandom(std::make_unique<testing::StackedRandom>(ShoeDealing(testing::Cards(cards))));
  }
  void Deal(std::string_view cards, const Money& ante = kAnte, const Money& tie = kTie) {
    Stack(cards);
    server.RequestStartGame(ante, tie);
  }

  static constexpr int kAnte = 10;
  static constexpr int kTie = 5;
  WarServer server;
  int answers = 0;
  std::optional<WarDealResponse> deal;
  std::optional<WarEndResponse> end;
  std::optional<WarSurrenderResponse> surrender;
};

TEST(WarServer, TheDealSettlesWhatItDecides) {
  struct Case {
    const char* name;
    const char* cards;
    int tie;
    int credited;  // what the deal brings back
    WarRound round;
  };
  const Case cases[] = {
      {"a higher card pays the ante even money, the tie bet is lost", "Kh 4s", 5, 20, WarRound::None},
      {"a lower card loses both", "4s Kh", 5, 0, WarRound::None},
      {"the ace is highest", "Ac Kc", 0, 20, WarRound::None},
      {"a two loses to the ace", "2d Ad", 0, 0, WarRound::None},
      {"equal ranks pay the tie bet 10 to 1 with its stake, suits aside", "9h 9s", 5, 55, WarRound::WarOrSurrender},
      {"the same card twice: six decks", "As As", 5, 55, WarRound::WarOrSurrender},
      {"equal without a tie bet: nothing yet", "7c 7d", 0, 0, WarRound::WarOrSurrender},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WarTable table;
    table.Deal(c.cards, WarTable::kAnte, c.tie);
    ASSERT_TRUE(table.deal);
    EXPECT_EQ(Bankroll(), Money(1000 - 10 - c.tie + c.credited));
    EXPECT_EQ(table.deal->tieBooked + table.deal->mainBooked, Money(c.credited));
    EXPECT_EQ(table.server.GetCurrentRound(), c.round);
    EXPECT_EQ(table.deal->isTie, c.round == WarRound::WarOrSurrender);
    table.ExpectBooked();
  }
}

TEST(WarServer, WarAndSurrenderAfterEqualCards) {
  struct Case {
    const char* name;
    const char* cards;  // the first two equal, then the war cards
    bool war;
    int net;  // on ante 10 and tie 5
    WarEndGameType outcome;
  };
  const Case cases[] = {
      {"surrender: half the ante back", "9h 9s", false, 45, WarEndGameType::SURRENDER},
      {"a lost war loses both antes", "9h 9s 3c Qd", true, 30, WarEndGameType::DEALER_WIN},
      {"a won war returns both antes and one more", "9h 9s Ac Kd", true, 60, WarEndGameType::WIN_AFTER_WAR},
      {"a tie after the war pays as a win", "9h 9s 5c 5d", true, 60, WarEndGameType::TIE_AFTER_WAR},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WarTable table;
    table.Deal(c.cards);
    if (c.war) {
      table.server.RequestWar();
      ASSERT_TRUE(table.end);
      EXPECT_EQ(table.end->outcome, c.outcome);
      EXPECT_EQ(table.end->warBet, Money(10));
      EXPECT_EQ(table.end->winMoney, Money(c.outcome == WarEndGameType::DEALER_WIN ? 0 : 10));
      EXPECT_TRUE(table.server.IsInWar());
    } else {
      table.server.RequestSurrender();
      ASSERT_TRUE(table.surrender);
      EXPECT_EQ(table.surrender->returned, Money(5));
    }
    EXPECT_EQ(Bankroll(), Money(1000 + c.net));
    EXPECT_EQ(table.server.GetCurrentRound(), WarRound::None);
    table.ExpectBooked();
  }
}

TEST(WarServer, SurrenderReturnsHalfTheAnteExactly) {
  WarTable table;
  table.Deal("Jc Jd", 25, 0);
  table.server.RequestSurrender();
  ASSERT_TRUE(table.surrender);
  EXPECT_EQ(table.surrender->returned, Money(25) / 2);
  EXPECT_EQ(Bankroll() * 10, Money(9875));
}

// The bankroll's floor would make a war stake the player lacks free: it is refused, and the
// surrender stays open.
TEST(WarServer, AWarTheBankrollCannotHoldIsRefused) {
  WarTable table;
  UserController::GetInstance().BankRoll(10);
  table.Deal("8c 8h Ac 2c", 10, 0);
  EXPECT_EQ(Bankroll(), Money(0));
  const int answers = table.answers;
  table.server.RequestWar();
  EXPECT_EQ(table.answers, answers);
  EXPECT_EQ(Bankroll(), Money(0));
  EXPECT_EQ(table.server.GetCurrentRound(), WarRound::WarOrSurrender);
  table.server.RequestSurrender();
  EXPECT_EQ(Bankroll(), Money(5));
}

TEST(WarServer, RequestsOutOfTurnBookNothing) {
  WarTable table;
  table.server.RequestWar();
  table.server.RequestSurrender();
  table.server.RequestStartGame(0, 5);
  EXPECT_EQ(table.answers, 0);
  EXPECT_EQ(Bankroll(), Money(1000));

  table.Deal("6c 6d");
  const Money before = Bankroll();
  table.server.RequestStartGame(10, 5);  // a second deal while the war waits
  EXPECT_EQ(table.answers, 1);
  EXPECT_EQ(Bankroll(), before);
  table.server.RequestSurrender();
  table.server.RequestSurrender();
  table.server.RequestWar();
  EXPECT_EQ(table.answers, 2);
  EXPECT_EQ(Bankroll(), before + 5);

  table.Deal("Kc 2d");  // settled at the deal: no war to take
  table.server.RequestWar();
  EXPECT_EQ(table.answers, 3);
}

TEST(WarServer, EveryDealDrawsFromAFreshShoe) {
  WarTable table;
  for (int round = 0; round < 3; ++round) {
    table.Deal("As Ks");
    EXPECT_EQ(table.deal->userCard, testing::Cards("As")[0]);
    EXPECT_EQ(table.server.ListCard().size(), size_t{52 * WarServer::kDecks - 2});
  }
}

TEST(WarServer, FreeChipsAreTheStandardGrantWhateverTheBet) {
  WarTable table;
  EXPECT_EQ(testing::GrantFreeChips(table.server), Money(3109));
  table.Deal("Kc 2d", 500, 0);
  EXPECT_EQ(testing::GrantFreeChips(table.server), Money(3109));
  table.ExpectBooked();
}

// Every first deal, and every war after equal cards, played through the server on one card of
// each rank, weighted by what the six-deck shoe holds: the player's return per ante, always going
// to war and always surrendering, and the tie bet's return per stake.
TEST(WarServer, HouseEdgeOverEveryDeal) {
  constexpr int kRanks = 13;
  constexpr double kPerRank = 4.0 * WarServer::kDecks;
  constexpr double kShoe = 52.0 * WarServer::kDecks;
  WarTable table;
  // Plays the cards from a full bankroll and gives the hand's net.
  const auto play = [&table](std::vector<int> ranks, const Money& tie, auto decide) {
    UserController::GetInstance().BankRoll(testing::StackedTable::kStartBankroll);
    for (int& rank : ranks) rank *= 4;
    table.world->SetRandom(std::make_unique<testing::StackedRandom>(ShoeDealing(ranks)));
    table.server.RequestStartGame(1, tie);
    decide();
    EXPECT_EQ(table.server.GetCurrentRound(), WarRound::None);
    return (Bankroll() - Money(testing::StackedTable::kStartBankroll)).ToDouble();
  };
  const auto none = [] {};
  const auto surrender = [&table] { table.server.RequestSurrender(); };
  const auto war = [&table] { table.server.RequestWar(); };
  double alwaysWar = 0;
  double alwaysSurrender = 0;
  double tieBet = 0;
  for (int u = 0; u < kRanks; ++u) {
    for (int d = 0; d < kRanks; ++d) {
      const double first = kPerRank / kShoe * (kPerRank - (d == u ? 1 : 0)) / (kShoe - 1);
      if (u != d) {
        const double net = play({u, d}, 0, none);
        alwaysWar += first * net;
        alwaysSurrender += first * net;
        tieBet -= first;
        continue;
      }
      alwaysSurrender += first * play({u, d}, 0, surrender);
      play({u, d}, 1, surrender);
      tieBet += first * (table.deal->tieBooked - 1).ToDouble();
      for (int wu = 0; wu < kRanks; ++wu) {
        for (int wd = 0; wd < kRanks; ++wd) {
          const double leftU = kPerRank - (wu == u ? 2 : 0);
          const double leftD = kPerRank - (wd == u ? 2 : 0) - (wd == wu ? 1 : 0);
          alwaysWar += first * leftU / (kShoe - 2) * leftD / (kShoe - 3) * play({u, d, wu, wd}, 0, war);
        }
      }
    }
  }
  EXPECT_NEAR(alwaysWar * 100, -2.88, 0.005);
  EXPECT_NEAR(alwaysSurrender * 100, -3.70, 0.005);
  EXPECT_NEAR(tieBet * 100, -18.65, 0.005);
}

}  // namespace
}  // namespace baize
