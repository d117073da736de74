// What the pai gow tests share: cards written as text with the joker, ranks read back as text,
// and random seven-card deals from the 53-card deck.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cards/card.h"

namespace baize::testing {

// "Kh Td 2s Jk": rank (2..9, T, J, Q, K, A) then suit (s, c, d, h); Jk the joker.
inline std::vector<int> PaiGowCards(std::string_view text) {
  std::vector<int> ids;
  std::istringstream in{std::string(text)};
  std::string card;
  while (in >> card) {
    if (card == "Jk") {
      ids.push_back(kJokerCardId);
      continue;
    }
    const std::string ranks = "A23456789TJQK";
    const std::string suits = "scdh";
    const size_t rank = card.size() == 2 ? ranks.find(card[0]) : std::string::npos;
    const size_t suit = card.size() == 2 ? suits.find(card[1]) : std::string::npos;
    if (rank == std::string::npos || suit == std::string::npos) {
      ADD_FAILURE() << "not a card: " << card;
      continue;
    }
    ids.push_back(static_cast<int>(rank * 4 + suit));
  }
  return ids;
}

// The ranks of cards, highest first: "AK", "99"; the joker as "*".
inline std::string RanksOf(std::span<const int> ids) {
  std::vector<int> ranks;
  for (const int id : ids) ranks.push_back(id == kJokerCardId ? 15 : RankNumberOfId(id));
  std::sort(ranks.rbegin(), ranks.rend());
  std::string text;
  for (const int rank : ranks) text += "..23456789TJQKA*"[rank];
  return text;
}

// Seven distinct cards of the 53-card deck.
inline std::array<int, 7> RandomSeven(std::mt19937& random) {
  std::array<int, 53> deck;
  for (int i = 0; i < 53; ++i) deck[static_cast<size_t>(i)] = i;
  for (size_t i = 0; i < 7; ++i) std::swap(deck[i], deck[i + random() % (53 - i)]);
  std::array<int, 7> seven;
  std::copy_n(deck.begin(), 7, seven.begin());
  return seven;
}

}  // namespace baize::testing
