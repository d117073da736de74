// The house poker tables' builders, which the registry of games lists. Each puts its table's
// widgets and controller under a scene's root, and is defined in its game's folder.
#pragma once

namespace baize::engine {
class Node;
}

namespace baize::games {

void BuildBonusSixTable(engine::Node& root);
void BuildCaribbeanStudTable(engine::Node& root);
void BuildCrazyFourPokerTable(engine::Node& root);
void BuildHighCardFlushTable(engine::Node& root);
void BuildJubileeDrawTable(engine::Node& root);
void BuildLetItRideTable(engine::Node& root);
void BuildMisStudTable(engine::Node& root);
void BuildThreeCardHoldemTable(engine::Node& root);
void BuildThreeCardPokerTable(engine::Node& root);
void BuildUltimateTexasHoldemTable(engine::Node& root);

}  // namespace baize::games
