// The war games' builders, which the registry of games lists. Each puts its table's widgets and
// controller under a scene's root, and is defined in its game's folder.
#pragma once

namespace baize::engine {
class Node;
}

namespace baize::games {

void BuildBaccaratTable(engine::Node& root);
void BuildCasinoWarTable(engine::Node& root);
void BuildHiLoTable(engine::Node& root);
void BuildPokerWarTable(engine::Node& root);
void BuildRedDogTable(engine::Node& root);

}  // namespace baize::games
