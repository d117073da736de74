// HouseWayBook: a casino's house way as data, for the one engine that sets hands by it: its pair
// classes, its two-pair rows, its four-of-a-kind rows by rank band, its full-house rule with the
// 2-2 exception, and which of the straight and flush rules it follows.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "games/pai_gow/pai_gow_ai_type.h"

namespace baize {

// The lowest rank of each class Low, Medium, High; aces are Ace.
struct PairClasses {
  std::array<int, 3> lowest;
  constexpr PaiGowPairType Of(int rank) const {
    if (rank == 14) return PaiGowPairType::Ace;
    if (rank >= lowest[2]) return PaiGowPairType::High;
    return rank >= lowest[1] ? PaiGowPairType::Medium : PaiGowPairType::Low;
  }
};
inline constexpr PairClasses kCanterburyClasses{{2, 6, 10}};  // 2-5, 6-9, T-K
inline constexpr PairClasses kFoxwoodsClasses{{2, 7, 11}};    // 2-6, 7-10, J-K

// Classes as a set, for rows that take several.
inline constexpr uint8_t ClassBit(PaiGowPairType type) { return static_cast<uint8_t>(1u << static_cast<int>(type)); }
inline constexpr uint8_t kLow = ClassBit(PaiGowPairType::Low), kMedium = ClassBit(PaiGowPairType::Medium),
                         kHigh = ClassBit(PaiGowPairType::High), kAce = ClassBit(PaiGowPairType::Ace);
inline constexpr uint8_t kAnyClass = kLow | kMedium | kHigh | kAce;

// When the two pairs stay together in the high hand, read from the singles (the three cards in
// neither pair).
enum class KeepPairs : uint8_t {
  Never,
  Always,
  Ace,
  AceOrKing,
  AceAndFace,        // an ace and a jack, queen or king
  KingOrAceAndFace,  // a king or an ace with a queen or a jack
};

// Which two singles go low when the pairs stay together.
enum class KeptFront : uint8_t {
  TwoHighest,
  AceAndLowest,        // the ace, then the lowest single
  AceOrKingAndLowest,  // the ace, else the king, then the lowest single
  AceAndFace,          // the ace and the first face
};

struct TwoPairRow {
  uint8_t higher = kAnyClass;  // the classes of the higher pair that the row takes
  uint8_t lower = kAnyClass;
  int higherMax = 14;  // rank bounds beside the classes
  int higherMin = 2;
  int lowerMax = 14;
  int lowerMin = 2;
  bool needsSingleAce = false;
  std::string_view text = {};
  KeepPairs keep = KeepPairs::Never;
  KeptFront front = KeptFront::TwoHighest;
};

// When a split records the split sentence beside the row's.
enum class SplitText : uint8_t { WhenNoRow, Always, WhenNothingRecorded };

struct TwoPairRule {
  PairClasses classes;
  std::span<const TwoPairRow> rows = {};  // the first that takes the pairs applies
  std::string_view splitText = {};
  SplitText splitWhen = SplitText::WhenNoRow;
  std::string_view heading = {};  // recorded by the rule itself, wherever it is called from
};

// Four of a kind: the three others' shape a row asks for.
enum class OthersShape : uint8_t { Any, Trips, ExactPair, Paired, Unpaired };
enum class QuadTest : uint8_t {
  Yes,
  OthersPairAtLeast,  // the first pair of the others is of rank >= rank
  OthersTopAtLeast,   // a single of rank >= rank
  OthersRankIs,       // the others are all of rank
  OthersHoldTwo,      // two or more of rank
  AceAndFace,
};
enum class QuadPlay : uint8_t {
  TwoHighestOthers,   // a pair or two of three among the others, else the two highest
  TwoHighestSingles,  // the two highest others by rank
  OthersPair,         // the first pair of the others
  LastTwoOthers,      // two of three of a kind, the later two
  SplitFour,          // two of the four
  SplitUnlessPair,    // the others' pair, else two of the four
  TwoPairRule,        // the four read as two pairs of its rank
};
struct QuadRow {
  int lowest = 2;  // the band of the four's rank
  int highest = 14;
  OthersShape shape = OthersShape::Any;
  std::string_view heading = {};  // empty: the book's
  std::string_view text = {};
  QuadTest test = QuadTest::Yes;
  int rank = 0;
  QuadPlay yes = QuadPlay::SplitFour;
  QuadPlay no = QuadPlay::SplitFour;
};

// The 2-2 full house kept in the high hand beside these singles.
enum class DeucesKept : uint8_t { Never, AceAndKing, AceOrKing };

struct FullHouseRule {
  bool headingFirst = false;          // the heading before the two-trips test
  std::string_view firstText = {};    // recorded before either case
  std::string_view twoPairText = {};  // three of a kind with two pairs
  bool lowerPairLow = false;          // with two pairs the lower goes low, else the higher
  std::string_view onePairText = {};
  std::string_view keptText = {};  // in place of onePairText when the 2-2 stays
  DeucesKept deuces = DeucesKept::Never;
};

// The straight and flush rules, one a way: too unlike to be rows.
enum class StraightRule : uint8_t {
  Canterbury,
  Foxwoods,
  BritishColumbia,
  GreatBritain,
  SantaAna,
  HarborlightPlaza,
  FourQueens,
  GoldenNugget,
  MgmGrand,
  FlamingoTallwick,
};

struct HouseWayBook {
  bool fiveAcesLow = false;  // else split unless two kings can go low
  std::string_view twoPairHeading = {};
  TwoPairRule twoPair;
  std::string_view quadHeading = {};
  bool othersTripsArePair = true;
  std::span<const QuadRow> quads = {};
  FullHouseRule fullHouse;
  StraightRule straight;
};

const HouseWayBook& HouseWayBookOf(PaiGowAiType type);

}  // namespace baize
