// The check the house poker card view tests share after a result is shown: exactly the given
// cards are lit, in the player's frame on a win and the other frame otherwise, and the rest grey.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "cards/sprite_card.h"
#include "engine/node.h"

namespace baize::testing {

inline void ExpectLit(const std::vector<SpriteCard*>& pool, const std::set<int>& lit, bool isWin) {
  for (const SpriteCard* card : pool) {
    const bool isLit = lit.contains(card->ID());
    EXPECT_EQ(card->FrameMyUser().ActiveSelf(), isLit && isWin) << card->ID();
    EXPECT_EQ(card->FrameEnemy().ActiveSelf(), isLit && !isWin) << card->ID();
    EXPECT_EQ(card->Face().Tint().r == SpriteCard::kGrey.r, !isLit) << card->ID();
  }
}

}  // namespace baize::testing
