// The hand evaluation benchmarks of baize-bench.
#pragma once

void RegisterCardsBenchmarks();
