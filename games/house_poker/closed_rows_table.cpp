#include "games/house_poker/closed_rows_table.h"

#include "tablekit/game_result_panel.h"
#include "tablekit/misc_controller.h"

namespace baize {

auto ClosedRowsTableScene::TakeDealStakes(std::span<const Money> stakes, int antes) -> DealStakes {
  DealStakes taken{.ante = StakeAt(stakes, 0), .first = StakeAt(stakes, 1), .second = StakeAt(stakes, 2)};
  ExpectBankroll(Bankroll() - taken.ante * Money(antes) - taken.first - taken.second);
  return taken;
}

engine::Routine ClosedRowsTableScene::PlaySideBet(SideBetStage stage, SideBetOutcome outcome, SideBetPauses pauses,
                                                  double keptAfterWin) {
  BaseMiscController* misc = stage.misc;
  const bool won = outcome.win > 0;
  co_await PlaySideBetResult(std::move(stage), outcome, pauses);
  if (won && keptAfterWin > 0) co_await Wait(keptAfterWin);
  if (misc != nullptr) misc->Reset();
}

void ClosedRowsTableScene::OfferDecisions(const engine::Node* trail) {
  if (trail != nullptr) TrailTo(trail);
  ShowDecisions();
  SetReady();
}

void ClosedRowsTableScene::NameDealer(HandRankItem& label, const CardHand& hand) const {
  label.ShowPokerHandRank(hand.handRank, Game(), false, false);
}

engine::Routine ClosedRowsTableScene::ClearForSixCard(double before, double gone) {
  co_await Wait(before);
  if (ResultBanner() != nullptr) ResultBanner()->HideAll();
  DismissLabels();
  co_await Wait(gone);
}

engine::Routine ClosedRowsTableScene::EndClosedHand(double pause, RoundEnd end) {
  Reveal();
  co_await ClearHand(pause);
  EndRound(end);
}

}  // namespace baize
