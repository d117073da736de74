/*
 * Turns a stored table index into a six-card or three-card pay table, and hand values or whole
 * tables into row names and text, keeping no state of its own.
 */
#include "tablekit/side_bet_pay_tables.h"

#include <algorithm>

namespace baize {

namespace {

// A stored index out of range (an old or damaged store) reads as the default table.
int Clamp(int index, int count) { return index >= 0 && index < count ? index : kDefaultPayTable; }

}  // namespace

PayTable SixCardPayTable(int index) { return kSixCardPayTables[static_cast<size_t>(Clamp(index, kSixCardTableCount))]; }

PayTable ThreeCardPayTable(int index) {
  return kThreeCardPayTables[static_cast<size_t>(Clamp(index, kThreeCardTableCount))];
}

// Integer division rounds the value down to its hundred, and anything from 1900 up counts as 1900:
// 745 reads as 700, 1950 as 1900. A value such as 230 has no case of its own and falls to the
// default, "Pair".
std::string PayRowName(int handValue, bool threeCard) {
  switch (handValue >= 1900 ? 1900 : handValue / 100 * 100) {
    case 1900: return "Super royal";
    case 900: return threeCard ? "Suited A-K-Q" : "Royal flush";
    case 800: return "Straight flush";
    case 700: return threeCard ? "Three of a kind" : "Four of a kind";
    case 600: return "Full house";
    case 500: return threeCard ? "Straight" : "Flush";
    case 400: return threeCard ? "Flush" : "Straight";
    case 300: return "Three of a kind";
    case 100: return "Pair";
    default: return handValue < 100 ? "High card" : "Pair";
  }
}

std::string PayTableText(PayTable table, bool threeCard) {
  std::string text;
  // Rows keep the table's order and each ends in a newline, the last too; a six-card row {900, 50}
  // becomes "Royal flush|50:1".
  for (const auto& [category, pays] : table)
    text += PayRowName(category, threeCard) + "|" + std::to_string(pays) + ":1\n";
  return text;
}

int PayOut(PayTable table, int handValue) { return PayOf(table, handValue); }

}  // namespace baize
