/*
 * Shows, types out and removes a label's text. Every change of text goes through Write, which
 * first turns rich text off. Type and Untype are routines that add up scaled frame time and turn
 * the sum into a character count, so their pace does not depend on the frame rate.
 */
#include "shell/rich_text_label_item.h"

#include <cmath>
#include <variant>

#include "engine/node.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "shell/audio_name.h"
#include "shell/sound_manager.h"
#include "shell/utf8_text.h"

namespace baize {

namespace {
constexpr float kPopSeconds = 0.75F;
constexpr double kTypingSoundSpacing = 0.05;
}  // namespace

void RichTextLabelItem::Start() {
  // The speed divides the typing progress, so a zero found here becomes 1.
  if (speed_ == 0) speed_ = 1;
}

void RichTextLabelItem::Write(std::string text) {
  engine::Node& node = GetNode();
  // The visual is read first, so EditVisual is called only when the rich flag has to change.
  if (auto* label = std::get_if<engine::LabelVisual>(&node.GetVisual()); label && label->rich) {
    std::get<engine::LabelVisual>(node.EditVisual()).rich = false;
  }
  node.SetText(std::move(text));
}

void RichTextLabelItem::ShowCustom(std::string customRank) {
  engine::Node& node = GetNode();
  node.SetActive(true);
  Write(std::move(customRank));
  node.SetLocalScale(0);
  engine::tween::ScaleTo(node, 1, speed_ * kPopSeconds).SetEase(engine::Ease::OutBack);
}

void RichTextLabelItem::ShowCustomTextAnim1(std::string customText, float speedFactor) {
  GetNode().SetActive(true);
  Write({});
  StartRoutine(Type(std::move(customText), speedFactor));
}

void RichTextLabelItem::AnimDismiss1(float speedFactor) { StartRoutine(Untype(speedFactor)); }

void RichTextLabelItem::Dismiss() { GetNode().SetActive(false); }

engine::Routine RichTextLabelItem::Type(std::string customText, float speedFactor) {
  co_await engine::NextFrame();
  const engine::Clock& clock = GetWorld().GetClock();
  const size_t length = Utility::Utf8Length(customText);
  double lastTimeType = clock.GameTime();
  size_t shown = 0;
  float timePass = 0;
  while (shown < length) {
    // At most one click per pass, and only after more than 0.05 s of game time, so fast typing
    // does not sound for every letter.
    if (clock.GameTime() - lastTimeType > kTypingSoundSpacing) {
      SoundManager::GetInstance().PlaySoundEffect(AudioName::KEYBOARD_TYPING, 1);
      lastTimeType = clock.GameTime();
    }
    timePass += clock.FrameTime() * speedFactor * 2 / speed_;
    // With both speeds 1, 0.25 s gives timePass 0.5 and so 5 characters; the cap keeps a long
    // frame from passing the end.
    shown = std::min(static_cast<size_t>(std::floor(timePass * SPEED_ANIM_TEXT)), length);
    Write(Utility::Utf8Substring(customText, 0, shown));
    co_await engine::NextFrame();
  }
  Write(customText);
}

engine::Routine RichTextLabelItem::Untype(float speedFactor) {
  co_await engine::NextFrame();
  // Copied once, because Write replaces the label's text while the cuts are still counted from the
  // full one.
  const std::string currentText = GetNode().Text();
  if (currentText.empty()) {
    Write({});
    GetNode().SetActive(false);
    co_return;
  }
  const engine::Clock& clock = GetWorld().GetClock();
  const auto length = static_cast<long>(Utility::Utf8Length(currentText));
  float timePass = 0;
  while (true) {
    timePass += clock.FrameTime() * speedFactor * 2 / speed_;
    const auto k = static_cast<long>(std::floor(timePass * SPEED_ANIM_TEXT));
    // k characters go from each end. Of 5, k = 2 leaves the middle one and k = 3 ends it; stopping
    // here also keeps length - 2 * k positive before the unsigned cast.
    if (k >= length - k) {
      Write({});
      co_return;
    }
    Write(Utility::Utf8Substring(currentText, static_cast<size_t>(k), static_cast<size_t>(length - 2 * k)));
    co_await engine::NextFrame();
  }
}

}  // namespace baize
