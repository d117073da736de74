// Interactive components. Their look comes from the node's template; their state lives here.
//
// Sliders and toggles notify when code changes them; input fields notify only on a person's edit.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace baize::engine {

class Button : public Component {
 public:
  void AddOnClick(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // Whether a tap now would do anything: active in the tree and interactable.
  bool CanTap() const;
  // What a real tap does; the renderer calls it, and only for a tap that reached the button.
  void Tap();

 private:
  std::vector<std::function<void()>> listeners_;
  bool interactable_ = true;
};

class Toggle : public Component {
 public:
  bool IsOn() const { return isOn_; }
  void SetIsOn(bool on);  // notifies when it changes
  void SetIsOnWithoutNotify(bool on);
  void AddOnValueChanged(std::function<void(bool)> listener) { listeners_.push_back(std::move(listener)); }
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  void Tap() {
    if (interactable_) SetIsOn(!isOn_);
  }

 private:
  void Show();
  std::vector<std::function<void(bool)>> listeners_;
  bool isOn_ = false;
  bool interactable_ = true;
};

class Slider : public Component {
 public:
  float Value() const { return value_; }
  void SetValue(float value);  // clamped; notifies when it changes
  void SetRange(float min, float max, bool wholeNumbers = false);
  float Min() const { return min_; }
  float Max() const { return max_; }
  void AddOnValueChanged(std::function<void(float)> listener) { listeners_.push_back(std::move(listener)); }

 private:
  void Show();
  std::vector<std::function<void(float)>> listeners_;
  float value_ = 0;
  float min_ = 0;
  float max_ = 1;
  bool wholeNumbers_ = false;
};

class InputField : public Component {
 public:
  const std::string& Text() const { return text_; }
  void SetText(std::string text);  // does not notify
  void SetCharacterLimit(int limit) { characterLimit_ = limit; }
  void SetPassword(bool password);
  void AddOnEndEdit(std::function<void(const std::string&)> listener) { listeners_.push_back(std::move(listener)); }
  // A person's edit, from the renderer.
  void Edit(std::string text);

 private:
  std::vector<std::function<void(const std::string&)>> listeners_;
  std::string text_;
  int characterLimit_ = 0;
};

// A view whose content scrolls by dragging. Position 1 is the top (or the left), 0 the end.
class ScrollView : public Component {
 public:
  Node& Content() const;
  float NormalizedPosition() const { return position_; }
  void SetNormalizedPosition(float position);
  bool Vertical() const { return vertical_; }
  void SetVertical(bool vertical) { vertical_ = vertical; }
  void AddOnScroll(std::function<void(float)> listener) { listeners_.push_back(std::move(listener)); }
  // Drags the content by delta canvas units (from the renderer or a test).
  void DragBy(float delta);

 private:
  void Show();
  std::vector<std::function<void(float)>> listeners_;
  float position_ = 1;
  bool vertical_ = true;
};

// Receives drags that begin on its node.
class Draggable : public Component {
 public:
  std::function<void(Vec2)> onBeginDrag;
  std::function<void(Vec2)> onDrag;
  std::function<void(Vec2)> onEndDrag;
  bool enabled = true;
};

}  // namespace baize::engine
