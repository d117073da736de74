// What the pai gow tests share: cards written as text with the joker, and a stacked deal of the
// player's and the dealer's seven cards from the 53-card deck.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cards/card.h"
#include "engine/world.h"
#include "games/pai_gow/pai_gow_poker_server.h"
#include "tests/games/house_poker/house_poker_round.h"
#include "tests/tablekit/table_fakes.h"

namespace baize::testing {

// "Kh Td Jk": as Cards, with Jk for the joker.
inline std::vector<int> PaiGowCards(std::string_view text) {
  std::vector<int> ids;
  size_t at = 0;
  while (at < text.size()) {
    const size_t end = std::min(text.find(' ', at), text.size());
    const std::string_view card = text.substr(at, end - at);
    if (card == "Jk") {
      ids.push_back(kJokerCardId);
    } else if (!card.empty()) {
      const std::vector<int> one = Cards(card);
      ids.insert(ids.end(), one.begin(), one.end());
    }
    at = end + 1;
  }
  return ids;
}

// The next deal gives the player and the dealer these seven cards each, dealt rows in order
// (the two-card row, then the five-card row).
inline void StackPaiGowDeal(engine::World& world, std::string_view player, std::string_view dealer) {
  const std::vector<int> user = PaiGowCards(player);
  const std::vector<int> house = PaiGowCards(dealer);
  std::vector<int> order;
  for (size_t i = 0; i < user.size() && i < house.size(); ++i) {
    order.push_back(user[i]);
    order.push_back(house[i]);
  }
  world.SetRandom(std::make_unique<StackedRandom>(StackedRandom::Dealing(order, PaiGowPokerServer::kDeckSize)));
}

}  // namespace baize::testing
