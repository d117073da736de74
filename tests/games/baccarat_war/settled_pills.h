// SettledPills: a hand of a war table played out step by step, watching the main bets' pills once
// the bets are settled and nothing is left on the table, until betting opens again.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <variant>

#include "tablekit/house_betting_flow.h"
#include "tablekit/house_chip_view.h"

namespace baize::testing {

struct SettledPills {
  bool ended = false;    // betting opened again within the patience
  bool settled = false;  // the main bets were seen settled
  bool named = false;    // and a pill of the spots named a stake after that
};

inline SettledPills WatchSettledPills(const HouseBettingFlow& flow, const HouseChipView& chips,
                                      std::initializer_list<const char*> spots, const std::function<void()>& step,
                                      int patience = 600) {
  const auto pill = [&chips](const char* spot) {
    const engine::Value amount = chips.Spot(spot).Anchor().Property("amount");
    return std::holds_alternative<std::string>(amount) ? std::get<std::string>(amount) : std::string();
  };
  SettledPills seen;
  for (int i = 0; i < patience && !seen.ended; ++i) {
    step();
    bool empty = true;
    for (const char* spot : spots) empty = empty && pill(spot).empty();
    const bool settled = flow.OnTable() == 0;
    seen.settled = seen.settled || settled;
    seen.named = seen.named || (settled && !empty);
    seen.ended = flow.Phase() == HousePhase::Ante;
  }
  return seen;
}

}  // namespace baize::testing
