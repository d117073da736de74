// LuckyLadyClient: the Lucky Lady table, the family's table with the Lucky Lady server and the
// classic felt: one side bet, shown with its outcome named, its pay table's counted row and a
// stake's stack per unit it pays; two queens of hearts wait for the dealer's peek. It counts on
// its own statistics.
#pragma once

#include "games/blackjack/blackjack_table_scene.h"

namespace baize {

class LuckyLadyClient final : public BlackjackTableScene {
 public:
  LuckyLadyClient();

 protected:
  std::unique_ptr<BaseGameServerBlackjack> CreateServer(engine::World& world) override;
  StatReporter::StatReportBlackjack& Reporter() const override;
  PayoutPanelController& AddPayTable(engine::Node& node) override;
  engine::Routine PlaySideBet(int which, const BlackjackStartGameResponse& r, Money stake) override;
  bool SideBetAwaitsPeek(const BlackjackStartGameResponse& r) const override;
  // Only the main bet is stored; the side bet's last bet is the main bet.
  bool StoresSideBets() const override { return false; }
  std::vector<Money> InitialRemembered() const override;
};

}  // namespace baize
