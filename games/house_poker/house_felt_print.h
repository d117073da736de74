// The words the house poker cloths share, each built from a game's own rules: the dealer's
// qualifying hand and a bet's pay. A table names only its own bets and
// rules (its FeltPrint function), and HouseFeltPrint keeps its print in step with the settings.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "tablekit/felt_print.h"

namespace baize::engine {
class Node;
}

namespace baize {

class BaseSettingPanel;

namespace house_print {

// "two" .. "ace" for the ranks 2 .. 14 (ace high); "twos", "sixes", "aces" in the plural.
std::string RankWord(int rank, bool plural = false);
// A hand of the poker scales by its value, high card or pair: 12 "queen high", 104 "a pair of
// fours", a pair of no rank (100) "a pair". Above a pair, the category's name.
std::string HandWord(int value, bool threeCard = false);
// The words with a capital first letter, as a line of the print starts.
std::string Sentence(std::string words);
// "Dealer qualifies with <hand> or better".
std::string DealerQualifies(std::string_view hand);
// "<bet> pays 6 to 1".
std::string Pays(std::string_view bet, int64_t win, int64_t stake = 1);

}  // namespace house_print

// Prints `print()` on the felt now, and again whenever the settings change a rule.
void HouseFeltPrint(engine::Node& felt, BaseSettingPanel* settings, std::function<FeltPrintText()> print);

}  // namespace baize
