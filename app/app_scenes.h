// Every scene of the app: the collection's start, the game menu, the developer scene, and a
// scene for each registered game's table with what app/ puts on it.
#pragma once

#include <span>
#include <string>

#include "app/game_registry.h"

namespace baize::engine {
class World;
}

namespace baize::app {

// games: the registry's list unless a test brings its own; this world's game menu, --edition
// and driver then know exactly these.
void RegisterAppScenes(engine::World& world, std::span<const GameEntry> games = BuiltInGames());
// The scene a run opens on: the collection's start, or for an edition its own start scene.
std::string StartScene(engine::World& world, const GameEntry* edition);

}  // namespace baize::app
