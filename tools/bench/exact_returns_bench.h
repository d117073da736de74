// Exact returns of side bets and simple games, walked over every deal.
#pragma once

void RegisterExactReturnsBenchmarks();
