// NotchDeviceSupporter: the inset a notched screen would get on the listed rectangles. No
// device is taken for a notched one, so a scene keeps its layout; the bars already hold to the
// safe area the window reports.
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/node.h"

namespace baize {

class NotchDeviceSupporter : public engine::Component {
 public:
  explicit NotchDeviceSupporter(std::vector<engine::NodeRef> listRect = {}, bool isTest = false)
      : listRect_(std::move(listRect)), isTest_(isTest) {}

  // Fits rect to its parent's height, its left edge `left` in from the parent's and its right
  // edge `right` out past the parent's.
  static void ApplyNotch(engine::Node& rect, float left, float right);
  static bool isPhoneX() { return false; }

 protected:
  void Start() override;

 private:
  std::vector<engine::NodeRef> listRect_;
  bool isTest_;
};

}  // namespace baize
