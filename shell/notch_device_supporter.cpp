/*
 * Fits the listed rectangles to their parents at start, which happens only with isTest_ set.
 */
#include "shell/notch_device_supporter.h"

namespace baize {

void NotchDeviceSupporter::ApplyNotch(engine::Node& rect, float left, float right) {
  const engine::Node* parent = rect.Parent();
  const engine::Vec2 area = parent != nullptr ? parent->Size() : rect.Size();
  // In a parent 1000 wide, left 100 and right 20 give width 920 and centre 60, so the edges lie at
  // -400 and 520.
  rect.SetSize({area.x - left + right, area.y});
  rect.SetLocalPosition({(left + right) / 2, 0, rect.LocalPosition().z});
}

void NotchDeviceSupporter::Start() {
  if (!isPhoneX() && !isTest_) return;
  for (const engine::NodeRef& ref : listRect_) {
    if (engine::Node* rect = ref.get()) ApplyNotch(*rect, 0, 0);
  }
}

}  // namespace baize
