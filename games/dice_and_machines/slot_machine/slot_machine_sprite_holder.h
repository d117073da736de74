// SlotMachineSpriteHolder: the picture of each reel symbol and the size it is drawn at in a cell.
#pragma once

#include <string_view>

#include "engine/math.h"
#include "games/dice_and_machines/slot_machine/slot_machine_server.h"

namespace baize {

class SlotMachineSpriteHolder {
 public:
  // Any value without a picture of its own shows the apple.
  static std::string_view GetSpriteOfType(SlotMachineSlotItemType symbol);
  static engine::Vec2 GetRectOfType(SlotMachineSlotItemType symbol);
};

}  // namespace baize
