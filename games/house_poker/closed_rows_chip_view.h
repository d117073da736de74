// ClosedRowsChipView: the chip view of a closed-rows table: its pool made before the first hand
// (WarmChipView), the spots of the ante and the six-card bonus, and the spots of the hand's bet,
// where a raise of several antes lays one ante on each of the first, and the main bets' win
// stacks: the ante's beside the ante, the hand's bet's split over its spots.
#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "games/house_poker/warm_chip_view.h"
#include "shell/money.h"

namespace baize {

template <size_t WarmChips>
class ClosedRowsChipView : public WarmChipView<WarmChips> {
 public:
  static constexpr const char* kAnte = "ante";
  static constexpr const char* kSixCard = "sixCard";  // where the table offers the six-card bonus

  explicit ClosedRowsChipView(std::vector<const char*> betSpots) : betSpots_(std::move(betSpots)) {}

  // One ante on each of the bet's first `count` spots.
  void LayRaise(const Money& ante, int count) {
    for (size_t i = 0; i < Laid(count); ++i) this->Add(betSpots_[i], ante);
  }
  // The win stacks of the ante and the hand's bet: the ante's beside the ante, the bet's split
  // evenly over its first `spots` spots (the ones its chips lie on).
  std::vector<HouseChipView::Win> MainWins(const Money& anteWin, const Money& betWin, int spots) const {
    std::vector<HouseChipView::Win> wins = {{kAnte, anteWin}};
    for (size_t i = 0; i < Laid(spots); ++i) wins.push_back({betSpots_[i], betWin / Money(spots)});
    return wins;
  }

 private:
  size_t Laid(int count) const { return std::min(static_cast<size_t>(count), betSpots_.size()); }

  std::vector<const char*> betSpots_;
};

}  // namespace baize
