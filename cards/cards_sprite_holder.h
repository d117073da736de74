// CardsSpriteHolder: from a card id or a card back's name to the sprite that shows it, shared by
// every card view. It holds the 52 faces ("0".."51"), the joker ("52"), the standard back ("-1")
// and every back the card-back chooser offers, so a chosen back always has a sprite; a name it
// does not know shows the standard back.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace baize::CardsSpriteHolder {

inline constexpr std::string_view kStandardBackName = "-1";

// The names under which the chooser offers its backs, the standard one first.
std::span<const std::string_view> CardBackNames();
// The chosen back's name, from the player state.
std::string GetCardBackName();
// The resource path of a card's sprite: the chosen back when isCardBack, else the face of the id.
// An id outside -1..52 shows the standard back.
std::string GetCardSprite(int cardID, bool isCardBack);
// The resource path stored under a key: a face, the joker or a back; the standard back for any
// key it does not hold.
std::string SpriteOf(std::string_view key);

}  // namespace baize::CardsSpriteHolder
