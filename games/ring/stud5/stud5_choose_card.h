// Stud5ChooseCardController: after the first two cards, the user picks the one to show. The two
// cards face up, large enough to tap, over a bar that runs down the time left; a pick closes it,
// and at the end of the time the table does, as it shows the first card. Template:
// stud5/ChooseCard (parts card0, card1; property timeLeft, the share of the time left).
//
// Interface (for the stud table):
//   Show(card0, card1, seconds)
//   Dismiss()                    closed, whether open or not
//   onChoose(cardID)             the user's pick; once a showing
#pragma once

#include <array>
#include <functional>

#include "engine/component.h"

namespace baize {

class Stud5ChooseCardController : public engine::Component {
 public:
  void Show(int c0, int c1, float timeDuration);
  void Dismiss();

  std::function<void(int)> onChoose;

 protected:
  void Awake() override;

 private:
  engine::Routine CountDown(float seconds);

  std::array<engine::Node*, 2> cards_{};
  std::array<int, 2> ids_{};
};

}  // namespace baize
