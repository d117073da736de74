// HouseWaySetter: the one engine behind every house way. It sets seven played cards into a
// low and a high hand by the shared rules and a casino's HouseWayBook, and records the rule
// headings and sentences it followed.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "games/pai_gow/house_way_book.h"
#include "games/pai_gow/seven_cards.h"
#include "shell/poker_hand_type.h"

namespace baize {

struct RuleTexts {
  std::vector<std::string> headings;
  std::vector<std::string> sentences;
};

class HouseWaySetter {
 public:
  using Mask = SevenCards::Mask;

  HouseWaySetter(PaiGowAiType type, const SevenCards& cards, RuleTexts& texts);
  // Sets both hands for the category of the seven.
  void Set(PokerHandType category);
  Mask Low() const { return low_; }
  Mask High() const { return high_; }

 private:
  static constexpr Mask kAll = SevenCards::kAll;
  Mask Unused() const { return static_cast<Mask>(kAll & ~(low_ | high_)); }
  void FillLow() { low_ |= Unused(); }
  void FillHigh() { high_ |= Unused(); }
  void Heading(std::string_view text) { texts_.headings.emplace_back(text); }
  void Sentence(std::string_view text) {
    if (!text.empty()) texts_.sentences.emplace_back(text);
  }

  // Shared rules.
  void ThreeOfAKind();
  void ThreePairs();
  void BelowTwoPair(PokerHandType category);
  void FiveAces();
  bool TwoThreesOfAKind();
  // The book's rules.
  void TwoPairCategory();
  void TwoPair(const TwoPairRule& rule, Mask higher, Mask lower);
  bool KeepsPairs(KeepPairs keep, Mask singles) const;
  Mask KeptLow(KeptFront front, Mask singles) const;
  void FourOfAKind();
  bool QuadRowTakes(const QuadRow& row, int rank, Mask others) const;
  bool QuadTestHolds(const QuadRow& row, Mask others) const;
  void PlayQuad(QuadPlay play, Mask four, Mask others);
  void FullHouse();
  // Straights and flushes (house_way_straights.cpp).
  void StraightOrFlush(PokerHandType category);
  void StandardPlacement(PokerHandType category);
  void ChooseAlternative(Mask made, int leastFrontRank, bool aceRequired);
  std::vector<Mask> Alternatives(Mask made) const;
  void TwoHighestPairs(Mask& higher, Mask& lower) const;
  void CanterburyStraight(PokerHandType category);
  void FoxwoodsStraight(PokerHandType category, bool britishColumbia);
  void GreatBritainStraight(PokerHandType category);
  void SantaAnaStraight(PokerHandType category);
  void HarborlightStraight(PokerHandType category);
  void FourQueensStraight(PokerHandType category);
  void FourQueensPairLow(PokerHandType category, std::string_view sentence);
  void GoldenNuggetStraight(PokerHandType category);
  bool GoldenNuggetPlaysTwoPair();
  void MgmGrandStraight(PokerHandType category);
  void FlamingoStraight(PokerHandType category);
  bool FlamingoPlaysTwoPair(bool withAceSingleton);
  bool OutsidePair(Mask made);

  PaiGowAiType type_;
  const HouseWayBook& book_;
  const SevenCards& cards_;
  RuleTexts& texts_;
  Mask low_ = 0;
  Mask high_ = 0;
};

// The name of a straight or flush category in the rule sentences.
std::string_view MadeHandName(PokerHandType category);

}  // namespace baize
