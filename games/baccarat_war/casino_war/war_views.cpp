/*
 * Plays the Casino War cards and the surrendered ante as routines the controller awaits. Each card
 * animation first hands its two ids to the rows, then lets DealPair move and turn them in one
 * slot.
 */
#include "games/baccarat_war/casino_war/war_views.h"

#include <utility>

namespace baize {

// The turn waits 1.2 of a card's move, so the card has landed before it flips.
engine::Routine WarCardView::DealPair(int slot) {
  const float landing = timeCardMove * kLanding;
  std::vector<DealStep> steps;
  for (const Row row : {Row::Player, Row::Dealer}) {
    steps.push_back({.row = row, .index = slot, .pause = landing});
    steps.push_back({.row = row, .index = slot, .turn = true, .pause = kTurned});
  }
  co_await Deal(std::move(steps));
}

engine::Routine WarCardView::AnimStartGame(int userCard, int dealerCard) {
  TakeCards({userCard}, {dealerCard});
  co_await DealPair(0);
}

engine::Routine WarCardView::AnimDealCardTie(int userCard, int dealerCard) {
  AddCards(Row::Player, {userCard});
  AddCards(Row::Dealer, {dealerCard});
  co_await DealPair(1);
}

engine::Routine WarChipView::AnimSurrender(Money half) {
  // The sweep is not awaited; the scaled pause after it keeps the half from appearing too early.
  Spot(kAnte).SweepToPlayer(false);
  co_await engine::Seconds(Scaled(kBack));
  Add(kSurrender, half);
  co_await engine::Seconds(Scaled(kToSplit));
  Spot(kSurrender).SweepToDealer();
  co_await engine::Seconds(Scaled(kToDealer));
}

}  // namespace baize
