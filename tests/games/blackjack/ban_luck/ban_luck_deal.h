// A Ban Luck deal stacked through the random source, in the order the server draws: each seat's
// stake and whole hand (with the toss a Free Hand without an ace makes), then the banker's cards
// and his hits.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/random.h"
#include "games/blackjack/ban_luck/ban_luck_hand_ranker.h"

namespace baize::testing {

// Deals exactly the cards, stakes and Free Hand stands a test names, in the server's order; what
// it does not name comes from the source's own draws.
class ScriptedRandom final : public engine::Random {
 public:
  ScriptedRandom(std::deque<int> ints, std::deque<float> floats)
      : Random(1), ints_(std::move(ints)), floats_(std::move(floats)) {}
  int Range(int min, int max) override {
    if (ints_.empty()) return Random::Range(min, max);
    const int pick = ints_.front();
    ints_.pop_front();
    EXPECT_TRUE(pick >= min && pick < max) << pick << " outside [" << min << ", " << max << ")";
    return pick;
  }
  // Unscripted floats (a sound's jitter, a stake not named) come from the source's own.
  float Range(float min, float max) override {
    if (floats_.empty()) return Random::Range(min, max);
    const float pick = floats_.front();
    floats_.pop_front();
    EXPECT_TRUE(pick >= min && pick <= max);
    return pick;
  }
  bool Spent() const { return ints_.empty() && floats_.empty(); }

 private:
  std::deque<int> ints_;
  std::deque<float> floats_;
};

// Six seats' whole hands, the banker's two cards and his hits; stakes r x wager.
struct BanLuckDeal {
  std::vector<std::vector<int>> seats;
  std::vector<int> banker;
  std::vector<int> hits = {};
  std::vector<float> r = {};  // when named, 2.0 for a seat left out
};

inline std::unique_ptr<ScriptedRandom> ScriptBanLuckDeal(const BanLuckDeal& deal) {
  std::vector<int> deck(52);
  for (int i = 0; i < 52; ++i) deck[static_cast<size_t>(i)] = i;
  std::deque<int> ints;
  const auto draw = [&](int card) {
    const auto at = std::ranges::find(deck, card);
    if (at == deck.end()) {
      ADD_FAILURE() << card << " dealt twice";
      return;
    }
    ints.push_back(static_cast<int>(at - deck.begin()));
    deck.erase(at);
  };
  for (const std::vector<int>& hand : deal.seats) {
    for (size_t n = 1; n <= hand.size(); ++n) {
      draw(hand[n - 1]);
      // A Free Hand without an ace tosses: even stands, odd draws on.
      const std::span<const int> sofar(hand.data(), n);
      if (BanLuckHandRanker::Evaluate(sofar).HandRank == BLHandRank::FreeHand && !BanLuckHandRanker::IsHaveAce(sofar)) {
        ints.push_back(n == hand.size() ? 42 : 7);
      }
    }
  }
  for (const int card : deal.banker) draw(card);
  for (const int card : deal.hits) draw(card);
  std::deque<float> floats(deal.r.begin(), deal.r.end());
  if (!deal.r.empty()) {
    while (floats.size() < deal.seats.size()) floats.push_back(2.0F);
  }
  return std::make_unique<ScriptedRandom>(std::move(ints), std::move(floats));
}

}  // namespace baize::testing
