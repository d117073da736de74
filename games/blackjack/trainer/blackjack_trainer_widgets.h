// The trainer table's own widgets: the right and wrong banners and the hand's timer, and the
// cells of the strategy chart. The cards and play buttons are the blackjack family's.
#pragma once

#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/node.h"
#include "engine/visual.h"
#include "games/blackjack/blackjack_records.h"
#include "games/blackjack/trainer/blackjack_trainer_correct_action.h"
#include "tablekit/table_widgets.h"

namespace baize {

class BlackjackTrainerMiscUiController : public engine::Component, public SpeedWidget {
 public:
  static constexpr double kTick = 0.1;  // real seconds a tenth of the limit lasts

  struct Parts {
    engine::Node* correct = nullptr;
    engine::Node* incorrect = nullptr;
    engine::Node* timePanel = nullptr;
  };
  explicit BlackjackTrainerMiscUiController(Parts parts) : parts_(parts) {}

  void SetSpeed(float speed) override { speed_ = speed; }
  void ShowCorrect();
  // "Correct play was " and the play's name.
  void ShowIncorrect(BlackjackAction right);
  // Banners fade out over the speed; the timer hides and stops.
  void DismissAll();
  void DismissAllNow();

  // Counts whole tenths of the limit down every 0.1 real seconds while playing() holds, showing
  // "2", "1.9" … "0.1", then "0" and timedOut() when the limit is used up. Stopped by any dismiss.
  void ShowTimer(float seconds, std::function<bool()> playing, std::function<void()> timedOut);
  void StopTimer() { StopAllRoutines(); }
  static std::string TenthsText(int tenths);

 private:
  void FadeIn(engine::Node& banner);
  engine::Routine CountDown(int tenths, std::function<bool()> playing, std::function<void()> timedOut);

  Parts parts_;
  float speed_ = 1;
};

// One cell of the chart: its kind, row key and dealer key, and the play it shows. A cell whose
// play did not change keeps its colour; a changed one tweens to the play's colour.
class BlackjackTrainerActionCell : public engine::Component {
 public:
  BlackjackTrainerActionCell(BlackjackTrainerPlayerHandKind kind, int row, int dealer)
      : kind_(kind), row_(row), dealer_(dealer) {}

  void UpdateData(const BlackjackTrainerCorrectAction& table, float fadeTime);
  BlackjackTrainerAction Current() const { return current_; }
  static const char* Code(BlackjackTrainerAction action);
  static engine::Color ColourOf(BlackjackTrainerAction action);

 private:
  BlackjackTrainerPlayerHandKind kind_;
  int row_;
  int dealer_;
  BlackjackTrainerAction current_ = BlackjackTrainerAction::None;
};

}  // namespace baize
