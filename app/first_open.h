// The first run after installing: the stored flag that the first check of the run clears (the
// change log's in the collection, the new-game check's in an edition), and what this run did
// with it. Nothing new is announced during the run that cleared it.
#pragma once

namespace baize::app {

// Clears the stored flag when it is still set (or was never stored); true when this call did.
bool ClearFirstTimeOpenGame();
// Whether this run found the flag set and cleared it.
bool FirstTimeOpenGameClearedThisRun();

}  // namespace baize::app
