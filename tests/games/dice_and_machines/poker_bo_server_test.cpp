// PokerBo through its server alone, on stacked shoes: every spot's pay by the five cards, the
// bankroll's writes of a deal, the jackpot class, the free chips, and the exact chances and
// returns of every spot over all draws of five from the shoe.
#include "games/dice_and_machines/poker_bo/poker_bo_server.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

#include "cards/card_hand_ranker.h"
#include "engine/world.h"
#include "shell/game_setting.h"
#include "shell/messenger_define.h"
#include "shell/user_controller.h"
#include "tablekit/jackpot_panel.h"
#include "tests/games/dice_and_machines/poker_bo_shoe.h"
#include "tests/games/house_poker/house_poker_round.h"

namespace baize {
namespace {

using testing::Bankroll;
using testing::Cards;
using S = PokerBoBetSlot;

// Plays stacked hands through the PokerBo server and checks what it answers and what it writes to
// the bankroll. The fixture is both the server's listener and its table: a deal swaps in a random
// source that yields the wanted cards, asks the server to start, and the answer lands in fields
// that the tests then read. Those reads unwrap the stored answer, so a deal must have come first.
// The last test deals nothing; it scores hands with the server's static factor function and
// weights each by the number of draws it stands for.
struct PokerBoTable final : PokerBoListener, testing::StackedTable {
  PokerBoTable() : server(*world, *this) {}
  void OnResponse(PokerBoDealResponse response) override {
    ++answers;
    jackpot = server.GetPokerJackpotType();
    deal = std::move(response);
  }
  void Deal(std::string_view cards, std::vector<PokerBoStake> stakes) {
    // The picks are positions in a full ordered shoe that shrinks with each card, so they fit one
    // deal only and must be in place before the request. A card with id 10 dealt twice gives the
    // picks 10 and 61.
    world->SetRandom(std::make_unique<testing::StackedRandom>(testing::ShoeDealing(cards)));
    server.RequestStartGame(stakes);
  }
  // The factor each spot paid, 0 for a losing or unstaked one.
  std::array<int, kPokerBoSpots> Factors() const {
    std::array<int, kPokerBoSpots> factors = {};
    for (const PokerBoSpotWin& win : deal->wins) factors[static_cast<size_t>(SpotIndex(win.slot))] = win.factor;
    return factors;
  }

  // The base class builds the world before this member, so the server can take it by reference.
  // The fields below are initialised after the server, so an answer sent from its constructor
  // would be lost.
  PokerBoServer server;
  int answers = 0;
  std::optional<PokerBoDealResponse> deal;
  PokerJackpotType jackpot = PokerJackpotType::None;
};

std::vector<PokerBoStake> OnEverySpot(int stake) {
  std::vector<PokerBoStake> stakes;
  for (int spot = 0; spot < kPokerBoSpots; ++spot) stakes.push_back({SpotAt(spot), stake});
  return stakes;
}

TEST(PokerBoServer, EverySpotPaysByTheFiveCards) {
  struct Case {
    const char* name;
    const char* cards;
    // The hundreds give the class and the last two digits the deciding rank, ace as 14: a pair of
    // queens is 112, sevens full 607. The ace-to-five straight counts as 5, so 405. Five kings
    // share the 700s with four of a kind, while a royal flush (900) and five aces (10014) have
    // values of their own.
    int value;
    // Spades, clubs, diamonds, hearts, high card, pair, two pair, three of a kind, straight up.
    std::array<int, kPokerBoSpots> factors;
    PokerJackpotType jackpot;
  };
  using J = PokerJackpotType;
  const Case cases[] = {
      {"high card; one card of a suit loses, two pay even", "Ks 9h 7d 4c 2s", 13, {1, 0, 0, 0, 1, 0, 0, 0, 0}, J::None},
      {"five hearts pay the suit and the flush", "Ah 9h 7h 4h 2h", 514, {0, 0, 0, 50, 0, 0, 0, 0, 50}, J::Flush},
      {"four of a suit", "Ah 9h 7h 4h 2s", 14, {0, 0, 0, 5, 1, 0, 0, 0, 0}, J::None},
      {"the same card twice is a pair", "Qh Qh 7s 4c 2d", 112, {0, 0, 0, 1, 0, 1, 0, 0, 0}, J::None},
      {"two pair", "Kh Kd 7s 7c 2h", 213, {0, 0, 0, 1, 0, 0, 13, 0, 0}, J::None},
      {"three of a kind, three of a suit", "7s 7h 7d Kc 2s", 307, {1, 0, 0, 0, 0, 0, 0, 20, 0}, J::None},
      {"the ace-to-five straight", "Ah 2s 3d 4c 5h", 405, {0, 0, 0, 1, 0, 0, 0, 0, 25}, J::None},
      {"a flush holding a pair", "Kh Kh 9h 5h 2h", 513, {0, 0, 0, 50, 0, 0, 0, 0, 50}, J::Flush},
      {"a full house", "7s 7h 7d Kc Ks", 607, {1, 0, 0, 0, 0, 0, 0, 0, 100}, J::FullHouse},
      {"four of a kind and a fifth card", "9s 9h 9d 9c 2s", 709, {1, 0, 0, 0, 0, 0, 0, 0, 150}, J::FourOfKind},
      {"five kings", "Ks Kh Kd Kc Ks", 713, {1, 0, 0, 0, 0, 0, 0, 0, 300}, J::FourOfKind},
      {"five aces, no jackpot", "As Ah Ad Ac As", 10014, {1, 0, 0, 0, 0, 0, 0, 0, 300}, J::None},
      {"a straight flush", "5h 6h 7h 8h 9h", 809, {0, 0, 0, 50, 0, 0, 0, 0, 400}, J::StraightFlush},
      {"a royal flush", "Ts Js Qs Ks As", 900, {50, 0, 0, 0, 0, 0, 0, 0, 500}, J::RoyalFlush},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PokerBoTable table;
    table.Deal(c.cards, OnEverySpot(1));
    ASSERT_EQ(table.answers, 1);
    EXPECT_EQ(table.deal->cards, Cards(c.cards));
    EXPECT_EQ(table.deal->hand.handRank, c.value);
    EXPECT_EQ(table.Factors(), c.factors);
    EXPECT_EQ(table.jackpot, c.jackpot);
    EXPECT_EQ(table.deal->jackpot, c.jackpot);
    // Suit spots fill the first indices and can win beside a class spot, so the count starts after
    // them. Straight up takes every class from a straight upward.
    const int classWins = static_cast<int>(
        std::count_if(c.factors.begin() + kPokerBoSuitSpots, c.factors.end(), [](int factor) { return factor > 0; }));
    EXPECT_EQ(classWins, 1) << "exactly one class spot wins a deal";
    table.ExpectBooked();
  }
}

TEST(PokerBoServer, TakesEveryStakeAndPaysEachWinThenItsStake) {
  struct Case {
    const char* name;
    const char* cards;
    std::vector<PokerBoStake> stakes;
    // Slot, stake, win, factor. The win leaves out the returned stake: 10 at 50 is 500.
    std::vector<PokerBoSpotWin> wins;
  };
  const Case cases[] = {
      {"five hearts: two spots win, high card loses",
       "Ah 9h 7h 4h 2h",
       {{S::Heart, 10}, {S::StraightUp, 10}, {S::High_Card, 10}},
       {{S::Heart, 10, 500, 50}, {S::StraightUp, 10, 500, 50}}},
      {"two pair", "Kh Kd 7s 7c 2h", {{S::TwoPair, 10}}, {{S::TwoPair, 10, 130, 13}}},
      {"wins keep the stakes' order",
       "Kh Kd 7s 7c 2h",
       {{S::Heart, 4}, {S::Spades, 3}, {S::TwoPair, 2}},
       {{S::Heart, 4, 4, 1}, {S::TwoPair, 2, 26, 13}}},
      {"nothing staked deals all the same", "Kh Kd 7s 7c 2h", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PokerBoTable table;
    const Money before = Bankroll();
    table.Deal(c.cards, c.stakes);
    ASSERT_EQ(table.answers, 1);
    Money staked;
    for (const PokerBoStake& stake : c.stakes) staked += stake.stake;
    Money back;
    // This has to stop the test on a mismatch, since the loop below indexes the server's wins by
    // the expected count.
    ASSERT_EQ(table.deal->wins.size(), c.wins.size());
    for (size_t i = 0; i < c.wins.size(); ++i) {
      EXPECT_EQ(table.deal->wins[i].slot, c.wins[i].slot);
      EXPECT_EQ(table.deal->wins[i].stake, c.wins[i].stake);
      EXPECT_EQ(table.deal->wins[i].win, c.wins[i].win);
      EXPECT_EQ(table.deal->wins[i].factor, c.wins[i].factor);
      back += c.wins[i].win + c.wins[i].stake;
    }
    // The ledger is compared with this case's stakes alone, so it must start at zero for each
    // table.
    EXPECT_EQ(BankrollLedger::Get().stakes, staked);
    EXPECT_EQ(table.deal->credited, back);
    // The five-hearts deal stakes 30 and gets back 1020, a net gain of 990. It also hits the flush
    // jackpot, but no prize for that is part of the server's credit.
    EXPECT_EQ(Bankroll(), before - staked + back);
    table.ExpectBooked();
  }
}

TEST(PokerBoServer, AWinAndItsStakeAreTwoWritesThatTheBankrollDampsApart) {
  // Above a billion the bankroll damps a gain of more than a million: the win is trimmed, the
  // stake of exactly a million is not. One write of both would trim the stake too.
  PokerBoTable table;
  UserController::GetInstance().BankRoll(Money(3'000'000'000));
  const Money stake = GameSetting::OneMillion;
  table.Deal("Kh Kd 7s 7c 2h", {{S::TwoPair, stake}});
  const Money win = stake * Money(13);
  // The win of 13,000,000 is cut to 12,350,000 and the stake comes back whole, 13,350,000 in all.
  // A single write of 14,000,000 would have left 13,300,000.
  EXPECT_EQ(table.deal->credited, win * Money(95) / Money(100) + stake);
  EXPECT_EQ(Bankroll(), Money(3'000'000'000) - stake + table.deal->credited);
}

TEST(PokerBoServer, EachDealIsFromAFreshShoeOfSixDecks) {
  PokerBoTable table;
  for (int round = 0; round < 3; ++round) {
    // One shoe holds six aces of spades, so a second round of five could not be dealt from what
    // the first one left.
    table.Deal("As As As As As", {});
    EXPECT_EQ(table.deal->cards, Cards("As As As As As"));
    EXPECT_EQ(table.server.ListCard().size(), size_t{312 - 5});
  }
}

TEST(PokerBoServer, FreeChipsAreTwiceTheStakeFixedAtTheFirstGrantAndTheReward) {
  PokerBoTable table;
  UserController::GetInstance().LastBet(0, 42);
  int heard = 0;
  table.world->Bus().AddListener(MessengerDefine::RequestGetMoneyAfterWatchAds, [&] { ++heard; });
  const Money expected = Money(84) + GameSetting::DEFAULT_ADS_MONEY;
  EXPECT_EQ(testing::GrantFreeChips(table.server), expected);
  // Reading the stake again would make the second grant 1000 plus the reward instead of 84 plus
  // the reward.
  UserController::GetInstance().LastBet(0, 500);
  EXPECT_EQ(testing::GrantFreeChips(table.server), expected) << "the stake stays as it was first read";
  EXPECT_EQ(UserController::GetInstance().ChipFromFreeBankroll(), expected * Money(2));
  EXPECT_EQ(heard, 2);
  table.ExpectBooked();
}

// Every draw of five of the 312 cards, counted by how many copies of each card a hand of ranks can
// take: a hand class depends on the ranks and on whether all five share a suit, nothing else.
TEST(PokerBoServer, ChancesAndReturnsOverEveryDrawOfFive) {
  constexpr int64_t kDraws = 23'856'384'552;  // C(312, 5)
  // Multiplying before dividing keeps each division exact, as r is itself a binomial after every
  // step: choose(6, 2) goes 6, then 6 * 5 / 2 = 15. With k at 0 the result is 1.
  const auto choose = [](int64_t n, int k) {
    int64_t r = 1;
    for (int i = 0; i < k; ++i) r = r * (n - i) / (i + 1);
    return r;
  };
  std::array<int64_t, kPokerBoSpots> wins = {};
  std::array<int64_t, kPokerBoSpots> returned = {};  // stake and win, over every draw
  // Indexed by the jackpot type's own value, None included, so every type must stay below 8.
  std::array<int64_t, 8> jackpots = {};
  int64_t draws = 0;
  std::array<int, 13> counts = {};
  const auto score = [&](const std::vector<int>& five, int64_t ways) {
    const CardHand hand = CardHandRanker::CalculateHandRankFromListCardID(five);
    // Suit spots are left out because the five cards stand for many suit patterns, and their own
    // suits say nothing about how often a suit turns up.
    for (int spot = kPokerBoSuitSpots; spot < kPokerBoSpots; ++spot) {
      const int factor = PokerBoServer::SpotFactor(SpotAt(spot), five, hand.handRank);
      // A losing spot must be skipped, or the 1 for the returned stake would be counted for it
      // too.
      if (factor == 0) continue;
      wins[static_cast<size_t>(spot)] += ways;
      returned[static_cast<size_t>(spot)] += ways * (1 + factor);
    }
    const auto type = HandTypeToPokerJackpotType(CardHandRanker::FindHandTypeFromHand(hand));
    jackpots[static_cast<size_t>(type)] += ways;
    draws += ways;
  };
  // Shares five cards out over the 13 ranks, one rank per level, with the copies taken so far in
  // counts. A lambda cannot name itself, so it is passed in as self.
  const auto walk = [&](auto& self, int rank, int left) -> void {
    if (rank == 13) {
      if (left != 0) return;
      int64_t all = 1;
      int64_t oneSuit = 1;
      std::vector<int> mixed;
      std::vector<int> suited;
      for (int r = 0; r < 13; ++r) {
        // A rank has 24 copies in the shoe and 6 within one suit. For a pair and three single
        // ranks, all is 276 * 24^3 = 3,815,424 and oneSuit is 15 * 6^3 = 3,240, which gives 12,960
        // one-suit draws and 3,802,464 mixed ones.
        all *= choose(24, counts[static_cast<size_t>(r)]);
        oneSuit *= choose(6, counts[static_cast<size_t>(r)]);
        for (int k = 0; k < counts[static_cast<size_t>(r)]; ++k) {
          suited.push_back(r * 4);
          // The first card gets another suit than the rest, which is enough to keep the hand from
          // being a flush.
          mixed.push_back(r * 4 + (mixed.empty() ? 0 : 3));
        }
      }
      score(suited, 4 * oneSuit);
      score(mixed, all - 4 * oneSuit);
      return;
    }
    for (int k = 0; k <= left; ++k) {
      counts[static_cast<size_t>(rank)] = k;
      self(self, rank + 1, left - k);
    }
    counts[static_cast<size_t>(rank)] = 0;
  };
  walk(walk, 0, 5);
  // Shows that the walk counted each draw once. It comes first because every chance and return
  // below divides by this total.
  ASSERT_EQ(draws, kDraws);

  // These five counts add up to kDraws, so each draw wins one class spot and no more.
  EXPECT_EQ(wins[SpotIndex(S::High_Card)], 10'128'551'040);
  EXPECT_EQ(wins[SpotIndex(S::Pair)], 10'875'047'040);
  EXPECT_EQ(wins[SpotIndex(S::TwoPair)], 1'563'982'992);
  EXPECT_EQ(wins[SpotIndex(S::ThreeOfKind)], 997'805'952);
  EXPECT_EQ(wins[SpotIndex(S::StraightUp)], 290'997'528);
  const auto per = [](int64_t n) { return static_cast<double>(n) / static_cast<double>(kDraws); };
  // Returns per unit staked, with the stake included: two pair pays 13, so 14 * 1,563,982,992 /
  // kDraws = 0.9178. Straight up has no single factor, so its return is a sum over several pays.
  const std::array<std::pair<S, double>, 5> classReturns = {{{S::High_Card, 0.8491},
                                                             {S::Pair, 0.9117},
                                                             {S::TwoPair, 0.9178},
                                                             {S::ThreeOfKind, 0.8783},
                                                             {S::StraightUp, 0.8989}}};
  for (const auto& [spot, expected] : classReturns)
    EXPECT_NEAR(per(returned[static_cast<size_t>(SpotIndex(spot))]), expected, 5e-5) << SpotIndex(spot);

  // A suit spot: k of the 78 cards of its suit and 5 - k of the 234 others.
  int64_t suitReturned = 0;
  for (int k = 0; k <= 5; ++k) {
    std::vector<int> five;
    for (int i = 0; i < 5; ++i) five.push_back(i < k ? 3 + 4 * i : 4 * i);  // hearts, then spades
    // The hand value is passed as 0 because a suit spot pays by the number of its cards alone: 1,
    // 2, 5 and 50 for two, three, four and five hearts.
    const int factor = PokerBoServer::SpotFactor(S::Heart, five, 0);
    if (factor > 0) suitReturned += choose(78, k) * choose(234, 5 - k) * (1 + factor);
  }
  EXPECT_NEAR(per(suitReturned), 0.9206, 5e-5);

  using J = PokerJackpotType;
  const auto jackpotChance = [&](J type) { return per(jackpots[static_cast<size_t>(type)]); };
  EXPECT_NEAR(jackpotChance(J::Flush), 0.0035164, 5e-8);
  EXPECT_NEAR(jackpotChance(J::FullHouse), 0.0036529, 5e-8);
  // Five of a kind below aces counts here as well, since it carries the same jackpot type.
  EXPECT_NEAR(jackpotChance(J::FourOfKind), 0.0016890, 5e-8);
  // The fixed prizes against the fee of 2 a deal.
  const double prizes =
      100 * jackpotChance(J::Flush) + 200 * jackpotChance(J::FullHouse) + 3000 * jackpotChance(J::FourOfKind);
  // About 0.35 from flushes, 0.73 from full houses and 5.07 from four of a kind. Straight and
  // royal flushes are not in the sum.
  EXPECT_NEAR(prizes, 6.15, 5e-3);
}

}  // namespace
}  // namespace baize
