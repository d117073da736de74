// The pai gow benchmarks of baize-bench.
#pragma once

void RegisterPaiGowBenchmarks();
