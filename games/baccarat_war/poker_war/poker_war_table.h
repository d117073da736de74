#pragma once

namespace baize::engine {
class Node;
}

namespace baize::games {

// The Poker War table under the scene's root.
void BuildPokerWarTable(engine::Node& root);

}  // namespace baize::games
