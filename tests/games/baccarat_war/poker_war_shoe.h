// The draws that deal given cards from a Poker War shoe: six ordered decks when the deal renews
// it, else the cards left. The same id may be dealt more than once, as six decks allow.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <string_view>
#include <vector>

#include "games/baccarat_war/poker_war/poker_war_server.h"
#include "tests/games/house_poker/house_poker_round.h"

namespace baize::testing {

inline std::unique_ptr<StackedRandom> PokerWarDraws(std::string_view cards, std::vector<int> shoe = {}) {
  if (static_cast<int>(shoe.size()) <= PokerWarServer::kRenewAtMost) {
    shoe.clear();
    for (int deck = 0; deck < PokerWarServer::kDecks; ++deck) {
      for (int id = 0; id < 52; ++id) shoe.push_back(id);
    }
  }
  std::deque<int> picks;
  for (const int card : Cards(cards)) {
    const auto at = std::find(shoe.begin(), shoe.end(), card);
    if (at == shoe.end()) {
      ADD_FAILURE() << "no such card left: " << card;
      break;
    }
    picks.push_back(static_cast<int>(at - shoe.begin()));
    shoe.erase(at);
  }
  return std::make_unique<StackedRandom>(std::move(picks));
}

}  // namespace baize::testing
