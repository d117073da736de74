// What app/ puts on every table's scene, in both kinds of build: the daily tickets on the top
// bar and, in the collection, the game menu behind the bar's menu button; in a single-game
// edition, the single-game menu and the edition's change log instead. It also answers the
// table's calls to the menus and change logs (the table kit's TableNotices).
#pragma once

#include <optional>

#include "shell/game_type.h"

namespace baize::engine {
class Node;
class World;
}  // namespace baize::engine

namespace baize::app {

// The scene's top bar: the first node made from the kit's TopBar, if any.
engine::Node* FindTopBar(engine::Node& root);
// The game whose table this scene is, when it is one of this build's tables.
std::optional<GameType> CurrentTableGame();

// Connects the statistics panels to the table and the edition's menu, once for the run.
void ConnectStats(engine::World& world);

class ChangeGamePanelController;

// The collection's game menu of the scene, made on the first call; none in an edition.
ChangeGamePanelController* GameMenu(engine::World& world);

// Adds the menus to the scene under root, and connects the table's calls to them.
void AddTableMenus(engine::Node& root);

}  // namespace baize::app
