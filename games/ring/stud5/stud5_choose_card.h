// Stud5ChooseCardController: after the first two cards, the user picks the one to show. Two (or
// three) cards face up, large enough to tap, over a bar that runs down the time left; a pick or
// the end of the time closes it. Template: stud5/ChooseCard (parts card0, card1, card2; property
// timeLeft, the share of the time left).
//
// Interface (for the stud table):
//   Show(card0, card1, seconds, card2)   card2 -99 for none
//   Dismiss(), IsOpen()
//   onChoose(cardID)             the user's pick; once a showing
#pragma once

#include <array>
#include <functional>

#include "engine/component.h"

namespace baize {

class Stud5ChooseCardController : public engine::Component {
 public:
  static constexpr int kNoCard = -99;

  void Show(int c0, int c1, float timeDuration, int c2 = kNoCard);
  void Dismiss();
  bool IsOpen() const { return GetNode().ActiveSelf(); }

  std::function<void(int)> onChoose;

 protected:
  void Awake() override;

 private:
  engine::Routine CountDown(float seconds);

  std::array<engine::Node*, 3> cards_{};
  std::array<int, 3> ids_{};
  bool chosen_ = false;
};

}  // namespace baize
