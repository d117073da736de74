/*
 * Drives the result display of a blackjack table: pot panels, dealer's label, trail, side-bet
 * texts and bonus sign. The parts are borrowed pointers held in extra_, and a null or missing one
 * is skipped, so a table may leave some out. The label's position is the one thing worked out over
 * time: showing a rank or text switches updating on, Update moves the label each frame, and
 * switches itself off once the label is hidden. Side-bet results go through the text functions,
 * where an empty string means no win.
 */
#include "games/blackjack/blackjack_result_strip.h"

#include <array>

#include "engine/tween.h"
#include "tablekit/fade.h"
#include "tablekit/hand_rank_item.h"

namespace baize {

namespace {

constexpr int kPots = 7;
constexpr int kBustPoint = 22;

}  // namespace

// The position in the list is the kind's value: 0 gives "Non-Suited", 4 gives "Double Suited",
// while -1 or 5 gives an empty string. Reordering the list changes what a kind says.
std::string MatchDealerText(int kind) {
  static constexpr std::array<const char*, 5> kTexts = {"Non-Suited", "Double Non-suited", "Single Suited",
                                                        "Suited + Non-Suited", "Double Suited"};
  return kind >= 0 && kind < static_cast<int>(kTexts.size()) ? kTexts[static_cast<size_t>(kind)] : "";
}

std::string SideBet213Text(int winType) {
  static constexpr std::array<const char*, 4> kTexts = {"Straight Flush", "Three of Kind", "Straight", "Flush"};
  return winType >= 0 && winType < static_cast<int>(kTexts.size()) ? kTexts[static_cast<size_t>(winType)] : "";
}

// Null stands both for a pot out of range and for a slot without a panel, so callers need one
// check only.
BlackjackPotInfo* BlackjackResultStrip::Pot(int pot) const {
  return pot >= 0 && pot < static_cast<int>(extra_.pots.size()) ? extra_.pots[static_cast<size_t>(pot)] : nullptr;
}

void BlackjackResultStrip::SetSpeed(float speed) {
  BaseMiscController::SetSpeed(speed);
  for (BlackjackPotInfo* pot : extra_.pots) {
    if (pot != nullptr) pot->SetSpeed(speed);
  }
  if (extra_.dealerLabel != nullptr) extra_.dealerLabel->SetSpeed(speed);
}

void BlackjackResultStrip::Update(float frameTime) {
  BaseMiscController::Update(frameTime);
  // Its width is known once its text is drawn, and the dealer's cards close up as they come, so
  // it is placed each frame it shows.
  if (extra_.dealerLabel == nullptr || !extra_.dealerLeftEdge || !extra_.dealerLabel->GetNode().ActiveSelf()) {
    // With nothing to place, the per-frame work ends here; PlaceDealerLabel starts it again at the
    // next rank or text.
    SetUpdating(false);
    return;
  }
  engine::Node& label = extra_.dealerLabel->GetNode();
  engine::Node* holder = label.Parent();
  if (holder == nullptr) return;
  engine::Vec3 place = holder->LocalPosition();
  // With the cards starting at 300 and a label 100 wide, x becomes 300 - 24 - 50 = 226; a label
  // centred on its holder then ends at 276, the gap short of the cards. Only x changes, so the
  // holder keeps its height.
  place.x = extra_.dealerLeftEdge() - kDealerLabelGap - label.ContentSize().x / 2;
  holder->SetLocalPosition(place);
}

void BlackjackResultStrip::Reset() {
  BaseMiscController::Reset();
  for (BlackjackPotInfo* pot : extra_.pots) {
    if (pot != nullptr) pot->Init();
  }
  if (extra_.dealerLabel != nullptr) extra_.dealerLabel->Dismiss();
  if (extra_.bonusSign != nullptr) extra_.bonusSign->SetActive(false);
  DismissTrail();
}

void BlackjackResultStrip::AnimReset() {
  BaseMiscController::AnimReset();
  for (BlackjackPotInfo* pot : extra_.pots) {
    // Only panels on show are faded; Reset, by contrast, runs Init on every panel, hidden or not.
    if (pot != nullptr && pot->GetNode().ActiveSelf()) pot->Hide();
  }
  if (extra_.dealerLabel != nullptr) extra_.dealerLabel->Dismiss();
  DismissTrail();
}

void BlackjackResultStrip::ShowRankAtPot(const BlackjackHandRank& rank, int pot) {
  // A blackjack is never taken for a bust, whatever its point. Otherwise 22 or more is enough, and
  // so is the Burst rank by itself.
  const bool bust = !rank.isBlackjack && (rank.point >= kBustPoint || rank.HandRank == BJHandRank::Burst);
  // Runs before the panel lookup, so the table hears of the bust even for a pot that has no panel.
  if (bust && extra_.onBust) extra_.onBust(pot);
  if (BlackjackPotInfo* info = Pot(pot)) info->Show(rank);
}

void BlackjackResultStrip::ShowDealerRank(const BlackjackHandRank& rank) {
  if (extra_.dealerLabel != nullptr) extra_.dealerLabel->ShowBlackjackRank(rank, false, GameType::SPANISH21);
  PlaceDealerLabel();
}

void BlackjackResultStrip::ShowDealerText(const std::string& text, float lifeTime) {
  if (extra_.dealerLabel != nullptr) extra_.dealerLabel->ShowCustom(text, lifeTime);
  PlaceDealerLabel();
}

void BlackjackResultStrip::PlaceDealerLabel() { SetUpdating(true); }

void BlackjackResultStrip::DismissDealerText() {
  if (extra_.dealerLabel != nullptr) extra_.dealerLabel->Dismiss();
}

void BlackjackResultStrip::MoveTrailToSpot(int spot) {
  if (spot < 0 || spot >= static_cast<int>(extra_.trailPlaces.size())) return;
  if (engine::Node* place = extra_.trailPlaces[static_cast<size_t>(spot)]) MoveTrailTo(*place);
  // The side-bet spots, 7 and up, leave the pots' dimming as it was. A pot is lit even when its
  // trail place is null.
  if (spot < kPots) HighlightPot(spot);
}

void BlackjackResultStrip::HighlightPot(int pot) {
  for (int i = 0; i < static_cast<int>(extra_.pots.size()); ++i) {
    // Each panel is set anew, so no earlier highlight lingers. A number that matches no pot, such
    // as -1, dims them all.
    if (BlackjackPotInfo* info = Pot(i)) info->Dim(i != pot);
  }
}

void BlackjackResultStrip::HighlightAllPots() {
  for (BlackjackPotInfo* info : extra_.pots) {
    if (info != nullptr) info->Dim(false);
  }
}

void BlackjackResultStrip::HidePotInfo(int pot) {
  if (BlackjackPotInfo* info = Pot(pot)) info->Hide();
}

void BlackjackResultStrip::ShowOutcome(int pot, PotOutcome outcome, const std::string& amount) {
  if (BlackjackPotInfo* info = Pot(pot)) info->ShowOutcome(outcome, amount);
}

void BlackjackResultStrip::ShowSurrender(int pot) {
  if (extra_.onBust) extra_.onBust(pot);
  if (BlackjackPotInfo* info = Pot(pot)) info->ShowSurrender();
}

void BlackjackResultStrip::ShowMatchResult(int kind) {
  const std::string text = MatchDealerText(kind);
  if (text.empty()) {
    ShowNoWinObject(extra_.noMatchText, true);
  } else {
    ShowTextWin(text);
  }
}

void BlackjackResultStrip::Show213Result(int winType) {
  const std::string text = SideBet213Text(winType);
  if (text.empty()) {
    ShowNoWinObject("No 21+3 win", true);
  } else {
    ShowTextWin(text);
  }
}

void BlackjackResultStrip::HideSideBetResult() {
  HideTextWin();
  HideNoWinObject();
}

void BlackjackResultStrip::ShowSuperBonus() {
  engine::Node* sign = extra_.bonusSign;
  if (sign == nullptr) return;
  // A fade left from an earlier bonus must end before the alpha is restored, or it would go on
  // working on the sign now shown.
  Fade::Stop(*sign);
  sign->SetGroupAlpha(1);
  sign->SetActive(true);
  sign->SetText("Super Bonus");
  // The start is set before the tween, which moves the sign from where it stands; without a start
  // node it flies from its present place.
  if (extra_.bonusStart != nullptr) sign->SetLocalPosition(extra_.bonusStart->LocalPosition());
  if (extra_.bonusFinish != nullptr) {
    engine::tween::MoveTo(*sign, extra_.bonusFinish->LocalPosition(), Scaled(kBonusFly)).SetEase(engine::Ease::OutBack);
  }
  // The wait includes the flight, 0.5 + 0.55 = 1.05 before scaling, so the stay counts from the
  // landing. Both times pass through Scaled and keep step with each other.
  Fade::Out(*sign, 0, Scaled(kBonusFly + kBonusStay));
}

}  // namespace baize
