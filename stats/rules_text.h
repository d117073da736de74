// The rules of each game as the panels show them: one text resource per game, under
// texts/rules/, named after the game's scene; the collection's own is AllGames.
#pragma once

#include <string>

#include "shell/game_type.h"

namespace baize::Utility {

std::string RulesTextPath(GameType type);
// The text, or a short notice while a game's rules are not written yet.
std::string GetRulesText(GameType type);

}  // namespace baize::Utility
