// BlackjackSceneController: the classic blackjack table, the family's table with the classic
// server, its three-pot felt and one result banner a round.
#pragma once

#include "games/blackjack/blackjack_table_scene.h"

namespace baize {

class BlackjackSceneController final : public BlackjackTableScene {
 public:
  BlackjackSceneController();

 protected:
  std::unique_ptr<BaseGameServerBlackjack> CreateServer(engine::World& world) override;
  StatReporter::StatReportBlackjack& Reporter() const override;
};

}  // namespace baize
