// CaribbeanBlackjackClient: the Caribbean Blackjack table, the family's table with the Caribbean
// server: two hands of one bet, the poker bet chosen on a slider and shown with its five cards
// lit and its pay table's row, the poker jackpot before it, and a result on every hand's panel.
#pragma once

#include "games/blackjack/blackjack_table_scene.h"

namespace baize {

class CaribbeanBlackjackClient final : public BlackjackTableScene {
 public:
  CaribbeanBlackjackClient();

 protected:
  std::unique_ptr<BaseGameServerBlackjack> CreateServer(engine::World& world) override;
  StatReporter::StatReportBlackjack& Reporter() const override;
  PayoutPanelController& AddPayTable(engine::Node& node) override;
  engine::Routine PlaySideBet(int which, const BlackjackStartGameResponse& r, Money stake) override;
  // The slider picks the poker stake afresh each hand: only the bet per hand is remembered.
  bool StoresSideBets() const override { return false; }
};

}  // namespace baize
