// The ring tables' builders, which the registry of games lists. Each puts its table's widgets and
// controller under a scene's root, and is defined in its game's folder.
#pragma once

namespace baize::engine {
class Node;
}

namespace baize::games {

void BuildOmahaPokerTable(engine::Node& root);
void BuildStud5Table(engine::Node& root);
void BuildTexasHoldemTable(engine::Node& root);

}  // namespace baize::games
