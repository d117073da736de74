// The Boston 5 table as a registry of games would build it; no registry of the app lists it.
#pragma once

namespace baize::engine {
class Node;
}

namespace baize::games {

// Puts the table under the root of its scene.
void BuildBoston5Table(engine::Node& root);

}  // namespace baize::games
