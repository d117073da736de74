// Whole rounds of the house poker games through their servers, with no view.
#pragma once

void RegisterRoundsBenchmarks();
