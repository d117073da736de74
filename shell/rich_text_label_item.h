// RichTextLabelItem: a short notice on a table ("Dealer not qualified", "Your turn"), popped in
// or typed out letter by letter with a typing sound, and untyped from both ends. It writes plain
// text only: whatever a notice holds is shown as it stands.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/routine.h"

namespace baize {

class RichTextLabelItem final : public engine::Component {
 public:
  static constexpr int SPEED_ANIM_TEXT = 10;  // characters per unit of typing progress

  // Shows the text at once, scaling in from nothing with a short overshoot.
  void ShowCustom(std::string customRank);
  // Types the text out at 20 characters a second times speedFactor / the label's speed.
  void ShowCustomTextAnim1(std::string customText, float speedFactor);
  void ShowNotQualified(float speedFactor) { ShowCustomTextAnim1("Dealer not qualified", speedFactor); }
  // Takes characters off both ends until none is left; the label stays shown, empty.
  void AnimDismiss1(float speedFactor);
  // Hides at once, ending every typing and untyping.
  void Dismiss();
  void SetSpeed(float speed) { speed_ = speed; }

 protected:
  void Start() override;

 private:
  engine::Routine Type(std::string customText, float speedFactor);
  engine::Routine Untype(float speedFactor);
  void Write(std::string text);

  float speed_ = 1;
};

}  // namespace baize
