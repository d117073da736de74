/*
 * Assembles the hold'em table under the given root: a spec describes it, the parts are built from
 * the spec, and the widgets and controller come last because they need those parts.
 */
#include "games/ring/texas_holdem/texas_holdem_table.h"

#include <memory>

#include "games/ring/ring_table_parts.h"
#include "games/ring/ring_tables.h"
#include "games/ring/texas_holdem/texas_holdem_game_controller.h"

namespace baize {

namespace games {

void BuildTexasHoldemTable(engine::Node& root) {
  // The seven-seat layout is held by address, so it must outlive each use of the spec.
  const RingTableSpec spec{.game = GameType::TEXAS_HOLDEM,
                           .five = HoldemLayout5(),
                           .seven = &HoldemLayout7(),
                           .raise = {.plusMinus = true, .potButtons = true, .snapToSteps = true}};
  const auto parts =
      RingTableParts<RingBoardCards, TexasHoldemGameSettingPanel>::Build(root, spec, Utility::IsAllInOneApp());
  parts.Finish<TexasHoldemGameController>(root, std::make_unique<TexasHoldemWidgets>(parts));
}

}  // namespace games
}  // namespace baize
