// The best of the k-card subsets of a hand, the subsets taken in lexicographic order of
// positions: (0,1,2,3,4), (0,1,2,3,5) .. (2,3,4,5,6) for five of seven. A later subset replaces
// the best only when it scores higher, or scores the same and wins the tie-break; so of equal
// subsets the earliest stays. Nothing is allocated; the scorer and tie-break vary by game.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>

namespace baize::cards {

inline constexpr int kMaxSubsetSize = 7;

template <int K>
struct SubsetPick {
  std::array<int, K> positions = {};
  int value = 0;
  bool found = false;
};

// Calls visit(positions) for every k-subset of n positions, in lexicographic order.
template <int K, typename Visit>
constexpr void ForEachSubset(int n, Visit&& visit) {
  if (n < K) return;
  std::array<int, K> at = {};
  for (int i = 0; i < K; ++i) at[i] = i;
  for (;;) {
    visit(std::span<const int, K>(at));
    int i = K - 1;
    while (i >= 0 && at[i] == n - K + i) --i;
    if (i < 0) return;
    ++at[i];
    for (int j = i + 1; j < K; ++j) at[j] = at[j - 1] + 1;
  }
}

// score(ids) gives a subset's value; beats(candidateIds, bestIds, value) settles equal values.
// onTie(candidateIds, bestIds, value) sees every tie the choice met, whatever it decided.
template <int K, typename Score, typename Beats, typename OnTie>
SubsetPick<K> BestOfSubsets(std::span<const int> ids, Score&& score, Beats&& beats, OnTie&& onTie) {
  SubsetPick<K> best;
  std::array<int, K> bestIds = {};
  ForEachSubset<K>(static_cast<int>(ids.size()), [&](std::span<const int, K> at) {
    std::array<int, K> picked;
    for (int i = 0; i < K; ++i) picked[i] = ids[static_cast<size_t>(at[i])];
    const int value = score(std::span<const int>(picked));
    bool replace = !best.found || value > best.value;
    if (best.found && value == best.value) {
      onTie(at, best.positions, value);
      replace = beats(std::span<const int>(picked), std::span<const int>(bestIds), value);
    }
    if (!replace) return;
    best.found = true;
    best.value = value;
    std::copy(at.begin(), at.end(), best.positions.begin());
    bestIds = picked;
  });
  return best;
}

}  // namespace baize::cards
