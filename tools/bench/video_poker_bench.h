// Video poker through its server, played with the best hold of every deal.
#pragma once

void RegisterVideoPokerBenchmarks();
