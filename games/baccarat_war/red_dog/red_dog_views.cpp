#include "games/baccarat_war/red_dog/red_dog_views.h"

#include <algorithm>
#include <string>

#include "games/baccarat_war/red_dog/red_dog_server.h"

namespace baize {

engine::Routine RedDogChipView::AnimAddChipWin(Money ante, Money raise, int factor) {
  if (factor < 1) co_return;
  const float step = Scaled(timeChipMove_ * 0.5F);
  co_await Spot(kAnte).Pay(ante);
  co_await engine::Seconds(step);
  if (raise > 0) {
    co_await Spot(kRaise).Pay(raise);
    co_await engine::Seconds(step);
  }
  co_await engine::Seconds(step);
  // The other stacks land all at once, each stake's over its own places.
  const auto more = [factor](const std::vector<engine::Node*>& places) {
    return std::min<size_t>(static_cast<size_t>(factor - 1), places.size());
  };
  for (size_t i = 0; i < more(antePlaces_); ++i) Spot(kAnte).PayAt(ante, *antePlaces_[i]);
  if (raise > 0) {
    for (size_t i = 0; i < more(raisePlaces_); ++i) Spot(kRaise).PayAt(raise, *raisePlaces_[i]);
  }
}

void RedDogPayoutTable::Start() {
  PayoutPanelController::Start();
  PayoutSection& section = AddSection("Red Dog pays");
  spreads_.assign(RedDogServer::kSpreadPays.size(), nullptr);
  for (int spread = static_cast<int>(RedDogServer::kSpreadPays.size()); spread >= 1; --spread) {
    const bool last = spread == static_cast<int>(RedDogServer::kSpreadPays.size());
    PayoutTableItem& row = AddRow(section, std::to_string(spread) + (last          ? "+ cards spread"
                                                                     : spread == 1 ? " card spread"
                                                                                   : " cards spread"));
    row.UpdateTextPayout(RedDogServer::SpreadPay(spread));
    spreads_[static_cast<size_t>(spread - 1)] = &row;
  }
  trips_ = &AddRow(section, "Three of a kind");
  trips_->UpdateTextPayout(RedDogServer::kTripsPays);
  AddRow(section, "Consecutive, pair", "Push");
}

PayoutTableItem* RedDogPayoutTable::SpreadRow(int spread) const {
  if (spread < 1 || spreads_.empty()) return nullptr;
  return spreads_[static_cast<size_t>(std::min<int>(spread, static_cast<int>(spreads_.size())) - 1)];
}

}  // namespace baize
