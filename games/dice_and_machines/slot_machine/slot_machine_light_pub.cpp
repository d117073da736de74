/*
 * Switches one lamp between its two looks; the flag changes even when the node is gone, while
 * picture and size need a live node.
 */
#include "games/dice_and_machines/slot_machine/slot_machine_light_pub.h"

namespace baize {

void SlotMachineLightPub::SwitchOn() {
  on_ = true;
  if (engine::Node* lamp = lamp_.get()) {
    lamp->SetVisual(engine::SpriteVisual{"slot_machine/lamp_on"});
    lamp->SetSize(kOnImageSize);
  }
}

void SlotMachineLightPub::SwitchOff() {
  on_ = false;
  if (engine::Node* lamp = lamp_.get()) {
    lamp->SetVisual(engine::SpriteVisual{"slot_machine/lamp_off"});
    lamp->SetSize(kOffImageSize);
  }
}

}  // namespace baize
