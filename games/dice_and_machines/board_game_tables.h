// The dice and board games' builders, which the registry of games lists. Each puts its table's
// widgets and controller under a scene's root, and is defined in its game's folder.
#pragma once

namespace baize::engine {
class Node;
}

namespace baize::games {

void BuildHorseRaceTable(engine::Node& root);
void BuildPokerBoTable(engine::Node& root);
void BuildSicboTable(engine::Node& root);

}  // namespace baize::games
