/*
 * Runs the steps closed-rows tables share, from the stakes at the deal to the sweep at the end.
 * The shows are coroutines that pause between steps; PlaySideBetAt turns its data into a stage and
 * hands it to PlaySideBet. The state kept between calls here is notOffered_, which the staking
 * OfferDecisions writes and DecisionShown reads.
 */
#include "games/house_poker/closed_rows_table.h"

#include <algorithm>

#include "tablekit/game_result_panel.h"
#include "tablekit/misc_controller.h"

namespace baize {

auto ClosedRowsTableScene::TakeDealStakes(std::span<const Money> stakes, int antes) -> DealStakes {
  DealStakes taken{.ante = StakeAt(stakes, 0), .first = StakeAt(stakes, 1), .second = StakeAt(stakes, 2)};
  // With an ante of 10, antes 2 and side bets of 5 and 0, the bankroll awaited drops by 25, while
  // the ante returned stays 10.
  ExpectBankroll(Bankroll() - taken.ante * Money(antes) - taken.first - taken.second);
  return taken;
}

engine::Routine ClosedRowsTableScene::PlaySideBet(SideBetStage stage, SideBetOutcome outcome, SideBetPauses pauses,
                                                  double keptAfterWin) {
  // Read before the stage is moved into the show, since it is needed again afterwards.
  BaseMiscController* misc = stage.misc;
  const bool won = outcome.win > 0;
  co_await PlaySideBetResult(std::move(stage), outcome, pauses);
  if (won && keptAfterWin > 0) co_await Wait(keptAfterWin);
  if (misc != nullptr) misc->Reset();
}

engine::Routine ClosedRowsTableScene::PlaySideBetAt(SideBetPlay play) {
  // An unstaked bet skips the whole sequence, so neither `after` nor `end` runs.
  if (play.outcome.stake < 1) co_return;
  if (play.trail) TrailTo(play.flowSpot);
  if (play.start > 0) co_await Wait(play.start);
  if (play.lead) co_await play.lead();
  if (play.led > 0) co_await Wait(play.led);
  if (play.name) play.name();
  if (play.named > 0) co_await Wait(play.named);
  SideBetStage stage = WithTexts(SideBetShow(play.flowSpot), play.texts);
  // An empty callback must not replace the one SideBetShow supplied.
  if (play.lightRow) stage.lightRow = std::move(play.lightRow);
  if (play.onPanel) stage.onPanel = std::move(play.onPanel);
  if (play.reveal) stage.reveal = std::move(play.reveal);
  co_await PlaySideBet(std::move(stage), play.outcome, play.pauses, play.keptAfterWin);
  if (play.after) play.after();
  if (play.end > 0) co_await Wait(play.end);
}

void ClosedRowsTableScene::OfferDecisions(const engine::Node* trail) {
  if (trail != nullptr) TrailTo(trail);
  ShowDecisions();
  SetReady();
}

void ClosedRowsTableScene::OfferDecisions(const engine::Node* trail, const char* verb,
                                          const std::vector<Stake>& stakes) {
  // Rebuilt before the buttons are shown; the overload without stakes leaves the previous list in
  // force.
  notOffered_.clear();
  for (const Stake& stake : stakes) {
    if (!stake.offered) notOffered_.push_back(stake.button);
    NameStake(stake.button, verb, stake.stake);
    if (stake.button != nullptr) stake.button->GetNode().SetProperty("gold", stake.gold);
  }
  OfferDecisions(trail);
}

bool ClosedRowsTableScene::DecisionShown(const engine::Button& button) const {
  return std::find(notOffered_.begin(), notOffered_.end(), &button) == notOffered_.end();
}

void ClosedRowsTableScene::RaiseAt(const char* spot, const Money& bet, const std::function<void()>& request) {
  // A bet that is not laid sends no request and keeps the trail.
  if (!LayHandBetAt(spot, bet)) return;
  DismissTrail();
  request();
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
