// The blackjack trainer's benchmark of baize-bench: one strategy table computed from its rules.
#pragma once

void RegisterTrainerBenchmarks();
