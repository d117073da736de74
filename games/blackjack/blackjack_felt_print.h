// The words a blackjack cloth prints, built from the rules a server plays so that the felt cannot
// promise what the table does not pay: the natural's pay as the title, then the dealer's rule, the
// insurance line and, where a 21 always wins, that rule.
#pragma once

#include <string>

#include "tablekit/felt_print.h"

namespace baize {

class BaseGameServerBlackjack;

// "Dealer hits soft 17", "Dealer stands on all 17s", "Dealer stands on all 16s".
std::string BlackjackDealerRule(int standsOn, bool hitsSoft17);
// "Insurance pays 2 to 1".
std::string BlackjackInsuranceLine();

// The print of a table whose round the server plays, as its rules and settings stand now.
FeltPrintText BlackjackFeltPrint(const BaseGameServerBlackjack& server);

}  // namespace baize
