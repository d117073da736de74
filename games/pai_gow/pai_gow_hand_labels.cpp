#include "games/pai_gow/pai_gow_hand_labels.h"

#include <utility>
#include <vector>

#include "cards/card.h"
#include "cards/card_hand_ranker.h"
#include "engine/tween.h"
#include "games/pai_gow/joker_play.h"
#include "shell/hand_texts.h"

namespace baize {

namespace {

// The kit's colours of the felt (Theme: gold, lose, cream, win, push).
constexpr const char* kGold = "#E8C36A";
constexpr const char* kRed = "#E2705F";
constexpr const char* kCream = "#F4EFE2";
constexpr const char* kWin = "#6FD08C";
constexpr const char* kPush = "#9FB3C8";

std::string ShortRank(int id) {
  static constexpr const char* kRanks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  return id >= 0 && id < kCardsPerDeck ? kRanks[id / 4] : "";
}

}  // namespace

PaiGowHandLabels::PaiGowHandLabels(Parts parts) : parts_(parts) {
  for (size_t i = 0; i < parts_.labels.size(); ++i) {
    if (parts_.labels[i] != nullptr) labelHomes_[i] = parts_.labels[i]->LocalPosition();
    if (parts_.badges[i] != nullptr) badgeHomes_[i] = parts_.badges[i]->LocalPosition();
  }
}

void PaiGowHandLabels::MoveTo(Hand hand, engine::Vec3 centre, PaiGowCardView::HandPlace place, float seconds) {
  const auto i = static_cast<size_t>(hand);
  for (auto [node, home] : {std::pair{parts_.labels[i], labelHomes_[i]}, std::pair{parts_.badges[i], badgeHomes_[i]}}) {
    if (node == nullptr) continue;
    engine::tween::MoveTo(*node, place.Of(home, centre), seconds);
    engine::tween::ScaleTo(*node, place.scale, seconds);
  }
}

std::string PaiGowHandLabels::HandText(std::span<const int> row) {
  const std::vector<int> played = TransformJoker(row);
  const int value = CardHandRanker::BestValue(played);
  if (played.size() != 2 || value >= CardHandRank::ONE_PAIR_RANK) return Utility::GetRankStringFromInt(value, true);
  std::vector<int> high = played;
  CardHandRanker::SortHandRankBackward(high);
  return ShortRank(high[0]) + "-" + ShortRank(high[1]);
}

void PaiGowHandLabels::Show(Hand hand, std::string text, const char* colour) {
  engine::Node* label = parts_.labels[static_cast<size_t>(hand)];
  if (label == nullptr) return;
  label->SetProperty("text", std::move(text));
  label->SetProperty("textColor", std::string(colour));
  label->SetActive(true);
}

void PaiGowHandLabels::ShowUser(std::span<const int> two, std::span<const int> five, bool valid) {
  const char* colour = valid ? kGold : kRed;
  Show(Hand::UserLow, HandText(two), colour);
  Show(Hand::UserHigh, HandText(five), colour);
}

void PaiGowHandLabels::ShowDealer(std::span<const int> two, std::span<const int> five) {
  ShowDealerLow(two);
  ShowDealerHigh(five);
}

void PaiGowHandLabels::ShowDealerLow(std::span<const int> two) { Show(Hand::DealerLow, HandText(two), kCream); }

void PaiGowHandLabels::ShowDealerHigh(std::span<const int> five) { Show(Hand::DealerHigh, HandText(five), kCream); }

void PaiGowHandLabels::HideUser() {
  for (const Hand hand : {Hand::UserLow, Hand::UserHigh}) {
    if (engine::Node* label = parts_.labels[static_cast<size_t>(hand)]) label->SetActive(false);
  }
}

void PaiGowHandLabels::ShowBadge(Hand hand, CardHandCompareResult result) {
  engine::Node* badge = parts_.badges[static_cast<size_t>(hand)];
  if (badge == nullptr) return;
  const bool won = result == CardHandCompareResult::Win;
  const bool lost = result == CardHandCompareResult::Lose;
  badge->SetProperty("text", std::string(won ? "WIN" : lost ? "LOSE" : "PUSH"));
  badge->SetProperty("textColor", std::string(won ? kWin : lost ? kRed : kPush));
  badge->SetActive(true);
}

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
  for (size_t i = 0; i < parts_.labels.size(); ++i) {
    if (parts_.labels[i] != nullptr) parts_.labels[i]->SetActive(false);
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
