// The Hi-Lo table as the registry of games builds it.
#pragma once

namespace baize::engine {
class Node;
}

namespace baize::games {

// Puts the table under the root of its scene.
void BuildHiLoTable(engine::Node& root);

}  // namespace baize::games
