// The names of the house ways: the engine's casino name for the dealer's panel, and the names
// and rule descriptions that the chooser and the settings show.
#pragma once

#include <string>

#include "games/pai_gow/pai_gow_ai_type.h"

namespace baize {

// The casino's short name that the dealer's panel shows ("Canterbury Park", "Foxwoods", ...);
// Harborlight Plaza and Flamingo Tallwick show "Canterbury".
std::string GetHouseWayName(PaiGowAiType type);

// The settings' names of a stored index; any index outside 0..9 gives "Minesota".
std::string HouseWayShortName(int type);                        // "Minesota", "Foxwoods", ...
std::string HouseWayDetailedName(int type, bool cloudNamesOn);  // for the chooser's header
// The chooser's description of a house way: its rules, a paragraph for each kind of hand, in the
// words the engine records when it follows them.
std::string HouseWayDescription(PaiGowAiType type);

}  // namespace baize
