// The kit's OptionRow parts of a panel, numbered name0, name1, ... as its template prints them,
// of which the player chooses one: a tap on a row sounds and chooses it, and one row at a time
// is marked chosen.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace baize::engine {
class Node;
}

namespace baize {

// The panel's rows name0 .. name<count - 1>, each null where the panel has none; a tap on one
// sounds, then hands its index to chosen.
std::vector<engine::Node*> BindOptionRows(engine::Node& panel, const std::string& name, int count,
                                          const std::function<void(int)>& chosen);
// The row at that index marked chosen and every other not (none for an index out of range).
void MarkOptionRow(std::span<engine::Node* const> rows, int chosen);

}  // namespace baize
