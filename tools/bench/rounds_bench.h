// The whole-hand benchmarks of baize-bench.
#pragma once

void RegisterRoundsBenchmarks();
