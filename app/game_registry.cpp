#include "app/game_registry.h"

namespace baize::app {

const std::vector<GameEntry>& Games() {
  static const std::vector<GameEntry> games = {
      // {"Blackjack", "Blackjack", games::RegisterBlackjack},
  };
  return games;
}

const GameEntry* FindGame(std::string_view name) {
  for (const GameEntry& game : Games()) {
    if (game.name == name) return &game;
  }
  return nullptr;
}

std::string UnknownGameMessage(std::string_view name) {
  if (Games().empty()) return "no game is registered (asked for '" + std::string(name) + "')";
  std::string names;
  for (const GameEntry& game : Games()) names += (names.empty() ? "" : ", ") + game.name;
  return "unknown game '" + std::string(name) + "' (games: " + names + ")";
}

}  // namespace baize::app
