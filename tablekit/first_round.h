// OpenFirstRound: what a table that runs its own first start does as its first round opens, so
// that every such table does it alike.
#pragma once

namespace baize {

// The interstitial is loaded for the round's end, and the round's start logged.
void OpenFirstRound();

}  // namespace baize
