// Whole ring-game hands of baize-bench, played headless.
#pragma once

void RegisterRingBenchmarks();
