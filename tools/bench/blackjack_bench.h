// The blackjack round benchmarks of baize-bench: whole rounds through each server, no view.
#pragma once

void RegisterBlackjackBenchmarks();
