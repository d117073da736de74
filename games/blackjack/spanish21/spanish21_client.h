// Spanish21Cllient: the Spanish 21 table, the family's table with the Spanish 21 server, its
// seven-pot felt and a result on every pot's own panel.
#pragma once

#include "games/blackjack/blackjack_table_scene.h"

namespace baize {

class Spanish21Cllient final : public BlackjackTableScene {
 public:
  Spanish21Cllient();

 protected:
  std::unique_ptr<BaseGameServerBlackjack> CreateServer(engine::World& world) override;
  StatReporter::StatReportBlackjack& Reporter() const override;
};

}  // namespace baize
