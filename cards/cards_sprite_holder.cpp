/*
 * Turns a string key, a card id in decimal or a back's name, into a resource path. The map is
 * filled on the first lookup and only read afterwards.
 */
#include "cards/cards_sprite_holder.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>

#include "cards/card.h"
#include "shell/resource_define.h"
#include "shell/user_controller.h"

namespace baize::CardsSpriteHolder {

namespace {

constexpr std::array<std::string_view, 6> kBackNames = {kStandardBackName, "cardBack_1", "cardBack_2",
                                                        "cardBack_3",      "cardBack_4", "cardBack_5"};

// Built once: the art never changes while the app runs.
const std::map<std::string, std::string, std::less<>>& Sprites() {
  static const auto sprites = [] {
    std::map<std::string, std::string, std::less<>> paths;
    for (int id = 0; id < kCardsPerDeck; ++id) {
      char path[32];
      // Only the path is padded: id 7 has the key "7" and a path ending in card_07. The buffer
      // holds 31 characters, which leaves 23 for the folder.
      std::snprintf(path, sizeof path, "%s/card_%02d", ResourceDefine::CARD_SPRITE_PATH.data(), id);
      paths[std::to_string(id)] = path;
    }
    paths[std::to_string(kJokerCardId)] = "JokerCard";
    paths[std::string(kStandardBackName)] = std::string(ResourceDefine::CARD_BACK_SPRITE_PATH);
    for (const std::string_view name : kBackNames) {
      if (name != kStandardBackName) paths[std::string(name)] = "cardBack/" + std::string(name);
    }
    return paths;
  }();
  return sprites;
}

}  // namespace

std::span<const std::string_view> CardBackNames() { return kBackNames; }

std::string GetCardBackName() { return UserController::GetInstance().CustomCardBackName(); }

std::string SpriteOf(std::string_view key) {
  const auto& sprites = Sprites();
  const auto at = sprites.find(key);
  // The fallback relies on Sprites() having stored the standard back.
  return at != sprites.end() ? at->second : sprites.find(kStandardBackName)->second;
}

// Face up, an id of -1 becomes the key "-1" and shows the standard back, even when the player has
// chosen another.
std::string GetCardSprite(int cardID, bool isCardBack) {
  return SpriteOf(isCardBack ? GetCardBackName() : std::to_string(cardID));
}

}  // namespace baize::CardsSpriteHolder
