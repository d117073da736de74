#include "games/house_poker/closed_row_card_view.h"

#include <utility>

namespace baize {

void ClosedRowCardView::AnimateStartGame(const std::vector<int>& user, const std::vector<int>& dealer) {
  TakeCards(user, dealer);
  std::vector<DealStep> steps = ClosedHandDeal(
      cards_, {.betweenCards = kBetweenCards, .afterPlayer = kAfterRow, .afterDealer = kAfterRow}, false);
  for (DealStep& step : steps) {
    if (step.turn) step.pause = kTurnGap;
  }
  StartRoutine(Deal(std::move(steps)), "deal");
}

}  // namespace baize
