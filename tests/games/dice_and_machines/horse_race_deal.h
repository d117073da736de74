// A stacked horse race: the picks of the world's random source that deal given start cards (each
// deal from a fresh 48-card deck, only the last kept) and then the race from what is left.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/world.h"
#include "games/dice_and_machines/horse_race/horse_race_server.h"
#include "tests/games/house_poker/house_poker_round.h"
#include "tests/tablekit/table_fakes.h"

namespace baize::testing {

inline std::deque<int> RacePicks(const std::vector<std::vector<int>>& deals, const std::vector<int>& race) {
  std::deque<int> picks;
  std::vector<int> deck;
  auto draw = [&](int card) {
    const auto at = std::find(deck.begin(), deck.end(), card);
    EXPECT_NE(at, deck.end()) << card << " is not in the deck";
    picks.push_back(static_cast<int>(at - deck.begin()));
    deck.erase(at);
  };
  for (const std::vector<int>& deal : deals) {
    deck = HorseRaceServer::RaceDeck();
    for (const int card : deal) draw(card);
  }
  for (const int card : race) draw(card);
  return picks;
}

// The next deal of the world: the start cards of each deal written as text, then the race.
inline void StackRace(engine::World& world, const std::vector<std::string_view>& deals, std::string_view race) {
  std::vector<std::vector<int>> ids;
  for (const std::string_view deal : deals) ids.push_back(Cards(deal));
  world.SetRandom(std::make_unique<StackedRandom>(RacePicks(ids, Cards(race))));
}

}  // namespace baize::testing
