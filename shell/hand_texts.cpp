/*
 * Maps integer hand values to display words, localisation keys and PokerHandType, mostly by
 * cutting the value down to its hundred first. Five-card and three-card hands share the integers
 * but not their meaning, so the caller picks the scale through is5Card or by the function it
 * calls. The one outside source is the current world's text table, read for categories that get no
 * composed text here.
 */
#include "shell/hand_texts.h"

#include <array>

#include "engine/world.h"

namespace baize::Utility {

namespace {

constexpr int kJoker = 52;

// Integer division drops the rank number: 714 / 100 is 7, so the result is 700.
int Category(int rank) { return rank / 100 * 100; }

// The category keys by hundred, 0 to 900.
constexpr std::array<std::string_view, 10> kCategoryKeys = {
    "high card", "one pair",   "two pair",     "three of kind",  "straight",
    "flush",     "full house", "four of kind", "straight flush", "royal flush",
};

}  // namespace

std::string GetCardNameFromRank(int rank) {
  switch (rank) {
    case 0: return "A";
    case 11: return "Jack";
    case 12: return "Queen";
    case 13: return "King";
    case 14: return "Ace";
    case kJoker: return "Joker";
    default: return rank >= 2 && rank <= 10 ? std::to_string(rank) : std::string();
  }
}

// The tests run upwards and lean on the returns before them: 105 passes the first as it is above
// 99, and 105 % 100 then names the five. Exactly 300 or 700 carries no rank number, so it goes on
// to the category text.
std::string GetRankStringFromInt(int rank, bool is5Card) {
  if (!is5Card) return std::string(ConverThreeCardtRankIntToString(rank));
  if (rank <= 99) return GetCardNameFromRank(rank) + " high";
  if (rank <= 199) return "Pair of " + GetCardNameFromRank(rank % 100);
  if (rank >= 301 && rank <= 399) return "Three of " + GetCardNameFromRank(rank % 100);
  if (rank >= 701 && rank <= 799) return "Four of " + GetCardNameFromRank(rank % 100);
  if (rank >= 1900 && rank <= 9999) return "Super Royal Flush";
  if (rank >= 10001) return "Five Aces";
  return engine::World::Current().Texts().Get(ConvertRankIntToString(rank));
}

std::string_view ConvertRankIntToString(int rank) {
  const int c = Category(rank);
  // The range test guards the index: 1934 has category 1900, which would ask for entry 19 of ten.
  return c >= 100 && c <= 900 ? kCategoryKeys[static_cast<size_t>(c / 100)] : kCategoryKeys[0];
}

std::string_view ConverThreeCardtRankIntToString(int rank) {
  switch (Category(rank)) {
    case 100: return "One pair";
    case 300: return "Three of kind";
    // 400 and 500 swap meaning against the five-card scale: 410 is a flush here but a straight in
    // ConvertRankIntToString.
    case 400: return "Flush";
    case 500: return "Straight";
    case 700: return "Three of kind";
    case 800: return "Straight flush";
    case 900: return "Royal flush";
    default: return "High card";
  }
}

PokerHandType ConvertRankIntToPokerHandType(int rank) {
  switch (Category(rank)) {
    case 100: return PokerHandType::OnePair;
    case 200: return PokerHandType::TwoPair;
    case 300: return PokerHandType::ThreeOfKind;
    case 400: return PokerHandType::Straight;
    case 500: return PokerHandType::Flush;
    case 600: return PokerHandType::FullHouse;
    case 700: return PokerHandType::FourOfKind;
    case 800: return PokerHandType::StraightFlush;
    case 900: return PokerHandType::RoyalFlush;
    case 1900: return PokerHandType::SuperRoyal;
    default: return PokerHandType::Highcard;
  }
}

// Gives back the category base alone, so 714 turned into a type and back is 700.
int GetIntFromPokerHandType(PokerHandType type) {
  switch (type) {
    case PokerHandType::RoyalFlush: return 900;
    case PokerHandType::StraightFlush: return 800;
    case PokerHandType::FourOfKind: return 700;
    case PokerHandType::FullHouse: return 600;
    case PokerHandType::Flush: return 500;
    case PokerHandType::Straight: return 400;
    case PokerHandType::ThreeOfKind: return 300;
    case PokerHandType::TwoPair: return 200;
    case PokerHandType::OnePair: return 100;
    case PokerHandType::SuperRoyal: return 1900;
    default: return 0;
  }
}

std::string_view GetHandTypeString(PokerHandType type, GameType gameType) {
  switch (type) {
    // Both royals share one label here, while GetRankStringFromInt names the super royal apart.
    case PokerHandType::RoyalFlush:
    case PokerHandType::SuperRoyal: return "Royal Flush";
    case PokerHandType::StraightFlush: return "Straight Flush";
    case PokerHandType::FourOfKind: return "Four of Kind";
    case PokerHandType::FullHouse: return "Full House";
    case PokerHandType::Flush: return "Flush";
    case PokerHandType::Straight: return "Straight";
    case PokerHandType::ThreeOfKind: return "Three of Kind";
    case PokerHandType::TwoPair: return "Two Pair";
    case PokerHandType::OnePair: return gameType == GameType::VIDEO_POKER ? "Jacks or Better" : "One Pair";
    default: return "High Card";
  }
}

}  // namespace baize::Utility
