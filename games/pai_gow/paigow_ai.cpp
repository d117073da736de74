/*
 * Turns seven dealt cards into a set hand and the swaps that lead to it. Init stores the rows;
 * CalculateMove then sorts the seven, plays the joker, lets HouseWaySetter choose the low and high
 * cards, and has GenerateMove compare the dealt rows with the set ones. The results stay in
 * members that the accessors read, so Init comes first, then CalculateMove, then the reading of
 * moves and rule texts.
 */
#include "games/pai_gow/paigow_ai.h"

#include <algorithm>
#include <array>

#include "cards/card.h"
#include "cards/card_hand_ranker.h"
#include "games/pai_gow/house_way_names.h"
#include "games/pai_gow/house_way_setter.h"
#include "games/pai_gow/joker_play.h"
#include "games/pai_gow/seven_cards.h"

namespace baize {

namespace {

// Ascending by rank number, ace high; cards of one rank may change places, as the dealer's
// panel has always shown them.
void SortByRank(std::vector<int>& cards) {
  for (size_t i = 0; i < cards.size(); ++i) {
    for (size_t j = i + 1; j < cards.size(); ++j) {
      if (RankNumberOfId(cards[j]) < RankNumberOfId(cards[i])) std::swap(cards[i], cards[j]);
    }
  }
}

// The cards of a row that are not in the set hand, counted by occurrence; the joker read as its
// card.
std::vector<int> Leaving(std::span<const int> dealt, const std::vector<int>& set, int jokerPlayAs) {
  std::vector<int> row(dealt.begin(), dealt.end());
  if (const auto joker = std::ranges::find(row, kJokerCardId); joker != row.end()) {
    row.erase(joker);
    row.push_back(jokerPlayAs);
  }
  std::vector<int> leaving;
  for (int& card : row) {
    if (std::ranges::count(row, card) > std::ranges::count(set, card)) {
      leaving.push_back(card);
      // Takes this copy out of later counts: with card 12 twice in the row and once in the set
      // hand, the first leaves (2 against 1) and the second stays (1 against 1).
      card = -99;
    }
  }
  return leaving;
}

}  // namespace

void PaigowAi::Init(PaiGowAiType type, std::span<const int> list2Card, std::span<const int> list5Card) {
  aiType_ = type;
  dealt2_.assign(list2Card.begin(), list2Card.end());
  dealt5_.assign(list5Card.begin(), list5Card.end());
  list2Card_ = dealt2_;
  list5Card_ = dealt5_;
  jokerPlayAsID_ = -1;
}

void PaigowAi::CalculateMove() {
  jokerPlayAsID_ = -1;
  list7CardOrigin_ = dealt2_;
  list7CardOrigin_.insert(list7CardOrigin_.end(), dealt5_.begin(), dealt5_.end());
  list7Card_ = list7CardOrigin_;
  // Sorting comes before the joker is played, because the joker's card is appended last; the
  // setter is then told that position 6 is the joker.
  SortByRank(list7Card_);
  list7Card_ = TransformJoker(list7Card_, &jokerPlayAsID_);
  highestScored_ = false;
  processStringRule_.clear();
  processString_.clear();
  listMove_.clear();
  // Any other count ends here with no moves and no rule texts, the two rows left as they stood.
  if (list7Card_.size() != 7) return;

  const SevenCards cards(std::span<const int, 7>(list7Card_.data(), 7), jokerPlayAsID_ < 0 ? -1 : 6);
  RuleTexts texts;
  HouseWaySetter setter(aiType_, cards, texts);
  setter.Set(cards::StrengthHandType(cards.Strength(SevenCards::kAll)));
  processStringRule_ = std::move(texts.headings);
  processString_ = std::move(texts.sentences);
  list2Card_.clear();
  list5Card_.clear();
  for (int at = 0; at < 7; ++at) {
    if ((setter.Low() & SevenCards::Bit(at)) != 0) list2Card_.push_back(cards.Id(at));
    if ((setter.High() & SevenCards::Bit(at)) != 0) list5Card_.push_back(cards.Id(at));
  }
  GenerateMove();
}

const CardHand& PaigowAi::Highest7CardHand() const {
  if (!highestScored_) {
    highest7CardHand_ = CardHandRanker::CalculateHandRankFromListCardID(list7Card_);
    highestScored_ = true;
  }
  return highest7CardHand_;
}

// The moves name the joker by the card it plays as, so ApplyMoves is given that card along with
// the dealt rows.
PaiGowRows PaigowAi::SetRows() const { return ApplyMoves(dealt2_, dealt5_, listMove_, jokerPlayAsID_); }

std::string PaigowAi::GetProcessRule() const {
  const auto block = [&](size_t i) {
    return "<b><color=#ffa500ff>" + processStringRule_[i] + ":</color></b>\n" + processString_[i];
  };
  if (processStringRule_.empty() || processString_.empty()) return {};
  std::string text = block(0);
  if (processStringRule_.size() > 1 && processString_.size() > 1) text += "\n" + block(1);
  return text;
}

std::string PaigowAi::GetHouseWayName() const { return baize::GetHouseWayName(aiType_); }

void PaigowAi::GenerateMove() {
  const std::vector<int> origins = Leaving(dealt2_, list2Card_, jokerPlayAsID_);
  const std::vector<int> destinations = Leaving(dealt5_, list5Card_, jokerPlayAsID_);
  // Pairs by position: if 3 and 9 leave the two-card row and 20 and 31 the five-card row, the
  // swaps are 3 with 20 and 9 with 31.
  for (size_t k = 0; k < std::min(origins.size(), destinations.size()); ++k) {
    listMove_.push_back({origins[k], destinations[k]});
  }
}

}  // namespace baize
