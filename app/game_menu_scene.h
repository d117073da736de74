// The game menu as a scene of its own: what the collection opens on while its first table is
// not in the build. It stands where that table would: the felt, the top bar with the daily
// tickets, the menu open over them, and the table's start-up checks of the change log.
#pragma once

namespace baize::engine {
class World;
}

namespace baize::app {

inline constexpr const char* kGameMenuScene = "GameMenu";

void RegisterGameMenuScene(engine::World& world);

}  // namespace baize::app
