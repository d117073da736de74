/*
 * Keeps the state of the interactive components, pushes each change to the node's template as a
 * named property, then calls the listeners. In the toggle, slider and scroll setters the new value
 * is stored and shown before anyone is notified, so a listener reads the settled state, and one
 * that sets the same value again stops at the equality check.
 */
#include "engine/widgets.h"

#include <algorithm>
#include <cmath>

#include "engine/node.h"

namespace baize::engine {

void Button::SetInteractable(bool interactable) {
  interactable_ = interactable;
  GetNode().SetProperty("enabled", interactable);
}

bool Button::CanTap() const { return interactable_ && IsActive(); }

void Button::Tap() {
  if (!CanTap()) return;
  // A copy: a listener may replace the listeners.
  auto listeners = listeners_;
  for (auto& listener : listeners) listener();
}

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  isOn_ = on;
  Show();
  auto listeners = listeners_;
  for (auto& listener : listeners) listener(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  Show();
}

void Toggle::SetInteractable(bool interactable) {
  interactable_ = interactable;
  GetNode().SetProperty("enabled", interactable);
}

void Toggle::Show() { GetNode().SetProperty("on", isOn_); }

void Slider::SetRange(float min, float max, bool wholeNumbers) {
  min_ = min;
  // An upper bound below min is raised to min, because std::clamp in SetValue is undefined for
  // reversed bounds.
  max_ = std::max(min, max);
  wholeNumbers_ = wholeNumbers;
  SetValue(value_);
  // Needed even after SetValue, which returns early when the old value still fits and would leave
  // the template with the old bounds.
  Show();
}

void Slider::SetValue(float value) {
  value = std::clamp(value, min_, max_);
  if (wholeNumbers_) value = std::round(value);
  if (value == value_) return;
  value_ = value;
  Show();
  auto listeners = listeners_;
  for (auto& listener : listeners) listener(value);
}

void Slider::Show() {
  Node& node = GetNode();
  node.SetProperty("from", static_cast<double>(min_));
  node.SetProperty("to", static_cast<double>(max_));
  node.SetProperty("value", static_cast<double>(value_));
}

void InputField::SetText(std::string text) {
  text_ = std::move(text);
  GetNode().SetProperty("text", text_);
}

void InputField::SetPassword(bool password) { GetNode().SetProperty("password", password); }

void InputField::Edit(std::string text) {
  if (characterLimit_ > 0) {
    // The limit counts characters, not bytes: a name is never cut inside a letter.
    int characters = 0;
    for (size_t i = 0; i < text.size(); ++i) {
      // UTF-8 bytes of the form 10xxxxxx continue a character and are not counted. With a limit of
      // 2, "aéb" (4 bytes) reaches its third character at index 3 and is cut there, keeping both
      // bytes of é.
      const bool continuation = (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
      if (!continuation && ++characters > characterLimit_) {
        text.resize(i);
        break;
      }
    }
  }
  text_ = std::move(text);
  GetNode().SetProperty("text", text_);
  auto listeners = listeners_;
  for (auto& listener : listeners) listener(text_);
}

Node& ScrollView::Content() const { return GetNode().Require("Content"); }

void ScrollView::SetNormalizedPosition(float position) {
  position = std::clamp(position, 0.F, 1.F);
  if (position == position_) return;
  position_ = position;
  Show();
  auto listeners = listeners_;
  for (auto& listener : listeners) listener(position);
}

void ScrollView::DragBy(float delta) {
  const Node& content = Content();
  const float contentLength = vertical_ ? content.Size().y : content.Size().x;
  const float viewLength = vertical_ ? GetNode().Size().y : GetNode().Size().x;
  const float range = contentLength - viewLength;
  // Content that fits its view has nowhere to scroll, and a range of 0 would divide by zero below.
  if (range <= 0) return;
  // Dragging the content up (positive delta) moves toward the end.
  SetNormalizedPosition(position_ - delta / range);
}

void ScrollView::Show() { GetNode().SetProperty("normalizedPosition", static_cast<double>(position_)); }

}  // namespace baize::engine
