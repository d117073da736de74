/*
 * Turns ranks, hand values and stakes into the phrases printed on the cloth, and reprints the
 * cloth when the rules change. A hand value carries its category in the hundreds; below two pair
 * the remainder is a card rank that HandWord spells out, and from two pair up the category's name
 * alone is used. The print function is called afresh for each printing, so the text follows the
 * rules it reads at that moment.
 */
#include "games/house_poker/house_felt_print.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "cards/card_hand.h"
#include "tablekit/setting_panel.h"

namespace baize::house_print {

namespace {

constexpr int kPairValue = CardHandRank::ONE_PAIR_RANK;
constexpr int kTwoPairValue = CardHandRank::TWO_PAIR_RANK;

// A category's name as the print reads it; "" for none.
std::string CategoryName(int category, bool threeCard) {
  // Drops the rank part, so 512 becomes 500 and reads as a flush, or as a straight on the
  // three-card scale, where the two swap places.
  switch (category / 100 * 100) {
    case 900: return threeCard ? "suited A-K-Q" : "royal flush";
    case 800: return "straight flush";
    case 700: return threeCard ? "three of a kind" : "four of a kind";
    case 600: return threeCard ? "" : "full house";
    case 500: return threeCard ? "straight" : "flush";
    case 400: return threeCard ? "flush" : "straight";
    case 300: return threeCard ? "" : "three of a kind";
    case 200: return threeCard ? "" : "two pair";
    case 100: return "pair";
    default: return "high card";
  }
}

}  // namespace

std::string RankWord(int rank, bool plural) {
  static constexpr std::array<const char*, 13> kWords = {"two",  "three", "four", "five",  "six",  "seven", "eight",
                                                         "nine", "ten",   "jack", "queen", "king", "ace"};
  if (rank < 2 || rank > 14) return {};
  std::string word = kWords[static_cast<size_t>(rank - 2)];
  if (plural) word += rank == 6 ? "es" : "s";
  return word;
}

std::string HandWord(int value, bool threeCard) {
  if (value < kPairValue) return RankWord(value) + " high";
  if (value < kTwoPairValue) {
    const std::string rank = RankWord(value - kPairValue, true);
    return rank.empty() ? "a pair" : "a pair of " + rank;
  }
  const std::string name = CategoryName(value, threeCard);
  // Names that begin with a number take no article: "two pair", but "a flush".
  const bool counted = name.starts_with("three") || name.starts_with("four") || name.starts_with("two");
  return counted ? name : "a " + name;
}

std::string Sentence(std::string words) {
  // toupper is undefined for a negative char, hence the cast to unsigned char first.
  if (!words.empty()) words[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(words[0])));
  return words;
}

std::string DealerQualifies(std::string_view hand) {
  return "Dealer qualifies with " + std::string(hand) + " or better";
}

std::string Pays(std::string_view bet, int64_t win, int64_t stake) {
  return std::string(bet) + " pays " + PaysText(win, stake);
}

}  // namespace baize::house_print

namespace baize {

void HouseFeltPrint(engine::Node& felt, BaseSettingPanel* settings, std::function<FeltPrintText()> print) {
  PrintOnFelt(felt, print());
  if (settings != nullptr) {
    // The handler keeps the felt by reference, so the felt must outlive it; the first print is
    // made before the function is moved in here.
    settings->onRulesChanged = [&felt, print = std::move(print)] { PrintOnFelt(felt, print()); };
  }
}

}  // namespace baize
