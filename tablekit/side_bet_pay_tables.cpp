#include "tablekit/side_bet_pay_tables.h"

#include <algorithm>

namespace baize {

namespace {

constexpr int kCategories[] = {1900, 900, 800, 700, 600, 500, 400, 300};
constexpr int kThreeCategories[] = {900, 800, 700, 500, 400, 100};

template <size_t N>
constexpr std::array<PayTableRow, N> Rows(const int (&categories)[N], std::array<int, N> pays) {
  std::array<PayTableRow, N> rows{};
  for (size_t i = 0; i < N; ++i) rows[i] = {categories[i], pays[i]};
  return rows;
}

constexpr std::array<std::array<PayTableRow, 8>, kSixCardTableCount> kSixCard = {{
    Rows(kCategories, {10000, 1000, 200, 100, 20, 15, 10, 7}),
    Rows(kCategories, {10000, 2000, 200, 50, 25, 15, 10, 5}),
    Rows(kCategories, {20000, 1000, 200, 50, 25, 15, 10, 5}),
    Rows(kCategories, {10000, 1000, 200, 50, 25, 20, 10, 5}),
}};

constexpr std::array<std::array<PayTableRow, 6>, kThreeCardTableCount> kThreeCard = {{
    Rows(kThreeCategories, {80, 40, 25, 6, 3, 1}),
    Rows(kThreeCategories, {50, 40, 30, 6, 3, 1}),
    Rows(kThreeCategories, {50, 40, 25, 5, 4, 1}),
    Rows(kThreeCategories, {200, 40, 30, 6, 3, 1}),
    Rows(kThreeCategories, {100, 50, 30, 6, 3, 1}),
}};

// A stored index out of range (an old or damaged store) reads as the default table.
int Clamp(int index, int count) { return index >= 0 && index < count ? index : kDefaultPayTable; }

}  // namespace

PayTable SixCardPayTable(int index) { return kSixCard[static_cast<size_t>(Clamp(index, kSixCardTableCount))]; }

PayTable ThreeCardPayTable(int index) { return kThreeCard[static_cast<size_t>(Clamp(index, kThreeCardTableCount))]; }

std::string PayTableText(PayTable table, bool threeCard) {
  std::string text;
  for (const auto& [category, pays] : table) {
    std::string name;
    switch (category) {
      case 1900: name = "Super royal"; break;
      case 900: name = threeCard ? "Suited A-K-Q" : "Royal flush"; break;
      case 800: name = "Straight flush"; break;
      case 700: name = threeCard ? "Three of a kind" : "Four of a kind"; break;
      case 600: name = "Full house"; break;
      case 500: name = threeCard ? "Straight" : "Flush"; break;
      case 400: name = threeCard ? "Flush" : "Straight"; break;
      case 300: name = "Three of a kind"; break;
      default: name = "Pair"; break;
    }
    text += name + "|" + std::to_string(pays) + ":1\n";
  }
  return text;
}

int PayOut(PayTable table, int handValue) {
  const int category = handValue / 100 * 100;
  const auto row =
      std::find_if(table.begin(), table.end(), [category](const PayTableRow& r) { return r.first == category; });
  return row == table.end() ? 0 : row->second;
}

}  // namespace baize
