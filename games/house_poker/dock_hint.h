// The hint's marker of the house poker tables that advise a decision (Jubilee Draw, Ultimate
// Hold'em, Mississippi Stud): a gold arrow in a pill above the dock button it points at, hidden
// until the table shows its advice.
#pragma once

namespace baize::engine {
class Node;
}

namespace baize {

engine::Node& AddDockHint(engine::Node& button);

}  // namespace baize
