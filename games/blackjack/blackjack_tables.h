// The blackjack tables' builders, which the registry of games lists. Each puts its table's
// widgets and controller under a scene's root, and is defined in its game's folder.
#pragma once

namespace baize::engine {
class Node;
}

namespace baize::games {

void BuildBanLuckTable(engine::Node& root);
void BuildBlackjackTable(engine::Node& root);
void BuildBlackjackTrainerTable(engine::Node& root);
void BuildCaribbeanBlackjackTable(engine::Node& root);
void BuildLuckyLadyTable(engine::Node& root);
void BuildSpanish21Table(engine::Node& root);
void BuildThreeCardBlackjackTable(engine::Node& root);

}  // namespace baize::games
