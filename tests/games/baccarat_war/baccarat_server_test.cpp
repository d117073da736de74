// Baccarat through its server alone, on stacked shoes: the drawing rules over every pair of
// two-card totals and every Player third card, the settlement of each outcome with and without
// the tie bet (booked at the deal), the refused stakes, the shoe that lasts and is topped up, and
// the refill; then every six- and eight-deck deal counted by card values.
#include "games/baccarat_war/baccarat/baccarat_server.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cards/card_utils.h"
#include "games/baccarat_war/baccarat/baccarat_rules.h"
#include "tests/games/house_poker/house_poker_round.h"

namespace baize {
namespace {

using testing::Bankroll;

// A hand's total on its first two cards.
int Opening(const std::vector<int>& hand) { return baccarat::HandTotal(std::span(hand).first(2)); }

// The table's side: records every answer.
struct BaccaratTable final : BaccaratListener, testing::StackedTable {
  BaccaratTable() : server(std::make_unique<BaccaratServer>(*world, *this)) {}

  void OnResponse(BaccaratDealResponse response) override {
    ++answers;
    deal = std::move(response);
  }

  // The shoe as the next deal finds it.
  std::vector<int> ShoeAtDeal() const {
    std::vector<int> shoe = server->ListCard();
    if (shoe.size() <= BaccaratServer::kRenewAtMost) {
      const std::vector<int> decks = CardUtils::GenerateRandomDeck(BaccaratServer::kDecks);
      shoe.insert(shoe.end(), decks.begin(), decks.end());
    }
    return shoe;
  }
  // Deals these cards next, in the order drawn: Player, Player, Banker, Banker, then the thirds.
  void Deal(const std::vector<int>& cards, const Money& bet, bool tieBet) {
    std::vector<int> shoe = ShoeAtDeal();
    std::deque<int> picks;
    for (const int card : cards) {
      const auto at = std::find(shoe.begin(), shoe.end(), card);
      ASSERT_NE(at, shoe.end()) << "card " << card << " not in the shoe";
      picks.push_back(static_cast<int>(at - shoe.begin()));
      shoe.erase(at);
    }
    world->SetRandom(std::make_unique<testing::StackedRandom>(std::move(picks)));
    server->RequestStartGame(bet, tieBet);
  }
  void Deal(std::string_view cards, const Money& bet, bool tieBet) { Deal(testing::Cards(cards), bet, tieBet); }

  std::unique_ptr<BaccaratServer> server;
  int answers = 0;
  std::optional<BaccaratDealResponse> deal;
};

// A card of a value: a ten for 0, else the ace to nine of spades.
int CardOfValue(int value) { return value == 0 ? 36 : (value - 1) * 4; }

// The standard drawing table, as printed: the Banker's draw by its two-card total (rows 0..7)
// against the value of the Player's third card (columns 0..9), D draws and S stands. On 3 the
// Banker stands only against an eight, on 6 draws only against a six or a seven.
constexpr std::array<std::string_view, 8> kBankerChart = {
    "DDDDDDDDDD", "DDDDDDDDDD", "DDDDDDDDDD", "DDDDDDDDSD", "SSDDDDDDSS", "SSSSDDDDSS", "SSSSSSDDSS", "SSSSSSSSSS",
};

TEST(BaccaratServer, EveryPairOfTotalsAndThirdCardDrawsByTheStandardTable) {
  BaccaratTable table;
  int differences = 0;
  for (int p = 0; p <= 9; ++p) {
    for (int b = 0; b <= 9; ++b) {
      for (int t = 0; t <= 9; ++t) {
        table.server = std::make_unique<BaccaratServer>(*table.world, table);
        UserController::GetInstance().BankRoll(1000);
        const int bankerThird = 5;
        table.Deal(
            {CardOfValue(0), CardOfValue(p), CardOfValue(0), CardOfValue(b), CardOfValue(t), CardOfValue(bankerThird)},
            10, false);
        ASSERT_TRUE(table.deal);
        const BaccaratDealResponse& deal = *table.deal;
        const bool natural = p >= 8 || b >= 8;
        const bool playerDraws = !natural && p <= 5;
        const bool bankerDraws = !natural && (playerDraws ? kBankerChart[b][t] == 'D' : b <= 5);
        const int playerTotal = playerDraws ? (p + t) % 10 : p;
        const int bankerTotal = bankerDraws ? (b + (playerDraws ? bankerThird : t)) % 10 : b;
        const bool same = deal.playerCards.size() == (playerDraws ? 3U : 2U) &&
                          deal.bankerCards.size() == (bankerDraws ? 3U : 2U) && Opening(deal.playerCards) == p &&
                          Opening(deal.bankerCards) == b && deal.playerTotal == playerTotal &&
                          deal.bankerTotal == bankerTotal;
        if (!same) {
          ++differences;
          ADD_FAILURE() << "Player " << p << " Banker " << b << " third " << t << ": dealt " << deal.playerCards.size()
                        << " and " << deal.bankerCards.size() << ", totals " << deal.playerTotal << " and "
                        << deal.bankerTotal;
        }
      }
    }
  }
  EXPECT_EQ(differences, 0);
}

TEST(BaccaratServer, EachOutcomeIsSettledAtTheDeal) {
  struct Case {
    const char* name;
    const char* cards;
    bool tieBet;
    int credited;  // on a wager of 100
    int shown;
    bool isTie, isTieWin;
  };
  const Case cases[] = {
      {"Player natural 9 against 7", "9s Ks 7s Kh", false, 200, 100, false, false},
      {"Player win, the tie bet lost", "9s Ks 7s Kh", true, 200, 100, false, false},
      {"Banker natural 9 against 2", "2s Ks 9s Kh", false, 0, -100, false, false},
      {"Banker win takes both stakes", "2s Ks 9s Kh", true, 0, -100, false, false},
      {"tie without the tie bet: the wager back", "8s Ks 8h Kh", false, 100, 100, true, false},
      {"tie with the tie bet: both stakes and 8 to 1", "8s Ks 8h Kh", true, 1100, 900, true, true},
      {"Player 7 against 6: nobody draws", "7s Ks 6s Kh", false, 200, 100, false, false},
      {"a tie on three cards each", "2s Ks 3s Kh 4d 3d", true, 1100, 900, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BaccaratTable table;
    const Money before = Bankroll();
    table.Deal(c.cards, 100, c.tieBet);
    ASSERT_EQ(table.answers, 1);
    const BaccaratDealResponse& deal = *table.deal;
    EXPECT_EQ(deal.credited, c.credited);
    EXPECT_EQ(deal.winMoney, c.shown);
    EXPECT_EQ(deal.isTie, c.isTie);
    EXPECT_EQ(deal.isTieWin, c.isTieWin);
    EXPECT_EQ(Bankroll(), before - (c.tieBet ? 200 : 100) + c.credited);
    table.ExpectBooked();
  }
}

TEST(BaccaratServer, RefusesAWagerBelowOneAndAStakeAboveTheBankroll) {
  BaccaratTable table;
  UserController::GetInstance().BankRoll(150);
  for (const auto& [bet, tieBet] : {std::pair<Money, bool>{0, false}, {100, true}, {151, false}}) {
    table.server->RequestStartGame(bet, tieBet);
    EXPECT_EQ(table.answers, 0) << bet.ToString() << (tieBet ? " with the tie bet" : "");
    EXPECT_EQ(Bankroll(), 150);
  }
  table.Deal("2s Ks 9s Kh", 75, true);  // the whole bankroll
  EXPECT_EQ(table.answers, 1);
  EXPECT_EQ(Bankroll(), 0);
}

// The shoe lasts: a deal that finds 5 cards or fewer adds six decks to them (5 become 317), one
// that finds 6 deals them, and the two sizes both come up over these rounds.
TEST(BaccaratServer, TheShoeIsToppedUpWithSixDecksOnlyAtFiveCardsOrFewer) {
  BaccaratTable table;
  UserController::GetInstance().BankRoll(1'000'000);
  int foundFive = 0;
  int foundSix = 0;
  for (int round = 0; round < 4000; ++round) {
    const size_t before = table.server->ListCard().size();
    table.server->RequestStartGame(1, false);
    const size_t dealt = table.deal->playerCards.size() + table.deal->bankerCards.size();
    const size_t added = before <= 5 ? 312 : 0;
    ASSERT_EQ(table.server->ListCard().size() + dealt, before + added) << "round " << round;
    foundFive += before == 5 ? 1 : 0;
    foundSix += before == 6 ? 1 : 0;
  }
  EXPECT_GT(foundFive, 0);
  EXPECT_GT(foundSix, 0);
}

TEST(BaccaratServer, FreeChipsAreTwoWagersAndTheGrant) {
  BaccaratTable table;
  // Before any round the player's last bet stands for the wager: none stored reads 44.
  EXPECT_EQ(testing::GrantFreeChips(*table.server), 2 * 44 + 3109);
  table.Deal("9s Ks 7s Kh", 100, true);
  EXPECT_EQ(testing::GrantFreeChips(*table.server), 2 * 100 + 3109);
  table.ExpectBooked();
}

// Every deal from a full shoe, counted by card values with their multiplicities: each round
// weighs as the ordered six-card sequences that begin with its cards.
struct Outcomes {
  uint64_t player = 0, banker = 0, tie = 0;
  double Share(uint64_t n) const { return 100.0 * static_cast<double>(n) / static_cast<double>(player + banker + tie); }
};

Outcomes CountDeals(int decks) {
  std::array<uint64_t, 10> left{};
  left.fill(4 * static_cast<uint64_t>(decks));
  left[0] = 16 * static_cast<uint64_t>(decks);
  const uint64_t n = 52 * static_cast<uint64_t>(decks);
  Outcomes out;
  const auto book = [&](int player, int banker, uint64_t ways) {
    (player > banker ? out.player : player < banker ? out.banker : out.tie) += ways;
  };
  // Takes one card of value v, gives its multiplicity, and puts it back when done.
  const auto take = [&](int v) { return left[static_cast<size_t>(v)]--; };
  const auto back = [&](int v) { ++left[static_cast<size_t>(v)]; };
  for (int p1 = 0; p1 < 10; ++p1) {
    const uint64_t w1 = take(p1);
    for (int p2 = 0; p2 < 10; ++p2) {
      const uint64_t w2 = w1 * take(p2);
      for (int b1 = 0; b1 < 10; ++b1) {
        const uint64_t w3 = w2 * take(b1);
        for (int b2 = 0; b2 < 10; ++b2) {
          const uint64_t w4 = w3 * take(b2);
          const int p = (p1 + p2) % 10;
          const int b = (b1 + b2) % 10;
          if (w4 != 0) {
            if (baccarat::PlayerDraws(p, b)) {
              for (int t = 0; t < 10; ++t) {
                const uint64_t w5 = w4 * take(t);
                if (w5 != 0 && baccarat::BankerDraws(p, b, t)) {
                  for (int b3 = 0; b3 < 10; ++b3) book((p + t) % 10, (b + b3) % 10, w5 * left[static_cast<size_t>(b3)]);
                } else {
                  book((p + t) % 10, b, w5 * (n - 5));
                }
                back(t);
              }
            } else if (baccarat::BankerDraws(p, b, std::nullopt)) {
              for (int b3 = 0; b3 < 10; ++b3) book(p, (b + b3) % 10, w4 * left[static_cast<size_t>(b3)] * (n - 5));
            } else {
              book(p, b, w4 * (n - 4) * (n - 5));
            }
          }
          back(b2);
        }
        back(b1);
      }
      back(p2);
    }
    back(p1);
  }
  return out;
}

TEST(BaccaratServer, EveryDealCountedGivesTheKnownChancesAndReturns) {
  struct Case {
    int decks;
    double banker, player, tie;  // percent
  };
  for (const Case& c : {Case{6, 45.8653, 44.6279, 9.5069}, Case{8, 45.8597, 44.6247, 9.5156}}) {
    SCOPED_TRACE(c.decks);
    const Outcomes out = CountDeals(c.decks);
    const uint64_t all = out.player + out.banker + out.tie;
    uint64_t sequences = 1;
    for (uint64_t i = 0; i < 6; ++i) sequences *= 52 * static_cast<uint64_t>(c.decks) - i;
    EXPECT_EQ(all, sequences);
    EXPECT_NEAR(out.Share(out.banker), c.banker, 0.00005);
    EXPECT_NEAR(out.Share(out.player), c.player, 0.00005);
    EXPECT_NEAR(out.Share(out.tie), c.tie, 0.00005);
    if (c.decks == 6) {
      // The Player wager alone, and with the tie bet credited 11 x bet, per chip staked.
      const double player = (out.Share(out.player) - out.Share(out.banker)) / 100;
      const double withTie = (-2 * out.Share(out.banker) + 9 * out.Share(out.tie)) / 200;
      EXPECT_NEAR(player * 100, -1.237, 0.0005);
      EXPECT_NEAR(withTie * 100, -3.08, 0.005);
    }
  }
}

}  // namespace
}  // namespace baize
