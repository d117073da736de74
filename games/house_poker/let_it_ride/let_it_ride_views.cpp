/*
 * Supplies the pay rows from the server's own constants, so the panel shows the pays the hand is
 * settled by, and turns a flat list of dealt cards into timed steps that one routine plays.
 */
#include "games/house_poker/let_it_ride/let_it_ride_views.h"

#include <utility>

#include "games/house_poker/house_pay_rows.h"
#include "games/house_poker/let_it_ride/let_it_ride_server.h"

namespace baize {

namespace {

constexpr StandardPayRows kMainRows = StandardRowsWith({"Other hands", "Lose"});
constexpr ExtraPayRow kExtraRows[] = {
    {"Tens or better", LetItRideServer::kLowestPayingPair, LetItRideServer::kTensPay}};

}  // namespace

MainPayRows LetItRideMainRows() {
  return {
      .title = "Let It Ride pays", .rows = kMainRows, .pays = LetItRideServer::kPays.categories, .extra = kExtraRows};
}

// The list holds the player's three cards first, then the two community cards; fewer than three
// would put the iterators past its end.
void LetItRideCardView::AnimateDeal(const std::vector<int>& cards) {
  const std::vector<int> own(cards.begin(), cards.begin() + kOwnCards);
  const std::vector<int> community(cards.begin() + kOwnCards, cards.end());
  TakeCards(own, {}, community);
  std::vector<DealStep> steps;
  for (int i = 0; i < kOwnCards; ++i)
    steps.push_back({.row = Row::Player, .index = i, .pause = kDealPauses.betweenCards});
  for (int i = 0; i < kCommunityCards; ++i) {
    // Only the last community card waits longer: 0.175 + 0.2 = 0.375 seconds before the player's
    // cards start to turn.
    const float extra = i + 1 == kCommunityCards ? kDealPauses.afterDealer : 0;
    steps.push_back({.row = Row::Board, .index = i, .pause = kDealPauses.betweenCards + extra});
  }
  for (int i = 0; i < kOwnCards; ++i) {
    steps.push_back({.row = Row::Player, .index = i, .turn = true, .pause = kTurnApart});
  }
  StartRoutine(Deal(std::move(steps)), "deal");
}

}  // namespace baize
