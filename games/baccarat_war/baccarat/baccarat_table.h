// The baccarat table under its scene's root.
#pragma once

namespace baize::engine {
class Node;
}

namespace baize::games {

void BuildBaccaratTable(engine::Node& root);

}  // namespace baize::games
