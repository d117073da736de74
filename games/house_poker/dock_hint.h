// The hint's marker of the house poker tables that advise a decision (Jubilee Draw, Ultimate
// Hold'em, Mississippi Stud): a gold arrow in a pill above the dock button it points at, hidden
// until the table shows its advice, and a table's markers shown over the buttons it advises.
#pragma once

#include <span>
#include <vector>

namespace baize::engine {
class Button;
class Node;
}  // namespace baize::engine

namespace baize {

class BaseSettingShowHintPanel;

// A marker above `button`; a hopping one jumps a little every second while it is shown.
engine::Node& AddDockHint(engine::Node& button, bool hops = false);
// Advice is offered only in the game's own edition, with hints switched on in its settings.
bool DockHintsOffered(const BaseSettingShowHintPanel* settings);
// Of a table's markers, those over `advised` shown and every other one hidden.
void ShowDockHints(std::span<engine::Node* const> hints, const std::vector<engine::Button*>& advised);
inline void HideDockHints(std::span<engine::Node* const> hints) { ShowDockHints(hints, {}); }

}  // namespace baize
