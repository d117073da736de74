// The horse race table under its scene's root.
#pragma once

namespace baize::engine {
class Node;
}

namespace baize::games {

void BuildHorseRaceTable(engine::Node& root);

}  // namespace baize::games
