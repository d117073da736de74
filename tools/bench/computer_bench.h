// The computer seats' decisions of baize-bench.
#pragma once

void RegisterComputerBenchmarks();
