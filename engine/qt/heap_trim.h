// HeapTrim: hands memory the app has freed back to the system once enough of it has piled up.
// The C library keeps freed blocks for later allocations, so the pictures of a closed table or
// a hidden panel would otherwise stay resident for the rest of the run.
#pragma once

#include <cstddef>

namespace baize::engine::HeapTrim {

// Big blocks were freed: a painted picture, a table's items.
void Released(size_t bytes);
// Trims when enough has been released since the last trim; cheap otherwise. Called between
// frames, never inside a step.
void TrimIfWorthIt();

}  // namespace baize::engine::HeapTrim
