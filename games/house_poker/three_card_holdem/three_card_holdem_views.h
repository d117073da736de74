// The chip view of the Three Card Hold'em table, on the house poker views: four spots (the ante,
// the Pair, and the two bets of the hand). The second bet is laid and paid on one spot. A dealer
// who does not qualify only returns the ante, so no win flies to it. Its cards are the family's
// board view on the game's layout.
#pragma once

#include <vector>

#include "games/house_poker/warm_chip_view.h"

namespace baize {

// Enough chips for the busiest moment of a hand (every spot, its flights and a win over every win
// place), made before the first hand so that the pool never grows during play.
class ThreeCardHoldemChipController : public WarmChipView<128> {
 public:
  static constexpr const char* kAnte = "ante";
  static constexpr const char* kPair = "pair";
  static constexpr const char* kFlop = "flop";    // the first bet of the hand
  static constexpr const char* kRiver = "river";  // the second

  // listWinMoney: the ante, the first bet, the second bet, as the server settled them.
  void AddChipWin(const std::vector<Money>& listWinMoney, bool isQualified) {
    std::vector<Win> wins;
    const auto at = [&listWinMoney](size_t i) { return i < listWinMoney.size() ? listWinMoney[i] : Money(); };
    if (isQualified) wins.push_back({kAnte, at(0)});
    wins.push_back({kFlop, at(1)});
    wins.push_back({kRiver, at(2)});
    HouseChipView::AddChipWin(std::move(wins));
  }
};

}  // namespace baize
