/*
 * Shows two cards as buttons and reports the one tapped. Awake wires the taps and leaves the panel
 * closed; Show sets the ids that the taps read and restarts the bar's routine. The routine only
 * moves the bar: running out neither picks a card nor closes the panel.
 */
#include "games/ring/stud5/stud5_choose_card.h"

#include <string>

#include "engine/world.h"
#include "shell/popup_maker.h"
#include "shell/sound_manager.h"
#include "tablekit/part_tap.h"

namespace baize {

void Stud5ChooseCardController::Awake() {
  for (size_t i = 0; i < cards_.size(); ++i) {
    cards_[i] = &Utility::TemplatePart(GetNode(), "card" + std::to_string(i), Utility::PartKind::Button);
    // A tap closes the chooser, and a hidden card takes no tap: one pick a showing.
    OnPartTap(*cards_[i], [this, i] {
      SoundManager::GetInstance().PlaySoundTap();
      const int id = ids_[i];
      // Closing comes before the callback, so a callback that opens the chooser again is not
      // undone by this tap.
      Dismiss();
      if (onChoose) onChoose(id);
    });
  }
  Dismiss();
}

void Stud5ChooseCardController::Show(int c0, int c1, float timeDuration) {
  ids_ = {c0, c1};
  GetNode().SetActive(true);
  for (size_t i = 0; i < cards_.size(); ++i) cards_[i]->SetProperty("card", static_cast<int64_t>(ids_[i]));
  // A countdown left from an earlier showing would write timeLeft against the new one.
  StopRoutine("countDown");
  StartRoutine(CountDown(timeDuration), "countDown");
}

engine::Routine Stud5ChooseCardController::CountDown(float seconds) {
  float left = seconds;
  while (left > 0) {
    // With 2 of 5 seconds left this is 0.4; a duration of zero skips the loop, so nothing divides
    // by it.
    GetNode().SetProperty("timeLeft", static_cast<double>(left / seconds));
    co_await engine::NextFrame();
    left -= GetWorld().GetClock().FrameTime();
  }
}

void Stud5ChooseCardController::Dismiss() { GetNode().SetActive(false); }

}  // namespace baize
