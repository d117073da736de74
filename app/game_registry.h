// The one list of games. Adding a game is its folder and one line in game_registry.cpp.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace baize::engine {
class World;
}

namespace baize::app {

struct GameEntry {
  std::string name;   // the game's identity as GameType names it: --edition and the driver take it
  std::string scene;  // the table's scene, opened to play
  std::function<void(engine::World&)> registerScenes;
};

const std::vector<GameEntry>& Games();
const GameEntry* FindGame(std::string_view name);
// One line for a name that is not a game: which games there are, or that there are none.
std::string UnknownGameMessage(std::string_view name);

}  // namespace baize::app
