#include "games/dice_and_machines/slot_machine/slot_machine_sprite_holder.h"

#include <array>

namespace baize {

namespace {

using Symbol = SlotMachineSlotItemType;

// By symbol value, APPLE to LOGO; each art is square and fills most of a 150-unit cell.
constexpr std::array<std::string_view, 10> kSprites{
    "slot_machine/symbol_apple",      "slot_machine/symbol_two_star", "slot_machine/symbol_one_star",
    "slot_machine/symbol_three_star", "slot_machine/symbol_seven",    "slot_machine/symbol_money",
    "slot_machine/symbol_clover",     "slot_machine/symbol_bell",     "slot_machine/symbol_diamond",
    "slot_machine/symbol_logo",
};
constexpr float kSymbolSize = 128;

size_t IndexOf(Symbol symbol) {
  const auto index = static_cast<size_t>(symbol);
  return index < kSprites.size() ? index : 0;
}

}  // namespace

std::string_view SlotMachineSpriteHolder::GetSpriteOfType(Symbol symbol) { return kSprites[IndexOf(symbol)]; }

engine::Vec2 SlotMachineSpriteHolder::GetRectOfType(Symbol /*symbol*/) { return {kSymbolSize, kSymbolSize}; }

}  // namespace baize
