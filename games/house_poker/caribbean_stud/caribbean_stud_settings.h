// CaribbeanStudSettings: the one setting of Caribbean Stud beyond the house poker switches, whether
// power play is offered: the kit's switch of that side bet, on by default.
#pragma once

#include <array>

#include "shell/game_type.h"
#include "tablekit/table_settings.h"

namespace baize {

struct CaribbeanStudSettings {
  bool powerPlay = true;

  static CaribbeanStudSettings Load() {
    return {TableSettings::Load(GameType::CARIBEAN_POKER, std::array{TableSwitch::PowerPlayBet}).powerPlayBet};
  }
  void Store() const { StoreSwitch(TableSwitch::PowerPlayBet, GameType::CARIBEAN_POKER, powerPlay); }
};

}  // namespace baize
