// The pay tables' standard poker rows as the house poker games print them: royal flush down to two
// pair, then the row each game names for itself (what loses, or what pays nothing), and the hand
// category each paying row stands for, so that its pay is read from the rule the server pays by.
#pragma once

#include <array>

#include "cards/card_hand.h"
#include "tablekit/payout_panel.h"

namespace baize {

using StandardPayRows = std::array<PayoutRowText, PokerPayOutPanelController::kRows>;

constexpr StandardPayRows StandardRowsWith(PayoutRowText last) {
  return {{{"Royal flush", ""},
           {"Straight flush", ""},
           {"Four of a kind", ""},
           {"Full house", ""},
           {"Flush", ""},
           {"Straight", ""},
           {"Three of a kind", ""},
           {"Two pair", ""},
           last}};
}

inline constexpr std::array<int, PokerPayOutPanelController::Lost> kStandardRowCategories = {
    CardHandRank::ROYAL_FLUSH_RANK,   CardHandRank::STRAIGHT_FLUSH_RANK, CardHandRank::FOUR_OF_KIND_RANK,
    CardHandRank::FULL_HOUSE_RANK,    CardHandRank::FLUSH_RANK,          CardHandRank::STRAIGHT_RANK,
    CardHandRank::THREE_OF_KIND_RANK, CardHandRank::TWO_PAIR_RANK};

}  // namespace baize
