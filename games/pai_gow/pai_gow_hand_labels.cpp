/*
 * Names the hands on the felt, shows their win, lose or push badges, and moves both along with the
 * cards at the showdown. Labels, tags, badges and their home positions are parallel arrays indexed
 * by Hand, and an absent node is skipped. The constructor records the homes, MoveTo computes its
 * targets from them, and HideAll puts the nodes back there for the next hand. Names come from
 * HandText, which plays the joker before it ranks the row.
 */
#include "games/pai_gow/pai_gow_hand_labels.h"

#include <utility>
#include <vector>

#include "cards/card.h"
#include "cards/card_hand_ranker.h"
#include "engine/tween.h"
#include "games/pai_gow/joker_play.h"
#include "shell/hand_texts.h"
#include "tablekit/hand_rank_item.h"

namespace baize {

namespace {

// The kit's colours of the felt (Theme: gold, lose, cream, win, push).
constexpr uint32_t kGold = 0xE8C36A;
constexpr uint32_t kLose = 0xE2705F;
constexpr uint32_t kCream = 0xF4EFE2;
// The same colour as kLose in the text form that the badge's property takes; a change to one needs
// the other changed too.
constexpr const char* kRed = "#E2705F";
constexpr const char* kWin = "#6FD08C";
constexpr const char* kPush = "#9FB3C8";

// Four ids share a rank, so id / 4 picks the name: 0 to 3 give "A", 38 gives "10" and 51 gives
// "K". An id outside the deck, the joker's 52 included, gives an empty string.
std::string ShortRank(int id) {
  static constexpr const char* kRanks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  return id >= 0 && id < kCardsPerDeck ? kRanks[id / 4] : "";
}

}  // namespace

// The nodes must stand at their home places when this runs, since their positions are recorded
// here. A null label gets no tag, and the Show methods then pass over it.
PaiGowHandLabels::PaiGowHandLabels(Parts parts) : parts_(parts) {
  // The names are the felt's pills: only their text takes a colour, through the template.
  const HandRankTextItem::Marks marks{.betterText = engine::Color::Hex(kGold),
                                      .betterBackground = {},
                                      .worseText = engine::Color::Hex(kLose),
                                      .worseBackground = {}};
  for (size_t i = 0; i < parts_.labels.size(); ++i) {
    if (engine::Node* label = parts_.labels[i]) {
      tags_[i] = &label->AddComponent<HandRankTextItem>(
          HandRankTextItem::Parts{.text = label, .textColorProperty = "textColor"}, engine::Color::Hex(kCream),
          engine::Color{}, marks);
    }
    if (parts_.labels[i] != nullptr) labelHomes_[i] = parts_.labels[i]->LocalPosition();
    if (parts_.badges[i] != nullptr) badgeHomes_[i] = parts_.badges[i]->LocalPosition();
  }
}

// Starts from the recorded home and not the present position, so a second call replaces the first
// shift and doesn't add to it. With the centre and place given to the cards, name and badge keep
// their position relative to the hand.
void PaiGowHandLabels::MoveTo(Hand hand, engine::Vec3 centre, PaiGowCardView::HandPlace place, float seconds) {
  const auto i = static_cast<size_t>(hand);
  for (auto [node, home] : {std::pair{parts_.labels[i], labelHomes_[i]}, std::pair{parts_.badges[i], badgeHomes_[i]}}) {
    if (node == nullptr) continue;
    engine::tween::MoveTo(*node, place.Of(home, centre), seconds);
    engine::tween::ScaleTo(*node, place.scale, seconds);
  }
}

// Ranks the row by itself, with the joker turned into a real card first, as the rank names cover
// only the 52 cards. A row of five, or a pair in a row of two, takes the ranker's name; only a
// two-card row below a pair is spelled by its cards.
std::string PaiGowHandLabels::HandText(std::span<const int> row) {
  const std::vector<int> played = TransformJoker(row);
  const int value = CardHandRanker::BestValue(played);
  if (played.size() != 2 || value >= CardHandRank::ONE_PAIR_RANK) return Utility::GetRankStringFromInt(value, true);
  std::vector<int> high = played;
  // Needed because TransformJoker appends the joker's card at the end: a king with the joker comes
  // back as king, ace, and must read "A-K".
  CardHandRanker::SortHandRankBackward(high);
  return ShortRank(high[0]) + "-" + ShortRank(high[1]);
}

// valid concerns the split as a whole, so both names take the same colour even if one row alone
// would be fine.
void PaiGowHandLabels::ShowUser(std::span<const int> two, std::span<const int> five, bool valid) {
  for (const auto& [hand, row] : {std::pair{Hand::UserLow, two}, std::pair{Hand::UserHigh, five}}) {
    HandRankTextItem* tag = tags_[static_cast<size_t>(hand)];
    if (tag == nullptr) continue;
    if (valid) {
      tag->ShowYellowHandRank(HandText(row));
    } else {
      tag->ShowRedHandRank(HandText(row));
    }
  }
}

void PaiGowHandLabels::ShowDealer(std::span<const int> two, std::span<const int> five) {
  ShowDealerLow(two);
  ShowDealerHigh(five);
}

void PaiGowHandLabels::ShowDealerLow(std::span<const int> two) {
  if (HandRankTextItem* tag = tags_[static_cast<size_t>(Hand::DealerLow)]) tag->ShowText(HandText(two));
}

void PaiGowHandLabels::ShowDealerHigh(std::span<const int> five) {
  if (HandRankTextItem* tag = tags_[static_cast<size_t>(Hand::DealerHigh)]) tag->ShowText(HandText(five));
}

void PaiGowHandLabels::HideUser() {
  for (const Hand hand : {Hand::UserLow, Hand::UserHigh}) {
    if (HandRankTextItem* tag = tags_[static_cast<size_t>(hand)]) tag->Dismiss(false);
  }
}

// Any result other than Win or Lose is shown as a push. Text and colour are set before the badge
// is switched on, so it doesn't appear with the last hand's result.
void PaiGowHandLabels::ShowBadge(Hand hand, CardHandCompareResult result) {
  engine::Node* badge = parts_.badges[static_cast<size_t>(hand)];
  if (badge == nullptr) return;
  const bool won = result == CardHandCompareResult::Win;
  const bool lost = result == CardHandCompareResult::Lose;
  badge->SetProperty("text", std::string(won ? "WIN" : lost ? "LOSE" : "PUSH"));
  badge->SetProperty("textColor", std::string(won ? kWin : lost ? kRed : kPush));
  badge->SetActive(true);
}

// result is the player's; the dealer's badge gets the opposite, so Win shows WIN beside the
// player's hand and LOSE beside the dealer's. A push is the same for both.
void PaiGowHandLabels::ShowResult(bool low, CardHandCompareResult result) {
  const CardHandCompareResult dealer = result == CardHandCompareResult::Win    ? CardHandCompareResult::Lose
                                       : result == CardHandCompareResult::Lose ? CardHandCompareResult::Win
                                                                               : result;
  ShowBadge(low ? Hand::UserLow : Hand::UserHigh, result);
  ShowBadge(low ? Hand::DealerLow : Hand::DealerHigh, dealer);
}

void PaiGowHandLabels::HideBadges() {
  for (engine::Node* badge : parts_.badges) {
    if (badge != nullptr) badge->SetActive(false);
  }
}

void PaiGowHandLabels::HideAll() {
  HideBadges();
  // Places are reset even where a label has no tag, since a badge may exist without one.
  for (size_t i = 0; i < parts_.labels.size(); ++i) {
    if (tags_[i] != nullptr) tags_[i]->Dismiss(false);
    // Home at once, in case a showdown was cut short.
    for (auto [node, home] :
         {std::pair{parts_.labels[i], labelHomes_[i]}, std::pair{parts_.badges[i], badgeHomes_[i]}}) {
      if (node == nullptr) continue;
      node->SetLocalPosition(home);
      node->SetLocalScale(1);
    }
  }
}

}  // namespace baize
