#include "tools/drive/unopened_tables.h"

#include "games/house_poker/boston5/boston5_table.h"

namespace baize::drive {

std::vector<app::GameEntry> UnopenedTables() {
  // No reporter: a round counts nothing. A round asks one decision: taps as the other closed
  // hands take.
  return {{GameType::BOSTON_5, games::BuildBoston5Table, {.rounds = 0, .outcomes = 0}, 300}};
}

}  // namespace baize::drive
