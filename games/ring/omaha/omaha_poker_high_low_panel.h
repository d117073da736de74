// OmahaPokerHighLowPanel: the user's best eight-or-better low beside its seat in a high-low hand,
// its five cards face up from the lowest up, so the user sees at a glance what the low half
// rests on. It lists the low the table gives it and stays until reset; the raise panel covers
// the same corner, so while that is open the panel steps aside and comes back when it closes.
//
// Interface (for the table):
//   Create(parent, at)          the panel, hidden, centred there
//   ShowListCardLow(hand)       the hand's cards, sorted lowest first, and the panel shown
//   TriggerHide(), TriggerShow() out of the way, and back when a low is listed
//   Reset()                     nothing listed, hidden (start, end and stop of a hand)
#pragma once

#include <vector>

#include "cards/card_2d.h"
#include "cards/card_hand.h"
#include "engine/component.h"
#include "engine/math.h"

namespace baize {

class OmahaPokerHighLowPanel final : public engine::Component {
 public:
  static constexpr int kCards = 5;
  static constexpr float kCardScale = 0.5F;
  static constexpr float kCardStep = 80;

  static OmahaPokerHighLowPanel& Create(engine::Node& parent, engine::Vec2 at);

  void ShowListCardLow(const CardHand& hand);
  void TriggerShow();
  void TriggerHide();
  void Reset();
  bool IsShowing() const { return isShowing_; }
  // The ids shown, in their order.
  std::vector<int> ShownCards() const;

 private:
  void Build();

  std::vector<Card2D*> cards_;
  bool isShowing_ = false;
};

}  // namespace baize
