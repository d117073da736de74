// Test helpers: card ids by name, and every hand of one deck.
#pragma once

#include <array>
#include <span>

namespace baize::testing {

// The id of a rank number (ace 14) and a suit letter: s, c, d or h.
constexpr int C(int rank, char suit) {
  const int s = suit == 's' ? 0 : suit == 'c' ? 1 : suit == 'd' ? 2 : 3;
  return (rank == 14 ? 0 : rank - 1) * 4 + s;
}

// Every k-card hand of one deck, in lexicographic order.
template <int K, typename Visit>
void ForEachHand(Visit&& visit) {
  std::array<int, K> at = {};
  for (int i = 0; i < K; ++i) at[static_cast<size_t>(i)] = i;
  for (;;) {
    visit(std::span<const int>(at));
    int i = K - 1;
    while (i >= 0 && at[static_cast<size_t>(i)] == 52 - K + i) --i;
    if (i < 0) return;
    ++at[static_cast<size_t>(i)];
    for (int j = i + 1; j < K; ++j) at[static_cast<size_t>(j)] = at[static_cast<size_t>(j - 1)] + 1;
  }
}

}  // namespace baize::testing
