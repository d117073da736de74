// Builds the Red Dog table under its scene.
#pragma once

namespace baize::engine {
class Node;
}

namespace baize::games {

void BuildRedDogTable(engine::Node& root);

}  // namespace baize::games
