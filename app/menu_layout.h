// The game menu's layout: the tab each game stands under, its caption and its icon, and the
// newest game, which the menu marks and the change log offers.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shell/game_identity.h"

namespace baize::app {

// Tab indexes as the menu counts them; any other index shows All.
enum class MenuTab : int { All = 0, Poker = 1, Blackjack = 2, Other = 3 };
inline constexpr int kMenuTabCount = 4;

using Utility::kNewestGame;

// The tab beside All; none for a game the collection's menu does not list (pai gow opens
// only as its own edition).
std::optional<MenuTab> TabOf(GameType game);
// The name under a game's tile: the display name, spelt out where that reads badly.
std::string_view MenuCaption(GameType game);
// The game's drawn icon: icons/games/<its scene's name in snake case>.png.
std::string GameIconPath(GameType game);

}  // namespace baize::app
