// The count-down to the next daily award, on a label of the table's top bar. While it is
// enabled it counts the label down once a real second and, when it runs out, asks for the
// award; then it starts over from the clock, as it does on every resume.
#pragma once

#include <cstdint>
#include <string>

#include "engine/component.h"
#include "engine/node.h"

namespace baize {

class SlotMachineTimeCounterText : public engine::Component {
 public:
  // The label to write; by default the one this component sits on.
  explicit SlotMachineTimeCounterText(engine::Node* text = nullptr);

  // Restarts the count-down from the clock.
  void Init();
  // "7:5:9" from an hour up (hours may pass 24), else "59:0"; no leading zeros.
  static std::string FormatTimeLeft(int64_t ticks);

 protected:
  void OnActivated() override;
  void OnApplicationPause(bool paused) override;

 private:
  engine::Routine AnimText();
  void ShowTimeLeft();

  engine::NodeRef text_;
  int64_t timeSpan_ = 0;
};

}  // namespace baize
