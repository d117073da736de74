// WinStackChipView: the chip view of a house poker table whose hand is paid on a fixed table (Let
// It Ride, Mississippi Stud, Bonus Six): its pool made before the first hand (WarmChipView), a
// main win as one stack beside each main spot staked, and a big win's extra stacks over the win
// places. The stacks picture the win; they need not add up to it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/math.h"
#include "engine/routine.h"
#include "games/house_poker/warm_chip_view.h"
#include "shell/money.h"

namespace baize {

template <size_t WarmChips>
class WinStackChipView : public WarmChipView<WarmChips> {
 public:
  // A stack of `each` beside every one of `spots` that holds chips, in that order.
  template <class Names>
  engine::Routine StackBesideStaked(const Names& spots, const Money& each) {
    std::vector<HouseChipView::Win> wins;
    for (const auto& spot : spots) {
      if (this->Spot(spot).Total() > 0) wins.push_back({std::string(spot), each});
    }
    return this->AnimAddChipWin(std::move(wins));
  }

  // How a table stacks its main win: beside which spots, in order, each stack standing `beside` its
  // spot, and for a factor of f its rows f - `fewerRows` of `perRow` stacks, the step scaled by the
  // speed or not (see StackWin).
  struct WinLayout {
    std::vector<std::string> spots;
    std::optional<engine::Vec3> beside{};
    int fewerRows = 0;
    int perRow = 1;
    bool scaledStep = false;
  };
  void SetWinLayout(WinLayout layout) {
    for (const std::string& spot : layout.spots) this->Spot(spot).winBeside = layout.beside;
    layout_ = std::move(layout);
  }
  // The main win of `factor` to one on stakes of `each`, laid as the table's layout says.
  engine::Routine StackMainWin(const Money& each, const Money& win, int factor) {
    return StackWin(layout_.spots, each, win, factor, factor - layout_.fewerRows, layout_.perRow, layout_.scaledStep);
  }

  // A main win paid `factor` to one: a stack of `each` beside every one of `spots` that holds
  // chips; from a factor of 2 on, up to `rows` rows of `perRow` stacks of win / factor over the
  // win places, a row while places remain, the win step after each (scaled by the speed setting
  // when `scaledStep`). The rows join the chips of the first spot, so they go home with the rest
  // of the win.
  engine::Routine StackWin(std::vector<std::string> spots, Money each, Money win, int factor, int rows, int perRow,
                           bool scaledStep) {
    co_await StackBesideStaked(spots, each);
    if (factor < 2) co_return;
    const Money share = (win / factor).Round(0);
    const float step = scaledStep ? this->Scaled(HouseChipView::kWinStep) : HouseChipView::kWinStep;
    const std::vector<engine::Node*>& places = this->listAdditionalWinPos_;
    const auto count = static_cast<size_t>(perRow);
    for (size_t row = 0; static_cast<int>(row) < rows && (row + 1) * count <= places.size(); ++row) {
      for (size_t k = 0; k < count; ++k) this->Spot(spots.front()).PayAt(share, *places[row * count + k]);
      co_await engine::Seconds(step);
    }
  }

 private:
  WinLayout layout_;
};

}  // namespace baize
