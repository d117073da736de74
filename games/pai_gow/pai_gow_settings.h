// The pai gow table's stored choices, as its settings panel keeps them and a hand reads them:
// the house way that sets the dealer's hand and the help (any stored value outside 0..9 reads
// Canterbury's), whether the table clears itself right after a hand, and whether the fortune
// side bet is offered after the ante.
#pragma once

#include <string>

#include "games/pai_gow/pai_gow_ai_type.h"

namespace baize {

struct PaiGowSettings {
  int houseWay = 0;
  bool autoStart = false;
  bool fortune = false;

  PaiGowAiType Way() const { return PaiGowAiTypeOf(houseWay); }
  static std::string HouseWayKey();
  static PaiGowSettings Load();
  void Save() const;
};

}  // namespace baize
