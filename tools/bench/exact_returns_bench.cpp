// Exact returns per unit staked, walked over every deal with the games' own pay rules, for the
// bets whose figure docs/returns.md holds against rounds/<GAME>: each runs once and answers its
// figure as the counter "return".
#include "tools/bench/exact_returns_bench.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <utility>

#include "cards/hand_strength.h"
#include "games/baccarat_war/hi_lo/hi_lo_server.h"
#include "games/baccarat_war/red_dog/red_dog_server.h"
#include "games/blackjack/blackjack_hand_ranker.h"
#include "games/blackjack/lucky_lady/lucky_lady_bet.h"
#include "games/house_poker/bonus_six/bonus_six_server.h"
#include "games/house_poker/jubilee_draw/poker_jd_server.h"
#include "games/house_poker/three_card_holdem/three_card_holdem_server.h"

namespace {

using namespace baize;

constexpr int kCards = 52;

// Jubilee Draw's bonus over every pair of hole cards for the player and then for the dealer.
void JubileeDrawBonus(benchmark::State& state) {
  double back = 0;
  double deals = 0;
  for (auto _ : state) {
    back = deals = 0;
    for (int a = 0; a < kCards; ++a)
      for (int b = a + 1; b < kCards; ++b)
        for (int c = 0; c < kCards; ++c)
          for (int d = c + 1; d < kCards; ++d) {
            if (c == a || c == b || d == a || d == b) continue;
            const int pay = PokerJDServer::GetBonusBetPayout(PokerJDServer::GetBonusBetWinType(a, b, c, d));
            back += pay > 0 ? pay + 1 : 0;
            ++deals;
          }
  }
  state.counters["return"] = back / deals;
}

// Jubilee Draw's C5 bet over every seven of hole cards and board.
void JubileeDrawC5(benchmark::State& state) {
  cards::HandStrengthTables::Get();
  double back = 0;
  double deals = 0;
  for (auto _ : state) {
    back = deals = 0;
    std::map<int, int64_t> byValue;
    std::array<int, 7> seven{};
    for (seven[0] = 0; seven[0] < kCards; ++seven[0])
      for (seven[1] = seven[0] + 1; seven[1] < kCards; ++seven[1])
        for (seven[2] = seven[1] + 1; seven[2] < kCards; ++seven[2])
          for (seven[3] = seven[2] + 1; seven[3] < kCards; ++seven[3])
            for (seven[4] = seven[3] + 1; seven[4] < kCards; ++seven[4])
              for (seven[5] = seven[4] + 1; seven[5] < kCards; ++seven[5])
                for (seven[6] = seven[5] + 1; seven[6] < kCards; ++seven[6])
                  ++byValue[cards::StrengthScaleValue(cards::StrengthOf(seven))];
    for (const auto& [value, count] : byValue) {
      const int pay = PokerJDServer::GetC5BetPayout(value);
      back += static_cast<double>(count) * (pay > 0 ? pay + 1 : 0);
      deals += static_cast<double>(count);
    }
  }
  state.counters["return"] = back / deals;
}

// Three Card Hold'em's pair bet over every pair of hole cards.
void ThreeCardHoldemPair(benchmark::State& state) {
  double back = 0;
  double deals = 0;
  for (auto _ : state) {
    back = deals = 0;
    for (int a = 0; a < kCards; ++a)
      for (int b = a + 1; b < kCards; ++b) {
        const int pay = ThreeCardHoldemServer::CalculatePairMoneyWinFactor(a, b);
        back += pay > 0 ? pay + 1 : 0;
        ++deals;
      }
  }
  state.counters["return"] = back / deals;
}

// Red Dog from a fresh deck, every ordered three cards, raising the ante on a spread of seven or
// more as rounds/RED_DOG does: per unit staked, and the net per ante.
void RedDog(benchmark::State& state) {
  constexpr int kRaiseFrom = 7;
  double back = 0;
  double staked = 0;
  double deals = 0;
  for (auto _ : state) {
    back = staked = deals = 0;
    for (int a = 0; a < kCards; ++a)
      for (int b = 0; b < kCards; ++b)
        for (int c = 0; c < kCards; ++c) {
          if (a == b || a == c || b == c) continue;
          ++deals;
          const int spread = RedDogServer::SpreadOf(a, b);
          if (spread < 0) {
            staked += 1;
            back += PointAceHigh(c) == PointAceHigh(a) ? 1 + RedDogServer::kTripsPays : 1;
            continue;
          }
          if (spread == 0) {
            staked += 1;
            back += 1;
            continue;
          }
          const int stake = spread >= kRaiseFrom ? 2 : 1;
          staked += stake;
          const auto [low, high] = std::minmax(PointAceHigh(a), PointAceHigh(b));
          if (low < PointAceHigh(c) && PointAceHigh(c) < high) back += stake * (1 + RedDogServer::SpreadPay(spread));
        }
  }
  state.counters["return"] = back / staked;
  state.counters["net_per_ante"] = (back - staked) / deals;
}

// Hi-Lo from an endless deck: the up card is two to queen, the next card any other point (an
// ace below, a king above, each then followed by a new up card of two to queen other than the
// old); the player guesses higher up to the seven and collects after `wins` right guesses, the
// stake cut to whole chips as the server cuts it, at an ante of 10.
void HiLo(benchmark::State& state) {
  constexpr int kAnte = 10;
  const auto wins = static_cast<int>(state.range(0));
  double collected = 0;
  for (auto _ : state) {
    // Each up card and stake, with its chance.
    std::map<std::pair<int, Money>, double> at;
    for (int up = 2; up <= 12; ++up) at[{up, Money(kAnte)}] += 1.0 / 11;
    for (int won = 0; won < wins; ++won) {
      std::map<std::pair<int, Money>, double> next;
      for (const auto& [key, chance] : at) {
        const auto& [up, stake] = key;
        const bool high = up <= 7;
        const Money after = stake * (high ? HiLoServer::GetPayOutHigh(up) : HiLoServer::GetPayOutLow(up));
        for (int card = 1; card <= 13; ++card) {
          if (card == up || (card > up) != high) continue;
          const double drawn = chance / 12;
          if (card != 1 && card != 13) {
            next[{card, after}] += drawn;
            continue;
          }
          for (int newUp = 2; newUp <= 12; ++newUp) {
            if (newUp != up) next[{newUp, after}] += drawn / 10;
          }
        }
      }
      at = std::move(next);
    }
    collected = 0;
    for (const auto& [key, chance] : at) collected += chance * key.second.Truncate().ToDouble();
  }
  state.counters["return"] = collected / kAnte;
}

// What a Bonus Six hand brings back, in antes, over every set of `n` cards: the pay is on the
// ante and both re-bets.
double BonusSixBack(int n) {
  cards::HandStrengthTables::Get();
  std::array<int, BonusSixServer::kCards> hand{};
  double back = 0;
  int64_t sets = 0;
  const auto walk = [&](auto& self, int at, int from) -> void {
    if (at == n) {
      const int factor = BonusSixServer::kFactors.OfCards(std::span<const int>(hand.data(), static_cast<size_t>(n)));
      if (factor >= 1) back += BonusSixServer::kPaidAntes * (factor + 1);
      ++sets;
      return;
    }
    for (int card = from; card < kCards; ++card) {
      hand[static_cast<size_t>(at)] = card;
      self(self, at + 1, card + 1);
    }
  };
  walk(walk, 0, 0);
  return back / static_cast<double>(sets);
}

// Bonus Six uninsured (three antes staked on five cards) and insured with the sixth card always
// bought (half an ante more, and an ante for the card): per unit staked.
void BonusSix(benchmark::State& state) {
  double uninsured = 0;
  double insured = 0;
  for (auto _ : state) {
    uninsured = BonusSixBack(BonusSixServer::kHandCards) / BonusSixServer::kPaidAntes;
    insured = BonusSixBack(BonusSixServer::kCards) / (BonusSixServer::kPaidAntes + 1.5);
  }
  state.counters["return"] = uninsured;
  state.counters["insured_return"] = insured;
}

// The Lucky Lady bet on the player's first two cards and the dealer's two, from a six-deck shoe:
// drawn without replacement (a fresh shoe), or each card from a whole shoe (the table's
// every-hand shuffle, which makes the shoe again before every card).
double LuckyLadyReturn(bool replaced) {
  constexpr int kCopies = 6;
  std::array<int, kCards> left{};
  double back = 0;
  double weight = 0;
  // The copies of a card there are to draw, which the draw then takes out.
  const auto take = [&](int card) -> double { return replaced ? kCopies : left[static_cast<size_t>(card)]--; };
  const auto put = [&](int card) {
    if (!replaced) ++left[static_cast<size_t>(card)];
  };
  left.fill(kCopies);
  for (int p0 = 0; p0 < kCards; ++p0) {
    const double w0 = take(p0);
    for (int p1 = 0; p1 < kCards; ++p1) {
      const double w1 = w0 * take(p1);
      for (int d0 = 0; d0 < kCards; ++d0) {
        const double w2 = w1 * take(d0);
        for (int d1 = 0; d1 < kCards; ++d1) {
          const double w = w2 * (replaced ? kCopies : left[static_cast<size_t>(d1)]);
          if (w == 0) continue;
          const std::array<int, 2> dealer = {d0, d1};
          const bool blackjack = BlackjackHandRanker::Evaluate(dealer).isBlackjack;
          const int pays = kLuckyLadyPays[static_cast<size_t>(GetLuckyLadyWinType(p0, p1, blackjack))];
          back += w * (pays > 0 ? pays + 1 : 0);
          weight += w;
        }
        put(d0);
      }
      put(p1);
    }
    put(p0);
  }
  return back / weight;
}

void LuckyLady(benchmark::State& state) {
  double fresh = 0;
  double everyHand = 0;
  for (auto _ : state) {
    fresh = LuckyLadyReturn(false);
    everyHand = LuckyLadyReturn(true);
  }
  state.counters["return"] = fresh;
  state.counters["every_hand_return"] = everyHand;
}

}  // namespace

void RegisterExactReturnsBenchmarks() {
  const auto once = [](benchmark::internal::Benchmark* bench) { bench->Iterations(1)->Unit(benchmark::kSecond); };
  once(benchmark::RegisterBenchmark("exact/JUBILEE_DRAW_BONUS", JubileeDrawBonus));
  once(benchmark::RegisterBenchmark("exact/JUBILEE_DRAW_C5", JubileeDrawC5));
  once(benchmark::RegisterBenchmark("exact/THREE_CARD_HOLDEM_PAIR", ThreeCardHoldemPair));
  once(benchmark::RegisterBenchmark("exact/RED_DOG", RedDog));
  once(benchmark::RegisterBenchmark("exact/BONUS_SIX", BonusSix));
  once(benchmark::RegisterBenchmark("exact/LUCKY_LADY", LuckyLady));
  once(benchmark::RegisterBenchmark("exact/HIGH_LOW", HiLo)->ArgName("wins")->Arg(1)->Arg(3));
}
