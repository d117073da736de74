// The builder of the Pai Gow Poker table, for the registry of games.
#pragma once

namespace baize::engine {
class Node;
}

namespace baize::games {

void BuildPaiGowPokerTable(engine::Node& root);

}  // namespace baize::games
