/*
 * Holds the house ways of pai gow as data: for each house, how it sets two pair, four of a kind, a
 * full house and a straight. A two pair row pairs a condition on the two pairs with a reason to
 * keep them together, and a four of a kind row pairs a condition on the four's rank and the other
 * three cards with a test and a play. Each row carries its rule in words, and the tables are
 * gathered into one book per house, which HouseWayBookOf hands out by type. Rows overlap in
 * several tables, with the narrower one written first, so their order is part of the rule.
 */
#include "games/pai_gow/house_way_book.h"

namespace baize {

namespace {

using K = KeepPairs;
using F = KeptFront;
using S = OthersShape;
using T = QuadTest;
using P = QuadPlay;

// Two pair.

constexpr TwoPairRow kCanterburyTwoPair[] = {
    {.higher = kAce, .text = "Always split aces with any other pair. No exceptions."},
    {.higher = kLow | kMedium,
     .lower = kLow,
     .text = "Low-Low or Low-Medium split. Exception: If an Ace or King can play in the Low hand.",
     .keep = K::AceOrKing,
     .front = F::AceOrKingAndLowest},
    {.higher = kMedium,
     .lower = kMedium,
     .text = "Medium-Medium or Low-High split. Exception: If an Ace with a Face can play in the Low hand.",
     .keep = K::AceAndFace,
     .front = F::AceAndFace},
    {.higher = kHigh,
     .lower = kLow,
     .text = "Medium-Medium or Low-High split. Exception: If an Ace with a Face can play in the Low hand.",
     .keep = K::AceAndFace,
     .front = F::AceAndFace},
    {.higher = kHigh, .lower = kMedium | kHigh, .text = "Medium-High or High-High always split. No exceptions."},
};

// Sorted by the higher pair alone, since the lower can never be of a higher class. Tens and fours
// stay together beside an ace, which goes in front with the lowest card, and are split without
// one. Kings and fours are split even beside an ace, because the first row has no `keep`.
constexpr TwoPairRow kFoxwoodsTwoPair[] = {
    {.higher = kHigh | kAce, .text = "Big Pair is Aces, Kings, Queens, Jacks: Place small pair in front."},
    {.higher = kMedium,
     .lower = kLow | kMedium,
     .text = "Big Pair is 10s, 9s, 8s, 7s: Place both pair in back if you can put an Ace in front, otherwise split.",
     .keep = K::Ace,
     .front = F::AceAndLowest},
    {.higher = kLow,
     .lower = kLow,
     .text = "Big Pair is 6s, 5s, 4s, 3s: Place both pair in back if you can place a King or higher in front, "
             "otherwise split.",
     .keep = K::AceOrKing},
};

// What it takes to keep both pairs depends on their classes: two low pairs, or a low and a medium
// one, ask for a king with a queen or jack or better; a low with a high pair, or two medium ones,
// ask for an ace; the rest are always split. A row without `lower`, such as the one for aces, sets
// no condition on the second pair.
constexpr TwoPairRow kBritishColumbiaTwoPair[] = {
    {.higher = kLow | kMedium,
     .lower = kLow,
     .text = "Low with Low/Medium: Split unless holding a King/Queen or King/Jack or better, then play two pairs in "
             "high hand.",
     .keep = K::KingOrAceAndFace},
    {.higher = kHigh,
     .lower = kLow,
     .text = " Low with High: Split unless holding an Ace, then play two pairs in high hand.",
     .keep = K::Ace},
    {.higher = kMedium,
     .lower = kMedium,
     .text = "Medium with Medium: Split unless holding an Ace, then play two pairs in high hand.",
     .keep = K::Ace},
    {.higher = kHigh, .lower = kMedium | kHigh, .text = "High with Medium/High: Always split."},
    {.higher = kAce, .text = "Aces with any Pair: Always split."},
};

// High over low and medium over medium share one rule and one text but need two rows. A row takes
// any pairing of its two sets, so a single row of medium or high over low or medium would also
// catch medium over low and high over medium, which have other rules. The last row is left with
// aces over a low pair, as the row before it asks for at least a medium one.
constexpr TwoPairRow kGreatBritainTwoPair[] = {
    {.higher = kLow | kMedium,
     .lower = kLow,
     .text = "Low Pair + Low Pair or Low Pair + Medium Pair: Split unless holding a King or better, in which case "
             "both pairs at the back and next highest two cards at the front",
     .keep = K::AceOrKing},
    {.higher = kHigh,
     .lower = kLow,
     .text = "Low Pair + High Pair or Medium Pair + Medium Pair: Split unless holding an Ace in which case both pairs "
             "at the back and next highest two cards at the front",
     .keep = K::Ace},
    {.higher = kMedium,
     .lower = kMedium,
     .text = "Low Pair + High Pair or Medium Pair + Medium Pair: Split unless holding an Ace in which case both pairs "
             "at the back and next highest two cards at the front",
     .keep = K::Ace},
    {.higher = kHigh | kAce,
     .lower = kMedium | kHigh | kAce,
     .text = "Medium Pair + High Pair or High Pair + High Pair or Pair of Aces + Any other pair: Always split"},
    {.higher = kAce,
     .text = "Medium Pair + High Pair or High Pair + High Pair or Pair of Aces + Any other pair: Always split"},
};

// The middle rows ask for an ace and a face together, not just one of them: a high and a low pair
// beside an ace and a ten are split, but beside an ace and a queen they stay together. No row
// names a `front`, so a kept hand uses the default of that field.
constexpr TwoPairRow kSantaAnaTwoPair[] = {
    {.higher = kLow | kMedium,
     .lower = kLow,
     .text = "Low/Low or Low/Medium - Split unless there is an Ace or King.",
     .keep = K::AceOrKing},
    {.higher = kHigh,
     .lower = kLow,
     .text = "Medium/Medium or Low/High - Split unless there is an Ace and a Face (a ten is not a face).",
     .keep = K::AceAndFace},
    {.higher = kMedium,
     .lower = kMedium,
     .text = "Medium/Medium or Low/High - Split unless there is an Ace and a Face (a ten is not a face).",
     .keep = K::AceAndFace},
    {.higher = kHigh, .lower = kMedium | kHigh, .text = "Medium/High or High/High: Always split"},
    {.higher = kAce, .text = "Aces - Always split aces with any other pair."},
};

// The conditions and keeps match the Great Britain table row for row, and both books use the same
// classes; only the wording differs. The tables are still separate, so a change to one leaves the
// other house as it is.
constexpr TwoPairRow kHarborlightTwoPair[] = {
    {.higher = kLow | kMedium,
     .lower = kLow,
     .text = "Low/Low or Low/Medium: Split unless holding a king or better, then play two pair in the back.",
     .keep = K::AceOrKing},
    {.higher = kHigh,
     .lower = kLow,
     .text = "Low/High or Medium/Medium: Split unless holding an Ace, then play two pair in the back.",
     .keep = K::Ace},
    {.higher = kMedium,
     .lower = kMedium,
     .text = "Low/High or Medium/Medium: Split unless holding an Ace, then play two pair in the back.",
     .keep = K::Ace},
    {.higher = kHigh | kAce, .lower = kMedium | kHigh | kAce, .text = "Medium/High or High/High or Aces: Always split"},
    {.higher = kAce, .text = "Medium/High or High/High or Aces: Always split"},
};

// The last row has no condition and takes what the others leave, so it must stay last. Eights and
// fives get there, since eight is above the cap of 6 in the third row, and are kept only beside an
// ace. Sixes and fours meet that cap and are always kept. The third row names both low and medium
// so that the rank alone decides, whichever of the two classes a six belongs to.
constexpr TwoPairRow kFourQueensTwoPair[] = {
    {.higher = kAce, .text = "Always split aces with any other pair. No exceptions."},
    {.higher = kHigh, .lower = kMedium | kHigh, .text = "Face card pair and pair 6's or higher - always split"},
    {.higher = kLow | kMedium, .higherMax = 6, .text = "Any two pair 6's or under - never split", .keep = K::Always},
    {.text = "With any other 2 pair, split unless the hand contains an ace - then play the ace in the low hand",
     .keep = K::Ace},
};

// These rows work only in this order. Queens and sevens beside a single ace match the second row
// and are split; queens and fives beside an ace miss it, as five is under 6, and the third row
// keeps them. Were the third row moved up, it would take every hand with a single ace that the
// second is meant for. Without an ace, sixes and fours are kept by the fourth row, and eights and
// fives fall to the last and are split.
constexpr TwoPairRow kGoldenNuggetTwoPair[] = {
    {.higher = kAce, .text = "Split if: Pair of Aces and any other pair."},
    {.higherMin = 11,
     .lowerMin = 6,
     .needsSingleAce = true,
     .text = "Split if: Pair of Jacks or better and 6's or better and an Ace singleton."},
    {.needsSingleAce = true, .text = "Play two pair in back", .keep = K::Always},
    {.higherMax = 6, .text = "Play two pair in back", .keep = K::Always},
    {.text = "Split if: One pair is 7's or greater and no Ace singleton."},
};

// High over medium, high over high and a pair of aces have no row here. For them the book supplies
// only its general words for a split.
constexpr TwoPairRow kMgmGrandTwoPair[] = {
    {.higher = kLow, .lower = kLow, .text = "Low/Low: never split any two low pairs.", .keep = K::Always},
    {.higher = kMedium | kHigh,
     .lower = kLow,
     .text = "Low/Medium or Low/High: Split unless holding an Ace, then play two pair in high hand.",
     .keep = K::Ace},
    {.higher = kMedium,
     .lower = kMedium,
     .text = "Medium/Medium: Split unless holding an Ace, then play two pair in high hand.",
     .keep = K::Ace},
};

// Lists the exceptions to splitting, so a hand that matches no row is an ordinary split. The last
// row limits the lower pair by rank and not by class: kings and fives beside a single ace are
// kept, while kings and sixes match nothing, although sixes count as low in the first row's text.
constexpr TwoPairRow kFlamingoTwoPair[] = {
    {.higher = kLow, .lower = kLow, .text = "Split the two pair except both pairs are 6's or less.", .keep = K::Always},
    {.higher = kMedium,
     .lower = kMedium,
     .text = "Split the two pair except both pairs are 10's or less plus ace singleton.",
     .keep = K::Ace},
    {.higher = kHigh,
     .lowerMax = 5,
     .needsSingleAce = true,
     .text = "Split the two pair except one pair of face cards,one pair of 5's or less, and an ace singleton.",
     .keep = K::Always},
};

// Shared by five books. Each gives it with a SplitText value that says when these words are used,
// either when no row matched or when nothing was recorded, so a change of wording here reaches all
// five.
constexpr std::string_view kSplitTheTwoPair = "Split the two pair ";

// Four of a kind, by the band of the four's rank.

constexpr std::string_view kCanterburyQuadPair =
    "Exception: If one pair or three-of-a-kind are with the four-of-a-kind, always play the highest pair in the Low "
    "Hand.";
// The three cards beside the four decide, whatever the four's rank. The last row needs no shape:
// three of a kind and unpaired cards are already taken, so a pair is all that is left. Four nines
// with K-8-3 go to the two pair rule, and with 5-5-K the fives are played in front.
constexpr QuadRow kCanterburyQuads[] = {
    {.shape = S::Trips, .text = kCanterburyQuadPair, .yes = P::LastTwoOthers},
    {.shape = S::Unpaired, .text = "Apply the Two Pair rule.", .yes = P::TwoPairRule},
    {.text = kCanterburyQuadPair, .yes = P::OthersPair},
};

// One sentence for two rows, since the house states the rule once while the table has to tell a
// pair from single cards.
constexpr std::string_view kFoxwoodsSevenToTen =
    "10s, 9s, 8s, 7s: Play four of a kind in back if you can put at least a King up front; otherwise split.";
// For sevens to tens the paired row must come before the one that tests for a king, or a pair
// would be judged by the top card instead. Four eights with 5-5-2 put the fives in front; with
// K-5-2 the top card reaches 13, so the four stay together behind king and five; with Q-5-2 the
// test fails and they are split.
constexpr QuadRow kFoxwoodsQuads[] = {
    {.lowest = 11, .text = "Aces, Kings, Queens, Jacks: Always split.", .yes = P::SplitUnlessPair},
    {.highest = 6, .text = "6s and below: never split.", .yes = P::TwoHighestOthers},
    {.lowest = 7, .highest = 10, .shape = S::Paired, .text = kFoxwoodsSevenToTen, .yes = P::OthersPair},
    {.lowest = 7,
     .highest = 10,
     .text = kFoxwoodsSevenToTen,
     .test = T::OthersTopAtLeast,
     .rank = 13,
     .yes = P::TwoHighestSingles},
};

// Heads both rows for three of a kind, so the four aces and the general case read as one rule.
constexpr std::string_view kBcWithTrips = "FOUR of a kind (with three of a kind): ";
// The rows that look at the other cards come first, and the rank bands after them see only
// unpaired ones. Four aces with three kings pass the first row's test, and two of the kings go in
// front; with three queens the test fails and the aces are split. That row has to stand above the
// general one for three of a kind, which would otherwise take four aces too and never split them.
constexpr QuadRow kBritishColumbiaQuads[] = {
    {.lowest = 14,
     .shape = S::Trips,
     .heading = kBcWithTrips,
     .text = "Split four Aces unless the three of a kind is Kings.",
     .test = T::OthersRankIs,
     .rank = 13,
     .yes = P::OthersPair},
    {.shape = S::Trips,
     .heading = kBcWithTrips,
     .text = "Play four of a kind in high hand and a pair (from three of a kind) in low hand",
     .yes = P::OthersPair},
    {.shape = S::ExactPair,
     .heading = "FOUR of a kind (with pair): ",
     .text = "Play four of a kind in high hand and the pair in low hand.",
     .yes = P::OthersPair},
    {.lowest = 11, .text = "J, Q, K, A always split."},
    {.highest = 6, .text = "2, 3, 4, 5, 6 never split, keep in high hand", .yes = P::TwoHighestOthers},
    {.lowest = 7,
     .highest = 10,
     .text = "7, 8, 9, 10 split, unless there is an Ace to play in low hand;",
     .test = T::OthersTopAtLeast,
     .rank = 14,
     .yes = P::TwoHighestSingles},
};

// Names both ways to keep the four together, a pair or an ace with a picture, and so serves both
// rows for sevens to tens.
constexpr std::string_view kFourQueensSevenToTen =
    "7 through 10: Split unless a pair or ace and picture can be played in the low hand.";
// The bands do not overlap, so order matters only between the two rows for sevens to tens, where
// any pair is enough and comes first. Elsewhere the pair has to be high enough: four aces with
// 7-7-K keep together behind the sevens, but with 6-6-K they are split; four jacks need a pair of
// tens or better.
constexpr QuadRow kFourQueensQuads[] = {
    {.lowest = 14,
     .text = "Aces: Split unless a pair of 7's or higher can be played in low hand.",
     .test = T::OthersPairAtLeast,
     .rank = 7,
     .yes = P::OthersPair},
    {.highest = 6, .text = "2 through 6: Always keep together.", .yes = P::TwoHighestOthers},
    {.lowest = 7, .highest = 10, .shape = S::Paired, .text = kFourQueensSevenToTen, .yes = P::OthersPair},
    {.lowest = 7, .highest = 10, .text = kFourQueensSevenToTen, .test = T::AceAndFace, .yes = P::TwoHighestSingles},
    {.lowest = 11,
     .highest = 13,
     .text = "Jack through king: Split unless hand also contains a pair of 10's or higher.",
     .test = T::OthersPairAtLeast,
     .rank = 10,
     .yes = P::OthersPair},
};

// The first row takes every hand whose other cards hold a pair, four aces included, so the rows
// below it deal with unpaired cards only. Above sixes the price of keeping the four rises with
// their rank: four tens stay together when a king can go in front, four jacks need an ace, and
// four aces are always split.
constexpr QuadRow kGreatBritainQuads[] = {
    {.shape = S::Paired, .text = "With a pair or three of kind: Play Pair in front", .yes = P::TwoHighestOthers},
    {.lowest = 14, .text = "When four Aces: Always split"},
    {.lowest = 11,
     .highest = 13,
     .text = "When J, Q, K: split unless an Ace can be played in front.",
     .test = T::OthersTopAtLeast,
     .rank = 14,
     .yes = P::TwoHighestOthers},
    {.highest = 6,
     .text = "When 2, 3, 4, 5, 6: Keep together and play Four of a Kind in back",
     .yes = P::TwoHighestOthers},
    {.lowest = 7,
     .highest = 10,
     .text = "When 7, 8, 9 or 10: Split unless a King or better can be played in front",
     .test = T::OthersTopAtLeast,
     .rank = 13,
     .yes = P::TwoHighestOthers},
};

// A single row without conditions, so it takes four of a kind of any rank with any other three
// cards.
constexpr QuadRow kSantaAnaQuads[] = {{.text = "Apply the two pair rule."}};

// Same bands, tests and plays as the Great Britain table, with this house's wording. Four queens
// with A-9-3 stay together, as the ace reaches 14; with K-9-3 they are split. Moving the paired
// row down would let the row for aces split a hand that holds a pair for the front.
constexpr QuadRow kHarborlightQuads[] = {
    {.shape = S::Paired, .text = "With a pair or three of kind: Play Pair in front", .yes = P::TwoHighestOthers},
    {.lowest = 14, .text = "Aces: Always split."},
    {.lowest = 11,
     .highest = 13,
     .text = "Jack through King: split unless an Ace can be played in front.",
     .test = T::OthersTopAtLeast,
     .rank = 14,
     .yes = P::TwoHighestOthers},
    {.highest = 6, .text = "2 through 6: Always keep together.", .yes = P::TwoHighestOthers},
    {.lowest = 7,
     .highest = 10,
     .text = "7 through 10: Split unless a king or better can be played in front.",
     .test = T::OthersTopAtLeast,
     .rank = 13,
     .yes = P::TwoHighestOthers},
};

// Four aces with a pair are an exception to the general row for pairs and must stand above it.
// With K-K-5 the test finds two kings and the aces stay together; with Q-Q-5 it fails and they are
// split, where the second row would have kept them. Sevens to tens need an ace here, so four nines
// with K-Q-2 are split.
constexpr QuadRow kMgmGrandQuads[] = {
    {.lowest = 14,
     .shape = S::Paired,
     .text = "With a pair or three of kind: Play Pair in front\nFour Aces: split four Aces except if you have a pair "
             "of King",
     .test = T::OthersHoldTwo,
     .rank = 13,
     .yes = P::TwoHighestOthers},
    {.shape = S::Paired, .text = "With a pair or three of kind: Play Pair in front", .yes = P::TwoHighestOthers},
    {.lowest = 11, .text = "Face Cards and Aces: Always split."},
    {.highest = 6, .text = "2's thru 6's: Never split, play in high hand.", .yes = P::TwoHighestOthers},
    {.lowest = 7,
     .highest = 10,
     .text = "7 through 10: Split unless an Ace can be played in front.",
     .test = T::OthersTopAtLeast,
     .rank = 14,
     .yes = P::TwoHighestOthers},
};

// Used by the paired row too, although the sentence speaks only of an ace.
constexpr std::string_view kGoldenNuggetSevenToTen =
    "7 through 10: Split unless an Ace or better can be played in front.";
// For sevens to tens an ace alone is enough: four eights with A-5-2 stay together, with no picture
// card asked for beside it. A pair is taken by the row above, before the ace is looked for. Jacks
// to kings and aces go by the rank of the pair instead, at least 10 for the former and at least 7
// for the latter.
constexpr QuadRow kGoldenNuggetQuads[] = {
    {.highest = 6, .text = "2 through 6: Always keep together.", .yes = P::TwoHighestOthers},
    {.lowest = 7, .highest = 10, .shape = S::Paired, .text = kGoldenNuggetSevenToTen, .yes = P::OthersPair},
    {.lowest = 7,
     .highest = 10,
     .text = kGoldenNuggetSevenToTen,
     .test = T::OthersTopAtLeast,
     .rank = 14,
     .yes = P::TwoHighestOthers},
    {.lowest = 11,
     .highest = 13,
     .text = "Jack through king: Split unless hand also contains a pair of 10's or higher.",
     .test = T::OthersPairAtLeast,
     .rank = 10,
     .yes = P::OthersPair},
    {.lowest = 14,
     .text = "Aces: Split unless a pair of 7's or higher can be played in low hand.",
     .test = T::OthersPairAtLeast,
     .rank = 7,
     .yes = P::OthersPair},
};

// Sevens to tens have no separate row for a pair, so four nines with 5-5-2 go straight to the test
// for an ace and a face like any other hand. The four bands do not overlap and together cover
// every rank, so each four of a kind meets exactly one row.
constexpr QuadRow kFlamingoQuads[] = {
    {.lowest = 14,
     .text = "Aces: Split unless a pair of 7's or higher can be played in front.",
     .test = T::OthersPairAtLeast,
     .rank = 7,
     .yes = P::OthersPair},
    {.highest = 6, .text = "2 through 6: Always keep together.", .yes = P::TwoHighestOthers},
    {.lowest = 7,
     .highest = 10,
     .text = "7 through 10: Split unless an ace and a face card or better can be played in front.",
     .test = T::AceAndFace,
     .yes = P::TwoHighestSingles},
    {.lowest = 11,
     .highest = 13,
     .text = "Jack through king: Split unless hand also contains a pair of 10's or higher.",
     .test = T::OthersPairAtLeast,
     .rank = 10,
     .yes = P::OthersPair},
};

// The books, by PaiGowAiType.

constexpr std::string_view kGbKeep =
    "Always split unless includes a pair of two’s and there is an Ace and a King to play in front";

// The position of a book is its PaiGowAiType value, so a new house goes in at the place its type
// has, and kHouseWayCount grows with it. A two pair table has to stay with the classes given
// beside it: three books use kCanterburyClasses and the other seven kFoxwoodsClasses, and the same
// class name in a row is read through whichever is given. Fields left out keep their defaults, so
// only the departures of a house are written down.
const HouseWayBook kBooks[kHouseWayCount] = {
    {// Canterbury
     .fiveAcesLow = true,
     .twoPairHeading = "Two Pair",
     .twoPair = {kCanterburyClasses, kCanterburyTwoPair},
     .quadHeading = "Four Of A Kind",
     .quads = kCanterburyQuads,
     .fullHouse = {.twoPairText = "Full House with another pair - play the highest pair in the Low Hand, and the Full "
                                  "House in theHigh Hand.",
                   .onePairText = "Play the pair in the Low Hand and the three of a kind in the High Hand"},
     .straight = StraightRule::Canterbury},
    {// Foxwoods
     .twoPairHeading = "Two Pair:",
     .twoPair = {kFoxwoodsClasses, kFoxwoodsTwoPair},
     .quadHeading = "Four Of A Kind",
     .quads = kFoxwoodsQuads,
     .fullHouse = {.twoPairText = "Put highest permissible pair in front.",
                   .onePairText = "Put highest permissible pair in front."},
     .straight = StraightRule::Foxwoods},
    {// British Columbia
     .twoPairHeading = "Two Pair:",
     .twoPair = {kFoxwoodsClasses, kBritishColumbiaTwoPair, kSplitTheTwoPair, SplitText::WhenNothingRecorded},
     .quadHeading = "Four Of A Kind",
     .quads = kBritishColumbiaQuads,
     .fullHouse = {.twoPairText = "Full House and a Pair, play the highest Pair in the low hand.",
                   .onePairText = "Split the Full House.",
                   .keptText = "where the pair is 2 and the odd cards are an Ace and a King, then play the Ace, King "
                               "in the low hand & maintaining the Full House in the high hand",
                   .deuces = DeucesKept::AceAndKing},
     .straight = StraightRule::BritishColumbia},
    {// Great Britain
     .twoPairHeading = "Two Pair:",
     .twoPair = {kFoxwoodsClasses, kGreatBritainTwoPair, kSplitTheTwoPair, SplitText::WhenNoRow},
     .quadHeading = "Four Of A Kind",
     .quads = kGreatBritainQuads,
     .fullHouse = {.twoPairText = "Full House and a Pair, play the highest Pair in front.",
                   .onePairText = kGbKeep,
                   .deuces = DeucesKept::AceAndKing},
     .straight = StraightRule::GreatBritain},
    {// Santa Ana
     .fiveAcesLow = true,
     .twoPairHeading = "Two Pair:",
     .twoPair = {kCanterburyClasses, kSantaAnaTwoPair, kSplitTheTwoPair, SplitText::WhenNoRow},
     .quadHeading = "Four Of A Kind",
     .quads = kSantaAnaQuads,
     .fullHouse = {.twoPairText = "Play the pair in the low hand, and the three of a kind in the high hand.",
                   .lowerPairLow = true,
                   .onePairText = "Play the pair in the low hand, and the three of a kind in the high hand."},
     .straight = StraightRule::SantaAna},
    {// Harborlight Plaza
     .twoPairHeading = "Two Pair:",
     .twoPair = {kFoxwoodsClasses, kHarborlightTwoPair, kSplitTheTwoPair, SplitText::WhenNoRow},
     .quadHeading = "Four Of A Kind",
     .quads = kHarborlightQuads,
     .fullHouse = {.twoPairText = "With two pairs: Play the highest pair in front",
                   .onePairText = kGbKeep,
                   .deuces = DeucesKept::AceAndKing},
     .straight = StraightRule::HarborlightPlaza},
    {// Four Queens
     .twoPairHeading = "Two Pair",
     .twoPair = {kCanterburyClasses, kFourQueensTwoPair},
     .quadHeading = "Four Of A Kind",
     .quads = kFourQueensQuads,
     .fullHouse = {.firstText = "Split except with pair of 2's and an ace/king can be played in low hand.",
                   .lowerPairLow = true,
                   .deuces = DeucesKept::AceOrKing},
     .straight = StraightRule::FourQueens},
    {// Golden Nugget
     .twoPair = {kFoxwoodsClasses, kGoldenNuggetTwoPair, {}, SplitText::WhenNoRow, "Two Pair"},
     .quadHeading = "Four of a Kind",
     .quads = kGoldenNuggetQuads,
     .fullHouse = {.firstText = "Split except with pair of 2's and an Ace/King can be played in Low Hand.",
                   .twoPairText = "Full House with another pair - play the highest pair in the Low Hand, and the Full "
                                  "House in the High Hand.",
                   .deuces = DeucesKept::AceOrKing},
     .straight = StraightRule::GoldenNugget},
    {// MGM Grand
     .twoPairHeading = "Two Pair:",
     .twoPair = {kFoxwoodsClasses, kMgmGrandTwoPair, "Split two pair ", SplitText::Always},
     .quadHeading = "Four Of A Kind",
     .quads = kMgmGrandQuads,
     .fullHouse = {.headingFirst = true,
                   .twoPairText = "Three-of-a-Kind and two pair: Play highest of the pairs in front hand.",
                   .onePairText = "Three-of-a-Kind and pair: Always split and play pair in front hand.\nException: "
                                  "When the hand contains a pair of 2's, an Ace, King and Three-Of-A-Kind, you will "
                                  "play A, K as low hand and the full house in the high hand",
                   .deuces = DeucesKept::AceAndKing},
     .straight = StraightRule::MgmGrand},
    {// Flamingo Tallwick
     .twoPairHeading = "Two Pair:",
     .twoPair = {kFoxwoodsClasses, kFlamingoTwoPair, kSplitTheTwoPair, SplitText::WhenNothingRecorded},
     .quadHeading = "Four Of A Kind",
     .othersTripsArePair = false,
     .quads = kFlamingoQuads,
     .fullHouse = {.twoPairText = "Full House and a Pair, play the highest Pair in front.",
                   .onePairText = "Always split unless includes a pair of two’s and an ace/king can be played in front",
                   .deuces = DeucesKept::AceOrKing},
     .straight = StraightRule::FlamingoTallwick},
};

}  // namespace

// The book returned is shared and lives as long as the program, so callers may keep the reference.
const HouseWayBook& HouseWayBookOf(PaiGowAiType type) {
  const int index = static_cast<int>(type);
  // A type outside the list, such as -1 or kHouseWayCount itself, gets the first book instead of a
  // read past the array.
  return kBooks[index >= 0 && index < kHouseWayCount ? index : 0];
}

}  // namespace baize
