/*
 * Paces the win stacks and builds the pay rows from the server's constants, so what is shown
 * follows what is paid.
 */
#include "games/baccarat_war/red_dog/red_dog_views.h"

#include <algorithm>
#include <string>

#include "games/baccarat_war/felt_places.h"
#include "games/baccarat_war/red_dog/red_dog_server.h"

namespace baize {

engine::Routine RedDogChipView::AnimAddChipWin(Money ante, Money raise, int factor) {
  // Without this exit, factor - 1 would wrap to a huge count when cast to size_t.
  if (factor < 1) co_return;
  const float step = Scaled(timeChipMove_ * 0.5F);
  co_await Spot(kAnte).Pay(ante);
  co_await engine::Seconds(step);
  // Three of a kind comes with a zero raise, which skips both raise steps.
  if (raise > 0) {
    co_await Spot(kRaise).Pay(raise);
    co_await engine::Seconds(step);
  }
  co_await engine::Seconds(step);
  // The other stacks land all at once, each stake's over its own places.
  const auto more = static_cast<size_t>(factor - 1);
  // At factor 5, one stack already lies beside the spot and four more go over the places.
  co_await PayOverPlaces(Spot(kAnte), ante, antePlaces, more, 0);
  if (raise > 0) co_await PayOverPlaces(Spot(kRaise), raise, raisePlaces, more, 0);
}

namespace {

std::vector<RowPayTable::Row> PayRows() {
  std::vector<RowPayTable::Row> rows;
  const int most = static_cast<int>(RedDogServer::kSpreadPays.size());
  // Widest spread first: SpreadRow counts on this order.
  for (int spread = most; spread >= 1; --spread) {
    const char* cards = spread == most ? "+ cards spread" : spread == 1 ? " card spread" : " cards spread";
    rows.push_back({std::to_string(spread) + cards, RowPayTable::ToOne(RedDogServer::SpreadPay(spread))});
  }
  rows.push_back({"Three of a kind", RowPayTable::ToOne(RedDogServer::kTripsPays)});
  rows.push_back({"Consecutive, pair", "Push"});
  return rows;
}

}  // namespace

RedDogPayoutTable::RedDogPayoutTable(float yOpen, float yClose)
    : RowPayTable(yOpen, yClose, "Red Dog pays", PayRows()) {}

PayoutTableItem* RedDogPayoutTable::SpreadRow(int spread) const {
  const int most = static_cast<int>(RedDogServer::kSpreadPays.size());
  // With four pays, a spread of 7 is capped to 4 and gives row 0, while a spread of 1 gives row 3.
  return spread < 1 ? nullptr : Item(static_cast<size_t>(most - std::min(spread, most)));
}

}  // namespace baize
