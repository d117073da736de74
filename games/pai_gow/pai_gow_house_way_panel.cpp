/*
 * Shows which house way set a hand, the seven cards it started from with the best hand's cards
 * lit, and the rule that was applied. UpdateInfo restarts the timed AnimShow, while ClearData and
 * Dismiss stop it before they touch the panel, so one routine at most fills the nodes that Awake
 * has looked up.
 */
#include "games/pai_gow/pai_gow_house_way_panel.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "cards/card.h"
#include "cards/card_hand_ranker.h"
#include "tablekit/fade.h"

namespace baize {

// Must run before UpdateInfo, whose routine uses these pointers unchecked; ClearData tests those
// it needs.
void PaiGowHouseWayPanel::Awake() {
  engine::Node& node = GetNode();
  name_ = &node.Require("houseWayName");
  title_ = &node.Require("houseWayTitle");
  rules_ = &node.Require("houseWayRules");
  cardRow_ = &node.Require("houseWayCards");
  for (size_t i = 0; i < cards_.size(); ++i) cards_[i] = &node.Require("houseWayCard" + std::to_string(i));
}

// Any position outside the row counts as unlit.
bool PaiGowHouseWayPanel::Lit(int position) const {
  return position >= 0 && position < static_cast<int>(lit_.size()) && lit_[static_cast<size_t>(position)];
}

void PaiGowHouseWayPanel::UpdateInfo(const PaigowAi& ai, bool isDealer) {
  // An earlier show may be waiting between steps; left running, it would write its old texts over
  // the new ones.
  StopAllRoutines();
  GetNode().SetActive(true);
  StartRoutine(AnimShow(ai, isDealer));
}

// ai is taken by value because the routine goes on after UpdateInfo has returned, when the
// caller's object may be gone.
engine::Routine PaiGowHouseWayPanel::AnimShow(PaigowAi ai, bool isDealer) {
  engine::Node& node = GetNode();
  const std::vector<int> best = CardHandRanker::GetHighestCards(ai.List7Card(), ai.Highest7CardHand());
  const auto inBest = [&best](int id) { return std::find(best.begin(), best.end(), id) != best.end(); };
  rules_->SetText("");
  title_->SetText("");
  cardRow_->SetActive(false);
  // The player's panel fades in empty and is named afterwards; the dealer's skips that wait and
  // gets its name at once.
  if (!isDealer) {
    Fade::In(node, kFadeIn * speed_, 0);
    name_->SetText("");
    co_await engine::Seconds(kFadeIn * speed_);
  } else {
    Fade::In(node, 0, 1);
  }
  name_->SetText(ai.GetHouseWayName());
  co_await engine::Seconds(kFadeIn * speed_ / 2);

  title_->SetText(isDealer ? kDealerTitle : kPlayerTitle);
  cardRow_->SetActive(true);
  const std::vector<int>& seven = ai.List7CardOrigin();
  for (size_t i = 0; i < cards_.size(); ++i) {
    const int id = i < seven.size() ? seven[i] : -1;
    // The original list holds the joker as 52, but the best hand holds the card it plays as, so
    // the joker is looked up by that card. A missing card has id -1.
    lit_[i] = id == kJokerCardId ? inBest(ai.JokerPlayAsCardID()) : inBest(id);
    cards_[i]->SetProperty("card", int64_t{id});
    // The cards start invisible, so the loop below can bring them up one after another.
    cards_[i]->SetGroupAlpha(0);
  }
  for (size_t i = 0; i < cards_.size(); ++i) {
    Fade::To(*cards_[i], lit_[i] ? 1 : kUnlit, kFadeIn * speed_);
    co_await engine::Seconds(kCardStep * speed_);
  }
  rules_->SetText(ai.GetProcessRule());
  rules_->SetGroupAlpha(0);
  Fade::To(*rules_, 1, kFadeIn * speed_);
}

// Leaves the panel's visibility, name and title alone; only the rules, the card row and the lit
// marks are cleared.
void PaiGowHouseWayPanel::ClearData() {
  StopAllRoutines();
  if (rules_ != nullptr) rules_->SetText("");
  if (cardRow_ != nullptr) cardRow_->SetActive(false);
  lit_.fill(false);
}

void PaiGowHouseWayPanel::Dismiss(bool now) {
  StopAllRoutines();
  engine::Node& node = GetNode();
  // An inactive panel has nothing to fade, so it takes the immediate path too. The running fade is
  // stopped first so that it doesn't go on changing the hidden node.
  if (now || !node.ActiveSelf()) {
    Fade::Stop(node);
    node.SetActive(false);
    return;
  }
  Fade::Out(node, kFadeIn * speed_);
}

}  // namespace baize
