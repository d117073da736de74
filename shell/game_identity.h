// Which game is which: the names every GameType goes by (shown, scene, analytics, cloud) and its
// ad pacing, all in one row a game; the game of the open scene; the build-flavour tests.
//
// Every name here is stored or sent (keys, cloud paths, events), so none ever changes.
#pragma once

#include <span>
#include <string_view>

#include "shell/game_type.h"

namespace baize {

struct GameInfo {
  GameType type;
  std::string_view name;              // shown, and the prefix of the game's stored keys
  std::string_view scene;             // the scene, the edition's id, the icon and the rules text
  std::string_view analytics;         // the game the analytics events name; empty: none of its own
  std::string_view cloud;             // its node in the cloud's config; empty: none of its own
  int adInterval;                     // base seconds between two interstitials
  std::string_view editionName = {};  // the name in a single-game edition, when it differs
};

}  // namespace baize

namespace baize::Utility {

// The 30 games a scene plays, in the order the menu and the scene look-up know them.
std::span<const GameInfo> TableGames();
// The row of a type; a type without a table ("TexasHoldem" for both) gets the fallback row.
const GameInfo& GetGameInfo(GameType type);

std::string_view GetGameNameFromGameType(GameType type);
std::string_view GetGameName();
std::string_view GetGameSceneNameFromGameType(GameType type);
// A scene that plays no game (a start scene, the test scene) counts as CARIBEAN_POKER.
GameType GetGameTypeFromSceneName(std::string_view scene);
GameType GetCurrentGameType();

bool IsAllInOneApp();
bool IsBaccaratIsolate();

// The game the menu marks as new, the change log offers and the statistics strip lights.
inline constexpr GameType kNewestGame = GameType::POKER_WAR;

}  // namespace baize::Utility
