// OrderedBestHand: the best of candidate hands offered one by one in the order a game lists them.
// Values decide, then kickers, exactly as the comparer does (each scale by its strength), so
// the hand is the best hand of the cards whatever the order. Only between candidates that tie
// outright does the order speak: the one offered first stays, and its cards are the ones the
// table lights. Scoring allocates nothing; a CardHand is made only when asked for.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "cards/best_of_subsets.h"
#include "cards/card_hand.h"
#include "cards/card_hand_comparer.h"
#include "cards/hand_strength.h"
#include "cards/three_card_hand_ranker.h"

namespace baize {

template <size_t N>
class OrderedBestHand {
  static_assert(N == 3 || N == 5, "a hand of three cards or of five");

 public:
  using Cards = std::array<int, N>;

  void Reset() { found_ = false; }

  void Offer(const Cards& ids) { Offer(ids, Score(ids)); }
  // The same with the hand's score known: its strength, of five cards or on the three-card scale.
  void Offer(const Cards& ids, int score) {
    if (found_ && !Beats(score)) return;
    found_ = true;
    score_ = score;
    ids_ = ids;
  }

  bool Found() const { return found_; }
  // The value on the hand's scale.
  int Value() const {
    if constexpr (N == 5) {
      return found_ ? cards::StrengthScaleValue(static_cast<cards::HandStrength>(score_)) : 0;
    } else {
      return cards::ThreeCardStrengthValue(score_);
    }
  }
  int Score() const { return score_; }
  const Cards& Ids() const { return ids_; }
  // The best so far as a scored record, its cards in the order they were offered.
  CardHand Hand() const {
    CardHand hand{std::span<const int>(ids_)};
    hand.handRank = Value();
    return hand;
  }

  static int Score(std::span<const int, N> ids) {
    if constexpr (N == 5) {
      return cards::StrengthOf(ids);
    } else {
      return cards::ThreeCardStrengthOf(ids);
    }
  }

 private:
  bool Beats(int score) const { return score > score_; }

  Cards ids_ = {};
  int score_ = 0;
  bool found_ = false;
};

// A hand scored street by street: each street offers its candidates, given as positions in the
// hand's cards, once a hand and in its order, the streets before it first.
template <size_t N>
class StreetHands {
 public:
  using Positions = std::array<int, N>;
  using Street = std::span<const Positions>;

  explicit StreetHands(std::span<const Street> streets) : streets_(streets) {}

  void Reset() {
    best_.Reset();
    scored_ = 0;
    reached_ = 0;
  }
  // The best hand over the streets 0 .. street of these cards.
  CardHand Through(int street, std::span<const int> cards) {
    for (; scored_ <= street && scored_ < static_cast<int>(streets_.size()); ++scored_) {
      const Street hands = streets_[static_cast<size_t>(scored_)];
      const int floor = StreetBest(hands, cards);
      // Nothing of this street can beat a best that already reaches its floor.
      if (N == 5 && best_.Found() && best_.Score() >= floor) continue;
      for (const Positions& at : hands) {
        typename OrderedBestHand<N>::Cards ids;
        for (size_t i = 0; i < N; ++i) ids[i] = cards[static_cast<size_t>(at[i])];
        // A hand below the street's best can never be its best; skipping it spares the
        // tie-breaks among the lower hands and changes nothing among the best ones.
        const int score = OrderedBestHand<N>::Score(ids);
        if (score < floor) continue;
        best_.Offer(ids, score);
        // Five cards: the first hand at the floor is the street's best, and no later one beats it.
        if (N == 5) break;
      }
    }
    return best_.Hand();
  }
  const OrderedBestHand<N>& Best() const { return best_; }

 private:
  // The strength of the best five of the cards this street and the ones before it reach, which
  // the streets' lists cover every way; on the three-card scale, or for a lone first hand that
  // is the best whatever it scores, no floor.
  int StreetBest(Street hands, std::span<const int> cards) {
    for (const Positions& at : hands) {
      for (const int p : at) reached_ |= 1U << p;
    }
    if constexpr (N != 5) {
      return 0;
    } else {
      if (hands.size() == 1 && !best_.Found()) return 0;
      std::array<int, cards::kMaxSubsetSize> seen = {};
      size_t count = 0;
      for (size_t p = 0; p < cards.size() && count < seen.size(); ++p) {
        if ((reached_ >> p & 1U) != 0) seen[count++] = cards[p];
      }
      return cards::StrengthOf(std::span<const int>(seen.data(), count));
    }
  }

  std::span<const Street> streets_;
  unsigned reached_ = 0;
  OrderedBestHand<N> best_;
  int scored_ = 0;
};

// Player against dealer on two hands of one scale, from the player's side.
template <size_t N>
CardHandCompareResult CompareHands(const OrderedBestHand<N>& player, const OrderedBestHand<N>& dealer) {
  if (player.Score() == dealer.Score()) return CardHandCompareResult::Draw;
  return player.Score() > dealer.Score() ? CardHandCompareResult::Win : CardHandCompareResult::Lose;
}

}  // namespace baize
