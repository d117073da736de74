// The words a ring table's cloth carries, as a card room prints them: the game's name over its
// limit and its forced bets, the amounts those the server takes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/money.h"
#include "tablekit/felt_print.h"

namespace baize {

// "Blinds 14/28": the small blind is the stake, the big blind the board server's multiple of it.
std::string RingBlindsText(const Money& stake);
// "Ante 10".
std::string RingAnteText(const Money& stake);
// The name, then "No limit" or "Pot limit", the forced bets and any line the game adds.
FeltPrintText RingFeltPrint(std::string_view name, bool potLimit, const std::string& forcedBets,
                            std::vector<std::string> more = {});

}  // namespace baize
