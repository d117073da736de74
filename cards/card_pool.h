// CardPool: the cards a controller has made, reused before any new one is made. A card on the
// table is active, a free one inactive; none is destroyed while the scene lives. Sweep is the one
// clearing of the table both kinds of card controller run: card after card to the pile, each
// lying a little higher, then a pause and the whole pool freed.
#pragma once

#include <vector>

#include "engine/node.h"
#include "engine/routine.h"

namespace baize::cards {

template <typename View>
class CardPool {
 public:
  static constexpr float kSweepRise = 0.2F;  // each swept card lies this much higher

  // The earliest-made free card, made active; none when every card is on the table.
  View* TakeFree() {
    for (View* card : cards_) {
      if (card->GetNode().ActiveInHierarchy()) continue;
      card->GetNode().SetActive(true);
      return card;
    }
    return nullptr;
  }
  View& Keep(View& card) {
    cards_.push_back(&card);
    return card;
  }
  const std::vector<View*>& Cards() const { return cards_; }
  void Clear() { cards_.clear(); }
  void FreeAll() {
    for (View* card : cards_) card->GetNode().SetActive(false);
  }

  // moveOne(card, i) sends one card to the pile, i cards up, gap seconds after the one before.
  // The pool is freed settle seconds after the last card left, plus one more gap when
  // gapAfterLast (the sprite table's timing; the canvas frees its cards sooner). The pool may
  // grow while the sweep waits, so it is walked by index.
  template <typename MoveOne>
  engine::Routine Sweep(bool onlyActive, MoveOne moveOne, float gap, bool gapAfterLast, float settle) {
    int i = 0;
    for (size_t at = 0; at < cards_.size(); ++at) {
      View& card = *cards_[at];
      if (onlyActive && !card.GetNode().ActiveInHierarchy()) continue;
      if (i > 0) co_await engine::Seconds(gap);
      moveOne(card, i++);
    }
    if (i > 0 && gapAfterLast) co_await engine::Seconds(gap);
    co_await engine::Seconds(settle);
    FreeAll();
  }

 private:
  std::vector<View*> cards_;
};

// Gives a pooled card its id, face down, at the dealing place with the table's angles and scale.
template <typename View>
void MakeReadyAt(View& card, int id, engine::Vec3 place, engine::Vec3 rotation, engine::Vec3 scale) {
  card.SetID(id);
  engine::Node& node = card.GetNode();
  node.SetLocalPosition(place);
  node.SetLocalEulerAngles(rotation);
  node.SetLocalScale(scale);
  node.SetActive(true);
}

}  // namespace baize::cards
