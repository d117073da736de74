// The video poker table under its scene.
#pragma once

namespace baize::engine {
class Node;
}

namespace baize::games {

void BuildVideoPokerTable(engine::Node& root);

}  // namespace baize::games
