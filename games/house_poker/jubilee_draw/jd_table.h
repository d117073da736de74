// Builds the Jubilee Draw table under a scene's root: its felt, bars, widgets and controller.
#pragma once

namespace baize::engine {
class Node;
}

namespace baize::games {

void BuildJubileeDrawTable(engine::Node& root);

}  // namespace baize::games
