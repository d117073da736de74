// The picks that deal given cards from PokerBo's fresh shoe of six ordered decks, for a stacked
// random source.
#pragma once

#include <algorithm>
#include <deque>
#include <string_view>
#include <vector>

#include "cards/card.h"
#include "games/dice_and_machines/poker_bo/poker_bo_server.h"
#include "tests/games/house_poker/house_poker_round.h"

namespace baize::testing {

inline std::deque<int> ShoeDealing(std::string_view cards) {
  std::vector<int> shoe;
  for (int deck = 0; deck < PokerBoServer::kShoeDecks; ++deck)
    for (int id = 0; id < kCardsPerDeck; ++id) shoe.push_back(id);
  std::deque<int> picks;
  for (const int card : Cards(cards)) {
    const auto at = std::find(shoe.begin(), shoe.end(), card);
    picks.push_back(static_cast<int>(at - shoe.begin()));
    shoe.erase(at);
  }
  return picks;
}

}  // namespace baize::testing
