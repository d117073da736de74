/*
 * Splits seven cards into a low and a high hand according to the category they make, and records
 * the headings and sentences of the rules followed. Set picks a rule by category; the rule marks
 * one hand, or part of both, as a bit mask over card positions, and a closing fill places whatever
 * is left. Two pairs, quads and full houses follow the rows and flags of the book, and a quad can
 * be handed on to the two-pair rule. Both masks start empty and some rules add bits to them, so a
 * setter serves one Set call.
 */
#include "games/pai_gow/house_way_setter.h"

#include <bit>

namespace baize {

namespace {

using Mask = SevenCards::Mask;

// The first two cards of a set, by position.
Mask FirstTwo(Mask cards) {
  // Clearing the first bit makes the next lowest bit the second card: 0b0101100 gives 0b0000100,
  // then 0b0001000, so 0b0001100.
  const Mask first = SevenCards::LowestBit(cards);
  return static_cast<Mask>(first | SevenCards::LowestBit(static_cast<Mask>(cards & ~first)));
}

}  // namespace

// Cards and texts are held by reference and must outlive the setter. Sentences already in texts
// count for a SplitText::WhenNothingRecorded rule.
HouseWaySetter::HouseWaySetter(PaiGowAiType type, const SevenCards& cards, RuleTexts& texts)
    : type_(type), book_(HouseWayBookOf(type)), cards_(cards), texts_(texts) {}

void HouseWaySetter::Set(PokerHandType category) {
  switch (category) {
    case PokerHandType::ThreeOfKind:
      Heading("Three Of A Kind");
      ThreeOfAKind();
      return;
    case PokerHandType::TwoPair:
      // Three pairs arrive under the two-pair category too, and TwoPairCategory reads just
      // pairs[0] and pairs[1], so a third pair has to be caught here.
      if (cards_.ExactPairs().size() == 3) {
        ThreePairs();
      } else {
        TwoPairCategory();
      }
      return;
    case PokerHandType::OnePair:
    case PokerHandType::Highcard: BelowTwoPair(category); return;
    case PokerHandType::FiveAce: FiveAces(); return;
    case PokerHandType::FourOfKind: FourOfAKind(); return;
    case PokerHandType::FullHouse: FullHouse(); return;
    default: StraightOrFlush(category); return;
  }
}

void HouseWaySetter::ThreeOfAKind() {
  Heading("Three Of A Kind");
  Sentence("Always play in high hand. Exception: Split three aces, leaving a pair of aces in the high hand.");
  const int rank = cards_.TopRankHeld(3);
  const Mask trips = cards_.OfRank(rank);
  // Aces are split two and one, the third going low with the highest other card: A A A K 9 5 3
  // gives A K low and A A 9 5 3 high.
  if (rank == 14) {
    const Mask high = FirstTwo(trips);
    high_ = high;
    low_ = static_cast<Mask>((trips & ~high) | cards_.Highest(static_cast<Mask>(kAll & ~trips)));
    FillHigh();
    return;
  }
  high_ = trips;
  // Takes the two highest cards outside the trips. At most three positions are skipped, so the
  // walk never needs position 0: trips at 4, 5 and 6 put 3 and 2 in the low hand.
  for (int at = 6; at >= 1 && std::popcount(low_) < 2; --at) {
    if ((high_ & SevenCards::Bit(at)) == 0) low_ |= SevenCards::Bit(at);
  }
  FillHigh();
}

void HouseWaySetter::ThreePairs() {
  // FoxwoodsStraight can come here after recording its own heading; clearing leaves "Three pair"
  // as the sole heading. Sentences stay.
  texts_.headings.clear();
  Heading("Three pair");
  Sentence("Always play the highest pair in the Low Hand.");
  low_ = cards_.ExactPairs().back().cards;
  FillHigh();
}

void HouseWaySetter::BelowTwoPair(PokerHandType category) {
  if (category == PokerHandType::Highcard) {
    Heading("No Pair");
    Sentence(
        "The second and the third high card will be placed in the Low Hand; the highest and all remaining "
        "cards will be played in the High Hand.");
    low_ = static_cast<Mask>(SevenCards::Bit(5) | SevenCards::Bit(4));
    FillHigh();
    return;
  }
  Heading("One Pair");
  Sentence(
      "Use the highest two single cards in the Low Hand; place the pair and all remaining cards in the High "
      "Hand.");
  const Mask pair = cards_.ExactPairs().front().cards;
  // The two highest singles by position: the fourth and fifth of the five.
  int singles = 0;
  // With the pair at positions 2 and 3 the singles are 0, 1, 4, 5 and 6, so 5 and 6 go low.
  for (int at = 0; at < 7; ++at) {
    if ((pair & SevenCards::Bit(at)) != 0) continue;
    if (++singles > 3) low_ |= SevenCards::Bit(at);
  }
  FillHigh();
}

void HouseWaySetter::FiveAces() {
  Heading("Five Aces");
  const Mask aces = cards_.OfRank(14);
  if (book_.fiveAcesLow) {
    Sentence("Always play a pair of Aces in the Low hand.");
    low_ = FirstTwo(aces);
    FillHigh();
    return;
  }
  Sentence("Split unless pair of Kings can be played in front.");
  // Five aces leave two other cards, so two kings are both of them and FillLow plays them as the
  // low hand.
  if (cards_.Count(13) >= 2) {
    high_ = aces;
    FillLow();
  } else {
    low_ = FirstTwo(aces);
    FillHigh();
  }
}

// Returns false with nothing recorded when an exact pair exists, so FullHouse can go on. Otherwise
// the hand is two trips and a single: K K K 9 9 9 4 plays K K low and K 9 9 9 4 high.
bool HouseWaySetter::TwoThreesOfAKind() {
  if (!cards_.ExactPairs().empty()) return false;
  Heading("Two Three-of-a-kinds");
  Sentence("Play the lowest 3 of a kind as the high hand and split the higher 3 of a kind");
  const int rank = cards_.TopRankHeld(3);
  low_ = FirstTwo(cards_.OfRank(rank));
  FillHigh();
  return true;
}

void HouseWaySetter::TwoPairCategory() {
  if (!book_.twoPairHeading.empty()) Heading(book_.twoPairHeading);
  const auto pairs = cards_.ExactPairs();
  TwoPair(book_.twoPair, pairs[1].cards, pairs[0].cards);
}

void HouseWaySetter::TwoPair(const TwoPairRule& rule, Mask higher, Mask lower) {
  if (!rule.heading.empty()) Heading(rule.heading);
  const int higherRank = cards_.Rank(std::countr_zero(higher));
  const int lowerRank = cards_.Rank(std::countr_zero(lower));
  const uint8_t higherClass = ClassBit(rule.classes.Of(higherRank));
  const uint8_t lowerClass = ClassBit(rule.classes.Of(lowerRank));
  const Mask singles = static_cast<Mask>(kAll & ~(higher | lower));
  const TwoPairRow* taken = nullptr;
  // Rows are tried in book order and the first that passes every filter is taken, so a narrow row
  // must stand before a broad one that also matches.
  for (const TwoPairRow& row : rule.rows) {
    if ((row.higher & higherClass) == 0 || (row.lower & lowerClass) == 0) continue;
    if (higherRank < row.higherMin || higherRank > row.higherMax) continue;
    if (lowerRank < row.lowerMin || lowerRank > row.lowerMax) continue;
    if (row.needsSingleAce && !cards_.Has(14, singles)) continue;
    taken = &row;
    break;
  }
  if (taken != nullptr) {
    Sentence(taken->text);
    // The row's text is recorded even when this condition fails and the pairs are split after all.
    if (KeepsPairs(taken->keep, singles)) {
      high_ = static_cast<Mask>(higher | lower);
      low_ = KeptLow(taken->front, singles);
      FillHigh();
      return;
    }
  }
  // WhenNothingRecorded looks at all sentences so far, including those a caller recorded before
  // handing over.
  const bool splitText = rule.splitWhen == SplitText::Always ||
                         (rule.splitWhen == SplitText::WhenNoRow && taken == nullptr) ||
                         (rule.splitWhen == SplitText::WhenNothingRecorded && texts_.sentences.empty());
  if (splitText) Sentence(rule.splitText);
  low_ = lower;
  high_ = higher;
  FillHigh();
}

bool HouseWaySetter::KeepsPairs(KeepPairs keep, Mask singles) const {
  const bool ace = cards_.Has(14, singles);
  const bool king = cards_.Has(13, singles);
  switch (keep) {
    case KeepPairs::Never: return false;
    case KeepPairs::Always: return true;
    case KeepPairs::Ace: return ace;
    case KeepPairs::AceOrKing: return ace || king;
    case KeepPairs::AceAndFace: return ace && cards_.HasIn(11, 13, singles);
    // The face must be a jack or queen here, so a king cannot serve as its own face: A K 5 passes
    // AceAndFace but fails this.
    case KeepPairs::KingOrAceAndFace: return (ace || king) && cards_.HasIn(11, 12, singles);
  }
  return false;
}

// The front must suit the row's keep condition: AceAndFace with no ace among the singles yields
// one card, and FillHigh would put the rest in the high hand.
Mask HouseWaySetter::KeptLow(KeptFront front, Mask singles) const {
  const Mask ace = cards_.First(14, singles);
  switch (front) {
    case KeptFront::TwoHighest: return cards_.TwoHighest(singles);
    case KeptFront::AceAndLowest:
      return static_cast<Mask>(ace | SevenCards::LowestBit(static_cast<Mask>(singles & ~ace)));
    case KeptFront::AceOrKingAndLowest: {
      const Mask top = ace != 0 ? ace : cards_.First(13, singles);
      return static_cast<Mask>(top | SevenCards::LowestBit(static_cast<Mask>(singles & ~top)));
    }
    case KeptFront::AceAndFace: {
      Mask face = 0;
      // Stops at the lowest-placed face, so singles A K Q send A Q low and leave the king for the
      // high hand.
      for (int at = 0; at < 7 && face == 0; ++at) {
        if ((singles & SevenCards::Bit(at)) != 0 && cards_.Rank(at) >= 11 && cards_.Rank(at) <= 13) {
          face = SevenCards::Bit(at);
        }
      }
      return static_cast<Mask>(ace | face);
    }
  }
  return 0;
}

void HouseWaySetter::FourOfAKind() {
  const int rank = cards_.TopRankHeld(4);
  const Mask four = cards_.OfRank(rank);
  const Mask others = static_cast<Mask>(kAll & ~four);
  // The first row that takes the hand decides; its test only picks between the yes and no plays
  // and never passes on to a later row.
  for (const QuadRow& row : book_.quads) {
    if (!QuadRowTakes(row, rank, others)) continue;
    Heading(row.heading.empty() ? book_.quadHeading : row.heading);
    Sentence(row.text);
    PlayQuad(QuadTestHolds(row, others) ? row.yes : row.no, four, others);
    return;
  }
  Heading(book_.quadHeading);
  PlayQuad(QuadPlay::SplitFour, four, others);
}

bool HouseWaySetter::QuadRowTakes(const QuadRow& row, int rank, Mask others) const {
  if (rank < row.lowest || rank > row.highest) return false;
  // The three others are trips when all share the rank of the lowest one. The book's flag decides
  // whether such trips count as Paired or Unpaired.
  const bool trips = cards_.Count(cards_.Rank(std::countr_zero(others)), others) == 3;
  const bool exactPair = cards_.FirstPair(others, false) != 0;
  const bool paired = exactPair || (trips && book_.othersTripsArePair);
  switch (row.shape) {
    case OthersShape::Any: return true;
    case OthersShape::Trips: return trips;
    case OthersShape::ExactPair: return exactPair;
    case OthersShape::Paired: return paired;
    case OthersShape::Unpaired: return !paired;
  }
  return false;
}

bool HouseWaySetter::QuadTestHolds(const QuadRow& row, Mask others) const {
  switch (row.test) {
    case QuadTest::Yes: return true;
    case QuadTest::OthersPairAtLeast: {
      const Mask pair = cards_.FirstPair(others, book_.othersTripsArePair);
      return pair != 0 && cards_.Rank(std::countr_zero(pair)) >= row.rank;
    }
    case QuadTest::OthersTopAtLeast: return cards_.TopRank(others) >= row.rank;
    case QuadTest::OthersRankIs: return cards_.Count(row.rank, others) == 3;
    case QuadTest::OthersHoldTwo: return cards_.Count(row.rank, others) >= 2;
    case QuadTest::AceAndFace: return cards_.Has(14, others) && cards_.HasIn(11, 13, others);
  }
  return false;
}

void HouseWaySetter::PlayQuad(QuadPlay play, Mask four, Mask others) {
  switch (play) {
    case QuadPlay::TwoHighestOthers: low_ = cards_.TwoHighestMade(others); break;
    case QuadPlay::TwoHighestSingles: low_ = cards_.TwoHighest(others); break;
    case QuadPlay::OthersPair:
      low_ = cards_.FirstPair(others, book_.othersTripsArePair);
      if (low_ == 0) low_ = FirstTwo(four);
      break;
    case QuadPlay::LastTwoOthers: low_ = static_cast<Mask>(others & ~SevenCards::LowestBit(others)); break;
    case QuadPlay::SplitFour: low_ = FirstTwo(four); break;
    case QuadPlay::SplitUnlessPair:
      low_ = cards_.FirstPair(others, book_.othersTripsArePair);
      if (low_ == 0) low_ = FirstTwo(four);
      break;
    // The quad is treated as two pairs of one rank, so 9 9 9 9 meets the two-pair rows with 9 as
    // both higher and lower rank. TwoPair fills the high hand itself, hence the return.
    case QuadPlay::TwoPairRule: {
      const Mask higher = FirstTwo(four);
      TwoPair(book_.twoPair, higher, static_cast<Mask>(four & ~higher));
      return;
    }
  }
  FillHigh();
}

void HouseWaySetter::FullHouse() {
  const FullHouseRule& rule = book_.fullHouse;
  if (rule.headingFirst) Heading("Full House");
  if (TwoThreesOfAKind()) return;
  if (!rule.headingFirst) Heading("Full House");
  Sentence(rule.firstText);
  const auto pairs = cards_.ExactPairs();
  // Trips with two pairs use all seven cards, so one pair goes low and the other joins the trips.
  if (pairs.size() >= 2) {
    Sentence(rule.twoPairText);
    low_ = rule.lowerPairLow ? pairs.front().cards : pairs.back().cards;
    FillHigh();
    return;
  }
  const int rank = cards_.TopRankHeld(3);
  const Mask pair = pairs.front().cards;
  const Mask others = static_cast<Mask>(kAll & ~(pair | cards_.OfRank(rank)));
  const bool ace = cards_.Has(14, others), king = cards_.Has(13, others);
  // A pair of twos may stay with the trips: 9 9 9 2 2 A K plays A K low and the full house high
  // under either setting tested here.
  const bool kept = pairs.front().rank == 2 && ((rule.deuces == DeucesKept::AceAndKing && ace && king) ||
                                                (rule.deuces == DeucesKept::AceOrKing && (ace || king)));
  if (kept) {
    Sentence(rule.keptText.empty() ? rule.onePairText : rule.keptText);
    low_ = others;
    FillHigh();
    return;
  }
  Sentence(rule.onePairText);
  low_ = pair;
  FillHigh();
}

}  // namespace baize
