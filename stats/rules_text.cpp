/*
 * Loads a game's rules from a text resource named after its scene, and falls back to a sentence
 * with its display name when LoadText yields nothing.
 */
#include "stats/rules_text.h"

#include "engine/world.h"
#include "shell/game_identity.h"

namespace baize::Utility {

std::string RulesTextPath(GameType type) {
  const std::string name =
      type == GameType::ALL_IN_ONE ? std::string("AllGames") : std::string(GetGameSceneNameFromGameType(type));
  return "texts/rules/" + name + ".txt";
}

std::string GetRulesText(GameType type) {
  if (auto text = engine::World::Current().GetResources().LoadText(RulesTextPath(type))) return *text;
  return "The rules of " + std::string(GetGameNameFromGameType(type)) + " are on their way.";
}

}  // namespace baize::Utility
