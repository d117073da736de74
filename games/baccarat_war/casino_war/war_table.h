// The Casino War table as the registry of games builds it.
#pragma once

namespace baize::engine {
class Node;
}

namespace baize::games {

// Puts the table under the root of its scene.
void BuildCasinoWarTable(engine::Node& root);

}  // namespace baize::games
