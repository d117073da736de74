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

int PayOut(PayTable table, int handValue) { return PayOf(table, handValue); }

}  // namespace baize
