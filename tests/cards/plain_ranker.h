// The plain evaluator the fast one is held against: each five-card subset scored by counting its
// ranks, the best of them kept. Slow and obvious on purpose.
#pragma once

#include <algorithm>
#include <array>
#include <vector>

namespace baize::testing {

// One to five ids. The joker is rank index 13 with rank number 0, a spade; placeholders are left out.
inline int PlainFiveCardValue(const std::vector<int>& ids) {
  std::vector<int> index;
  std::vector<int> suit;
  for (const int id : ids) {
    if ((id >= 0 && id < 52) || id == 52) {
      index.push_back(id / 4);
      suit.push_back(id % 4);
    }
  }
  const auto number = [](int i) { return i == 0 ? 14 : (i <= 12 ? i + 1 : 0); };
  std::array<int, 14> count = {};
  for (const int i : index) ++count[static_cast<size_t>(i)];
  const auto has = [&](int i) { return count[static_cast<size_t>(i)] > 0; };
  const bool five = index.size() == 5;
  const bool flush = five && std::all_of(suit.begin(), suit.end(), [&](int s) { return s == suit[0]; });
  std::vector<int> sorted = index;
  std::sort(sorted.begin(), sorted.end());
  bool straight = false;
  int top = 0;
  for (const int i : index) top = std::max(top, number(i));
  if (five && has(0)) {
    if (has(9) && has(10) && has(11) && has(12))
      straight = true, top = 14;
    else if (has(1) && has(2) && has(3) && has(4))
      straight = true, top = 5;
  } else if (five) {
    straight = true;
    for (size_t i = 1; i < 5; ++i) straight = straight && sorted[i] == sorted[i - 1] + 1;
  }
  int quad = -1, trips = -1, pairs = 0, pairTop = 0;
  for (int i = 0; i < 14; ++i) {
    if (count[static_cast<size_t>(i)] >= 4) quad = std::max(quad, number(i));
    if (count[static_cast<size_t>(i)] == 3) trips = std::max(trips, number(i));
    if (count[static_cast<size_t>(i)] == 2) {
      ++pairs;
      pairTop = std::max(pairTop, number(i));
    }
  }
  if (count[0] == 5) return 10014;
  if (flush && straight) return has(0) && has(12) ? 900 : 800 + top;
  if (quad >= 0) return 700 + quad;
  if (trips >= 0 && pairs > 0) return 600 + trips;
  if (flush) return 500 + top;
  if (straight) return 400 + top;
  if (trips >= 0) return 300 + trips;
  if (pairs >= 2) return 200 + pairTop;
  if (pairs == 1) return 100 + pairTop;
  return top;
}

// Up to five ids as they are; six or seven as the best of their five-card subsets.
inline int PlainBestValue(const std::vector<int>& ids) {
  if (ids.size() <= 5) return PlainFiveCardValue(ids);
  int best = 0;
  const int n = static_cast<int>(ids.size());
  for (int a = 0; a < n; ++a)
    for (int b = a + 1; b < n; ++b)
      for (int c = b + 1; c < n; ++c)
        for (int d = c + 1; d < n; ++d)
          for (int e = d + 1; e < n; ++e) {
            best = std::max(best, PlainFiveCardValue({ids[a], ids[b], ids[c], ids[d], ids[e]}));
          }
  return best;
}

}  // namespace baize::testing
