// The straight and flush rules of the house ways: the standard placement of a made hand, the
// search for another straight or flush that frees a better low hand, and each casino's rule.
#include <algorithm>
#include <array>
#include <bit>
#include <string>

#include "cards/card_utils.h"
#include "games/pai_gow/house_way_setter.h"

namespace baize {

namespace {

using Mask = SevenCards::Mask;

// Comparing strengths with < against this drops each five that ranks below a straight; whatever
// ranks above one passes.
constexpr cards::HandStrength kLowestStraight = cards::LowestStrengthOf(CardHandRank::STRAIGHT_RANK);

// The five-card subsets in the order the alternatives are listed: ties keep the earlier.
constexpr std::array<Mask, 21> kSubsets = [] {
  constexpr std::array<std::array<int, 5>, 21> positions = {{
      {0, 1, 2, 3, 4}, {0, 1, 2, 3, 5}, {0, 1, 2, 4, 5}, {0, 1, 3, 4, 5}, {0, 2, 3, 4, 5}, {1, 2, 3, 4, 5},
      {0, 1, 2, 5, 6}, {0, 1, 3, 5, 6}, {0, 1, 4, 5, 6}, {0, 2, 3, 5, 6}, {0, 2, 4, 5, 6}, {0, 3, 4, 5, 6},
      {1, 3, 4, 5, 6}, {1, 2, 4, 5, 6}, {1, 2, 3, 5, 6}, {2, 3, 4, 5, 6}, {1, 2, 3, 4, 6}, {0, 2, 3, 4, 6},
      {0, 1, 3, 4, 6}, {0, 1, 2, 4, 6}, {0, 1, 2, 3, 6},
  }};
  // Turns position lists into masks at compile time: {0, 1, 2, 3, 4} becomes 0b0011111. Choosing
  // five of seven gives 21 lists.
  std::array<Mask, 21> masks = {};
  for (size_t i = 0; i < positions.size(); ++i) {
    for (const int at : positions[i]) masks[i] = static_cast<Mask>(masks[i] | SevenCards::Bit(at));
  }
  return masks;
}();

// For a five-card mask this is the two-card front that goes with it.
Mask Rest(Mask cards) { return static_cast<Mask>(SevenCards::kAll & ~cards); }

}  // namespace

std::string_view MadeHandName(PokerHandType category) {
  switch (category) {
    case PokerHandType::RoyalFlush: return "Royal Flush";
    case PokerHandType::StraightFlush: return "Straight Flush";
    case PokerHandType::Flush: return "Flush";
    default: return "Straight";
  }
}

// There is no default: a rule without a case sets neither hand, so a new StraightRule needs its
// own case here.
void HouseWaySetter::StraightOrFlush(PokerHandType category) {
  switch (book_.straight) {
    case StraightRule::Canterbury: return CanterburyStraight(category);
    case StraightRule::Foxwoods: return FoxwoodsStraight(category, false);
    case StraightRule::BritishColumbia: return FoxwoodsStraight(category, true);
    case StraightRule::GreatBritain: return GreatBritainStraight(category);
    case StraightRule::SantaAna: return SantaAnaStraight(category);
    case StraightRule::HarborlightPlaza: return HarborlightStraight(category);
    case StraightRule::FourQueens: return FourQueensStraight(category);
    case StraightRule::GoldenNugget: return GoldenNuggetStraight(category);
    case StraightRule::MgmGrand: return MgmGrandStraight(category);
    case StraightRule::FlamingoTallwick: return FlamingoStraight(category);
  }
}

// Keeps the straight or flush high and gives the low hand the best front it can spare. It starts
// from the whole suit or run rather than from BestFive, since a sixth or seventh made card is what
// can move down. The casino rules use it as their fallback and must reach it with both hands still
// empty, because the fills only add cards.
void HouseWaySetter::StandardPlacement(PokerHandType category) {
  const std::string name(MadeHandName(category));
  const bool run = category != PokerHandType::Flush;
  const Mask made =
      category == PokerHandType::Flush ? cards_.LargestSuit() : cards_.LongestRun(category != PokerHandType::Straight);
  // Five made cards leave none to spare, so the two outside cards become the low hand.
  if (std::popcount(made) <= 5) {
    Sentence("5 cards " + name + ":\nKeep as the high hand.");
    high_ = made;
    FillLow();
    return;
  }
  Sentence("6 or 7 cards " + name + ":\nUse the highest card in the low hand while maintaining " + name +
           " in high hand");
  // The made cards ascending by rank, the ace low in a run that holds a two.
  const bool aceLow = run && cards_.Has(14, made) && cards_.Has(2, made);
  std::array<int, 7> order = {};
  size_t count = 0;
  for (int at = 0; at < 7; ++at) {
    if ((made & SevenCards::Bit(at)) != 0) order[count++] = at;
  }
  const auto rankOf = [&](int at) { return aceLow && cards_.Rank(at) == 14 ? 1 : cards_.Rank(at); };
  // An insertion sort: equal ranks keep their places.
  for (size_t i = 1; i < count; ++i) {
    for (size_t j = i; j > 0 && rankOf(order[j]) < rankOf(order[j - 1]); --j) std::swap(order[j], order[j - 1]);
  }
  const Mask lowest = SevenCards::Bit(order[0]), highest = SevenCards::Bit(order[count - 1]);
  const Mask other = Rest(made);
  // Two fronts are weighed. Six made cards give up one end to join the outside card: with 4 to 9
  // and a second 4 outside, a is 4 4 and b is 9 4, so a wins. Seven give up two, the lowest and
  // highest or the two highest: 4 to 10 offers 10 4 against 10 9, so b wins.
  const Mask a = count == 6 ? static_cast<Mask>(other | lowest) : static_cast<Mask>(lowest | highest);
  const Mask b =
      count == 6 ? static_cast<Mask>(other | highest) : static_cast<Mask>(SevenCards::Bit(order[count - 2]) | highest);
  switch (cards::CompareStrengths(cards_.Strength(a), cards_.Strength(b))) {
    case CardHandCompareResult::Win: low_ = a; break;
    case CardHandCompareResult::Lose: low_ = b; break;
    case CardHandCompareResult::Draw: low_ = cards_.Strength(Rest(a)) > cards_.Strength(Rest(b)) ? b : a; break;
  }
  FillHigh();
}

// Lists each five of the seven that ranks as a straight or better, except made itself, in kSubsets
// order. made must hold no more than five cards, as idsOf writes into five slots.
std::vector<Mask> HouseWaySetter::Alternatives(Mask made) const {
  const auto idsOf = [&](Mask cards) {
    std::array<int, 5> ids = {};
    size_t count = 0;
    for (int at = 0; at < 7; ++at) {
      if ((cards & SevenCards::Bit(at)) != 0) ids[count++] = cards_.Id(at);
    }
    std::sort(ids.begin(), ids.end());
    return ids;
  };
  std::vector<Mask> found;
  bool madeRemoved = false;
  const auto madeIds = idsOf(made);
  for (const Mask subset : kSubsets) {
    if (cards_.Strength(subset) < kLowestStraight) continue;
    // Matching goes by sorted card ids rather than by mask, and just the first match is dropped.
    if (!madeRemoved && idsOf(subset) == madeIds) {
      madeRemoved = true;
      continue;
    }
    found.push_back(subset);
  }
  return found;
}

// Looks for another straight or better that frees a stronger front than made does. If none
// qualifies it returns with nothing recorded and both hands untouched, which callers recognise by
// low_ == 0. Otherwise it sets both hands and records one sentence.
void HouseWaySetter::ChooseAlternative(Mask made, int leastFrontRank, bool aceRequired) {
  std::vector<Mask> candidates = Alternatives(made);
  std::erase_if(candidates, [&](Mask five) {
    const Mask rest = Rest(five);
    // A paired front qualifies at any rank, before the rank tests. With leastFrontRank 11 and
    // aceRequired set, A J and 3 3 stay while A 9 and K Q go; without aceRequired, J 4 is enough.
    if (cards_.FirstPair(rest, true) != 0) return false;
    if (!aceRequired) return cards_.TopRank(rest) < leastFrontRank;
    const Mask ace = cards_.First(14, rest);
    return ace == 0 || cards_.TopRank(static_cast<Mask>(rest & ~ace)) < leastFrontRank;
  });
  if (candidates.empty()) return;
  // made joins after the filter, so it competes whatever its own front is. Being last, it loses a
  // full tie to an earlier five.
  candidates.push_back(made);
  Mask chosen = candidates.front();
  for (size_t i = 1; i < candidates.size(); ++i) {
    const Mask five = candidates[i];
    const CardHandCompareResult fronts =
        cards::CompareStrengths(cards_.Strength(Rest(five)), cards_.Strength(Rest(chosen)));
    // The stronger front wins, and the strength of the five counts only when the fronts are equal.
    if (fronts == CardHandCompareResult::Win ||
        (fronts == CardHandCompareResult::Draw && cards_.Strength(five) > cards_.Strength(chosen))) {
      chosen = five;
    }
  }
  high_ = chosen;
  FillLow();
  // Keeping made still sets low_, so callers do not mistake this for a search that found nothing.
  if (chosen == made) {
    Sentence("Keep as the high hand");
    return;
  }
  const std::string rank = CardUtils::GetCardNameFromRank(leastFrontRank);
  Sentence(aceRequired
               ? "Play Straight or Flush over Straight Flush to improve front hand to an Ace and " + rank + " or pair"
               : "Play Straight or Flush over Straight Flush to improve front hand to " + rank + " or better");
}

// Needs at least two exact pairs; with fewer, size() - 2 wraps around and the index is out of
// range. Of K K 9 9 4 4 it takes the kings and nines, and TwoPair then counts the fours among the
// singles.
void HouseWaySetter::TwoHighestPairs(Mask& higher, Mask& lower) const {
  const auto pairs = cards_.ExactPairs();
  higher = pairs[pairs.size() - 1].cards;
  lower = pairs[pairs.size() - 2].cards;
}

// made must be a five-card hand, so that two cards lie outside it. This catches trips, which are
// no exact pair: 5 6 7 8 9 9 9 leaves 9 9 outside the straight.
bool HouseWaySetter::OutsidePair(Mask made) {
  const Mask outside = Rest(made);
  return cards_.Count(cards_.Rank(std::countr_zero(outside)), outside) == 2;
}

void HouseWaySetter::CanterburyStraight(PokerHandType category) {
  const bool twoPairs = cards_.ExactPairs().size() >= 2;
  if (category == PokerHandType::Straight) {
    Heading("Straight");
    Sentence(
        "Six and seven card straights always play the highest two cards possible for the Low Hand while still "
        "playing a straight in the High Hand. ");
    if (twoPairs) Sentence("Exception: If two pair are with the straight, apply two pair rule");
  } else if (category == PokerHandType::Flush) {
    Heading("Flush");
    if (twoPairs) Sentence("Exception: If two pair are with the flush, the two pair rule will apply.");
  } else {
    Heading("Straight Flush");
    if (twoPairs) {
      Sentence("If two pair are with the straight/flush, apply two pair rule.");
      Heading("Two Pair");
    }
  }
  // Two pairs come before the made hand in every category: 5 5 6 6 7 8 9 is played as sixes and
  // fives under the book's rows, not as a straight.
  if (!twoPairs) return StandardPlacement(category);
  Mask higher = 0, lower = 0;
  TwoHighestPairs(higher, lower);
  TwoPair(book_.twoPair, higher, lower);
}

void HouseWaySetter::FoxwoodsStraight(PokerHandType category, bool britishColumbia) {
  Heading(MadeHandName(category));
  const auto pairs = cards_.ExactPairs();
  if (pairs.size() == 2) {
    // This sentence is recorded before TwoPair runs, so a split text set to WhenNothingRecorded is
    // left out.
    Sentence(britishColumbia ? "With Two Pairs: Use Two Pairs rule."
                             : "With Two Pair: Play according to two-pair strategy.");
    Heading("Two Pair:");
    return TwoPair(book_.twoPair, pairs[1].cards, pairs[0].cards);
  }
  if (pairs.size() == 3) {
    if (britishColumbia) Sentence("With Three Pairs: Use Three Pairs rule.");
    return ThreePairs();
  }
  const Mask made = cards_.BestFive();
  const bool acePlays = !Alternatives(made).empty() && pairs.size() == 1 && pairs[0].rank > 10 && cards_.Count(14) == 1;
  if (!acePlays) return StandardPlacement(category);
  // At 14 an unpaired front needs an ace. For 9 10 J Q K K A in mixed suits, made is 10 to A and
  // leaves K 9, while the straight 9 to K leaves A K and wins.
  ChooseAlternative(made, 14, false);
  std::string_view sentence =
      "With an Ace and a pair of Kings, Queens, Jacks or 10s, play the Ace in front and pair in back if front hand "
      "can be improved.";
  if (low_ == 0) {
    StandardPlacement(category);
    sentence = britishColumbia ? "Play pair in low hand if a Straight, Flush or Straight Flush can bepreserved in "
                                 "high hand. If not, play the same as No Pair."
                               : "With One Pair: Place highest possible two cards (pair or no pair) in front that "
                                 "will leave any complete hand in back.";
  }
  // Drops what ChooseAlternative or StandardPlacement recorded, so a single sentence covers the
  // result. The heading stays.
  texts_.sentences.clear();
  Sentence(sentence);
}

void HouseWaySetter::GreatBritainStraight(PokerHandType category) {
  Heading(MadeHandName(category));
  const auto pairs = cards_.ExactPairs();
  if (pairs.size() >= 2) {
    Sentence("With Two Pairs: Use Two Pairs rule.");
    Heading("Two Pair:");
    Mask higher = 0, lower = 0;
    TwoHighestPairs(higher, lower);
    return TwoPair(book_.twoPair, higher, lower);
  }
  const Mask made = cards_.BestFive();
  // The search is worth making only if another five ranks as a straight or better, and there is an
  // exact pair or trips with two cards outside made.
  if (Alternatives(made).empty() || (pairs.empty() && !OutsidePair(made))) return StandardPlacement(category);
  // A least front rank above the ace: only a pair freed for the low hand takes part.
  ChooseAlternative(made, CardRankNumber::Joker, false);
  texts_.sentences.clear();
  Sentence(pairs.size() == 1
               ? "With two pair: Play pair in the front only if a Straight, Flush or Straight Flush can be played in "
                 "the back"
               : "With Three of a Kind: Play pair front");
  // Runs after the clearing above, so the sentence of StandardPlacement is kept and follows the
  // one just recorded.
  if (low_ == 0) StandardPlacement(category);
}

void HouseWaySetter::SantaAnaStraight(PokerHandType category) {
  const std::string name(MadeHandName(category));
  Heading(name);
  Sentence("Always play the " + name + ", unless there are two pair, if so apply the two pair rule");
  if (cards_.ExactPairs().size() < 2) return StandardPlacement(category);
  Heading("Two Pair:");
  Mask higher = 0, lower = 0;
  TwoHighestPairs(higher, lower);
  // The sentence recorded at the top counts here too, so a WhenNothingRecorded split text does not
  // appear.
  TwoPair(book_.twoPair, higher, lower);
}

void HouseWaySetter::HarborlightStraight(PokerHandType category) {
  Heading(MadeHandName(category));
  if (cards_.ExactPairs().size() >= 2) {
    Sentence("With two pair: Use two pair rule.");
    Heading("Two Pair:");
    Mask higher = 0, lower = 0;
    TwoHighestPairs(higher, lower);
    return TwoPair(book_.twoPair, higher, lower);
  }
  const Mask made = cards_.BestFive();
  if (!OutsidePair(made)) return StandardPlacement(category);
  Sentence("With three of a kind: Play pair in front.");
  // The outside pair is exactly Rest(made), so FillHigh then puts the five cards of made in the
  // high hand.
  low_ = Rest(made);
  FillHigh();
}

void HouseWaySetter::FourQueensStraight(PokerHandType category) {
  const auto pairs = cards_.ExactPairs();
  // Only a flush with two pairs uses these rows; the other two-pair cases below use this book's
  // own.
  const TwoPairRule& canterburyRule = HouseWayBookOf(PaiGowAiType::Canterbury).twoPair;
  Mask higher = 0, lower = 0;
  // Both masks stay 0 with fewer than two pairs, so each use below sits behind a check of the pair
  // count.
  if (pairs.size() >= 2) TwoHighestPairs(higher, lower);
  const Mask made = cards_.BestFive();
  switch (category) {
    case PokerHandType::RoyalFlush:
      Heading("Royal Flush");
      if (pairs.size() >= 2) {
        Sentence("Royal flush with 2 pair - play the 2 pair rule.");
        return TwoPair(book_.twoPair, higher, lower);
      }
      ChooseAlternative(made, 13, false);
      if (low_ != 0) {
        return Sentence(
            "Split the royal flush if an ace, king or a pair can be played in the low hand while "
            "retaining a straight or flush in the high hand.");
      }
      Sentence("Keep as the high hand.");
      return StandardPlacement(category);
    case PokerHandType::StraightFlush:
      Heading("Straight Flush");
      if (pairs.size() >= 2) {
        const int higherRank = pairs.back().rank, lowerRank = pairs[pairs.size() - 2].rank;
        // K K J J and A A 3 3 are split with the lower pair in front; K K 9 9 is not and goes on
        // to the ace test.
        if (higherRank == 14 || lowerRank >= 10) {
          Sentence("Split 2 pair 10's and higher, or a pair of aces and any other pair.");
          low_ = lower;
          return FillHigh();
        }
        const Mask singles = Rest(static_cast<Mask>(higher | lower));
        if (cards_.Has(14, singles)) {
          Sentence("Any other two pair with ace - play the 2 pair as high and the ace in the low hand.");
          const Mask ace = cards_.First(14, singles);
          const Mask others = static_cast<Mask>(singles & ~ace);
          // 31 minus the leading zeros is the index of the highest set bit: others 0b0010100 has
          // 27 leading zeros in 32 bits, which gives position 4. The remaining single joins the
          // two pairs through FillHigh.
          low_ = static_cast<Mask>(ace | SevenCards::Bit(31 - std::countl_zero(static_cast<unsigned>(others))));
          return FillHigh();
        }
      }
      // Two pairs that met neither condition above also arrive here and are handled like a
      // straight flush without them.
      ChooseAlternative(made, 11, false);
      if (low_ != 0) return;
      Sentence("Keep as the high hand.");
      return StandardPlacement(category);
    case PokerHandType::Flush:
      Heading("Flush");
      if (pairs.size() == 1) {
        return FourQueensPairLow(category, "5 or 6 card flush with a pair - use the pair as the low hand.");
      }
      if (pairs.size() == 2) {
        Sentence("Flush with 2 pair - play the 2 pair rule.");
        return TwoPair(canterburyRule, higher, lower);
      }
      return StandardPlacement(category);
    default:
      Heading("Straight");
      if (pairs.size() == 1) {
        return FourQueensPairLow(category, "5 or 6 card straight with a pair - use the pair as the low hand.");
      }
      if (pairs.size() == 2) {
        Sentence("Straight with 2 pair - play the 2 pair rule.");
        return TwoPair(book_.twoPair, higher, lower);
      }
      return StandardPlacement(category);
  }
}

void HouseWaySetter::FourQueensPairLow(PokerHandType category, std::string_view sentence) {
  // The pair goes low only when the five left still make a straight or a flush.
  const Mask pair = cards_.ExactPairs().front().cards;
  // In mixed suits, 4 5 6 7 8 K K keeps its straight and plays the kings low, while 5 6 7 8 9 9 K
  // would be left with 5 6 7 8 K and takes the standard placement.
  if (cards_.Strength(Rest(pair)) < kLowestStraight) return StandardPlacement(category);
  Sentence(sentence);
  low_ = pair;
  FillHigh();
}

// Decides whether the two-pair rule applies and records the reason in the same step, so a second
// call would record it again.
bool HouseWaySetter::GoldenNuggetPlaysTwoPair() {
  const auto pairs = cards_.ExactPairs();
  if (pairs.size() < 2) return false;
  const int aces = cards_.Count(14);
  if (aces == 1) {
    Sentence("Play as two pair if: Any two pair and an Ace singleton");
  } else if (aces >= 2) {
    Sentence("Play as two pair if: Pair of Aces and any other pair.");
  } else if (pairs.back().rank >= 11 && pairs[pairs.size() - 2].rank >= 6) {
    // Without an ace, Q Q 7 7 qualifies, but Q Q 5 5 and 10 10 9 9 do not.
    Sentence("Play as two pair if: Pair of Jacks and pair of 6's or higher.");
  } else {
    return false;
  }
  return true;
}

void HouseWaySetter::GoldenNuggetStraight(PokerHandType category) {
  Heading(MadeHandName(category));
  if (GoldenNuggetPlaysTwoPair()) {
    Mask higher = 0, lower = 0;
    TwoHighestPairs(higher, lower);
    return TwoPair(book_.twoPair, higher, lower);
  }
  // Only straight flushes and royal flushes go on to the search, since they can step down to a
  // plain straight or flush in return for a better front.
  if (category == PokerHandType::Straight || category == PokerHandType::Flush) return StandardPlacement(category);
  ChooseAlternative(cards_.BestFive(), 11, false);
  if (low_ == 0) return StandardPlacement(category);
  if (category == PokerHandType::RoyalFlush) {
    Sentence("Play Straight or Flush over Straight Flush to improve front hand to King or better");
  }
}

void HouseWaySetter::MgmGrandStraight(PokerHandType category) {
  const std::string name(MadeHandName(category));
  Heading(name);
  const auto pairs = cards_.ExactPairs();
  const Mask made = cards_.BestFive();
  if (pairs.size() >= 2) {
    Mask higher = 0, lower = 0;
    TwoHighestPairs(higher, lower);
    // Testing the higher pair is enough, as the lower cannot exceed it. 2 3 4 5 5 6 6 has no ace
    // among its singles, so the straight stays high and 6 5 goes low.
    if (pairs.back().rank <= 6) {
      Sentence(
          "With two low pair:  play straight or flush unless you can play two low pair in the high hand with "
          "at least an Ace in the low hand.");
      if (!cards_.Has(14, Rest(static_cast<Mask>(higher | lower)))) {
        high_ = made;
        return FillLow();
      }
    } else {
      Sentence("With two pair: Use two pair rule.");
    }
    Heading("Two Pair:");
    return TwoPair(book_.twoPair, higher, lower);
  }
  if (OutsidePair(made)) {
    Sentence("With three of a kind: Play pair in front.");
    low_ = Rest(made);
    return FillHigh();
  }
  if (pairs.size() != 1) return StandardPlacement(category);
  const SevenCards::Pair pair = pairs.front();
  // A pair the joker makes is no pair of the high hand's: played in a row of its own, the joker
  // completes nothing there and scores as an ace.
  const bool realPair = (pair.cards & cards_.Joker()) == 0;
  if (realPair && cards_.Count(14) >= 1 && pair.rank >= 10 && pair.rank <= 13) {
    Sentence(
        "With Ace or Joker and pair of 10's, Jacks, Queens or Kings: play Ace or Joker in front hand and pair "
        "in high hand, unless a straight or flush can be maintained with an Ace in the low hand.");
    ChooseAlternative(made, 14, false);
    // Past this point no straight or better leaves an ace or a pair in front, so the made hand is
    // given up. A flush of A Q 8 6 3 beside another Q and a 5 plays Q Q 6 5 3 high and A 8 low.
    if (low_ != 0) return;
    high_ = pair.cards;
    const Mask ace = cards_.First(14, SevenCards::kAll);
    // In the low hand a joker is an ace: beside the ace it would make a pair of aces over the
    // high hand's pair, so the highest other card goes with the ace.
    const Mask joker = cards_.Joker() != 0 && cards_.Rank(6) != 14 ? cards_.Joker() : 0;
    low_ = static_cast<Mask>(ace | cards_.Highest(Rest(static_cast<Mask>(pair.cards | ace | joker))));
    return FillHigh();
  }
  // A least front rank no card reaches: only a pair freed for the low hand takes part.
  ChooseAlternative(made, 24, false);
  if (low_ == 0) return StandardPlacement(category);
  Sentence("With one pair: Play pair in front hand if a " + name + " can be preserved in high hand.");
}

bool HouseWaySetter::FlamingoPlaysTwoPair(bool withAceSingleton) {
  const auto pairs = cards_.ExactPairs();
  if (pairs.size() < 2) return false;
  const int aces = cards_.Count(14);
  // The lower pair speaks for both at 10 and over, the higher pair for both at 9 and under. With
  // withAceSingleton set, 9 9 4 4 and an ace qualify, while K K 4 4 and an ace do not.
  if (aces >= 2) {
    Sentence("Play as two pair if: Aces and any other pair.");
  } else if (pairs[pairs.size() - 2].rank >= 10) {
    Sentence("Play as two pair if: both pairs 10's or over.");
  } else if (pairs.back().rank <= 9 && aces >= 1 && withAceSingleton) {
    Sentence("Play as two pair if: both pairs 10's or under with an ace singleton.");
  } else {
    return false;
  }
  return true;
}

void HouseWaySetter::FlamingoStraight(PokerHandType category) {
  Heading(MadeHandName(category));
  if (FlamingoPlaysTwoPair(category != PokerHandType::RoyalFlush)) {
    Mask higher = 0, lower = 0;
    TwoHighestPairs(higher, lower);
    return TwoPair(book_.twoPair, higher, lower);
  }
  if (category == PokerHandType::Straight || category == PokerHandType::Flush) return StandardPlacement(category);
  // The royal flush accepts a front with a king, an ace or a pair. The straight flush wants a
  // pair, or an ace beside a jack or better, so K Q is enough for the first but not for the
  // second.
  if (category == PokerHandType::RoyalFlush) {
    ChooseAlternative(cards_.BestFive(), 13, false);
  } else {
    ChooseAlternative(cards_.BestFive(), 11, true);
  }
  if (low_ == 0) StandardPlacement(category);
}

}  // namespace baize
