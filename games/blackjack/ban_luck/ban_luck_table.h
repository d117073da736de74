// Builds the Ban Luck table under its scene's root.
#pragma once

namespace baize::engine {
class Node;
}

namespace baize::games {

void BuildBanLuckTable(engine::Node& root);

}  // namespace baize::games
