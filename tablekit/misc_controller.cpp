/*
 * Presents a settled hand's result by switching, fading and writing the template nodes held in
 * parts_, and clears it again for the next hand. The win, lose and push words are faded through
 * their parent node, which Holder finds, while the text itself is written on the child. Reset cuts
 * everything off at once, whereas the Hide methods and AnimReset go through Fade. The counting win
 * text is the one routine kept here, in count_, and a new count or a Reset stops it.
 */
#include "tablekit/misc_controller.h"

#include "engine/tween.h"
#include "engine/world.h"
#include "shell/hand_texts.h"
#include "shell/money_run.h"
#include "shell/money_run_animation.h"
#include "tablekit/fade.h"
#include "tablekit/trail_controller.h"

namespace baize {

namespace {

// The one hand value that ShowPokerHand names itself instead of asking
// Utility::GetRankStringFromInt.
constexpr int kSuperRoyal = 1900;

}  // namespace

// The docks stay hidden because ShowTempWinObject only reads their positions.
void BaseMiscController::Start() {
  if (parts_.dockStart != nullptr) parts_.dockStart->SetActive(false);
  if (parts_.dockFinish != nullptr) parts_.dockFinish->SetActive(false);
}

void BaseMiscController::Reset() {
  // Stopped first, or a running count would go on writing into the win text after the strip is
  // cleared.
  StopRoutine(count_);
  if (engine::Node* panel = parts_.moneyWinPanel) {
    // A fade still running would overwrite the alpha set on the next line.
    Fade::Stop(*panel);
    panel->SetGroupAlpha(0);
    panel->SetActive(false);
  }
  if (parts_.moneyWinTmp != nullptr) parts_.moneyWinTmp->SetActive(false);
  if (parts_.moneyWinText != nullptr) parts_.moneyWinText->UpdateMoneyValue(0);
  for (engine::Node* node : {parts_.noWinObject, parts_.pushObject, Holder(parts_.winText), Holder(parts_.loseText)}) {
    if (node == nullptr) continue;
    Fade::Stop(*node);
    node->SetActive(false);
  }
}

// Softer than Reset: the panel fades instead of being cut, and the signs, the texts and a running
// count are left as they are.
void BaseMiscController::AnimReset() {
  if (parts_.moneyWinPanel != nullptr) Fade::To(*parts_.moneyWinPanel, 0, Scaled(timeFadeIn_));
  if (parts_.moneyWinText != nullptr) parts_.moneyWinText->UpdateMoneyValue(0);
}

void BaseMiscController::ShowWinPanel() {
  engine::Node* panel = parts_.moneyWinPanel;
  if (panel == nullptr) return;
  // A panel already up is not faded again.
  if (panel->GroupAlpha() <= 0 || !panel->ActiveSelf()) {
    // Either a clear or a switched-off panel counts as hidden; Reset leaves it both.
    Fade::In(*panel, Scaled(timeFadeIn_), 0);
  } else {
    panel->SetActive(true);
  }
}

void BaseMiscController::HideWinPanel() {
  if (engine::Node* panel = parts_.moneyWinPanel) Fade::Out(*panel, Scaled(timeFadeIn_));
  if (MoneyRunAnimation* counter = parts_.moneyWinText) {
    counter->SetCurrent(0);
    counter->SetText("0");
  }
}

void BaseMiscController::UpdateWinPanelMoney(const Money& money) {
  if (parts_.moneyWinText != nullptr) parts_.moneyWinText->UpdateMoneyValue(money);
}

void BaseMiscController::ShowTempWinObject(const Money& money) {
  engine::Node* flying = parts_.moneyWinTmp;
  if (flying == nullptr || parts_.dockStart == nullptr || parts_.dockFinish == nullptr) return;
  // The hide scheduled by an earlier win may still be pending, and it would take this amount away
  // too early.
  Fade::Stop(*flying);
  flying->SetGroupAlpha(1);
  flying->SetActive(true);
  flying->SetText(money.ToString());
  // Local positions are passed from node to node, so the amount meets the docks only if the
  // parents of all three share one frame.
  flying->SetLocalPosition(parts_.dockStart->LocalPosition());
  engine::tween::MoveTo(*flying, parts_.dockFinish->LocalPosition(), Scaled(kFlySeconds))
      .SetEase(engine::Ease::OutBack);
  // Flight and stay are added because both are counted from now: at speed 1, 0.5 + 1.75 = 2.25
  // seconds, leaving the amount 1.75 seconds at the finish dock.
  Fade::Out(*flying, 0, Scaled(kFlySeconds + kFlownStay));
}

void BaseMiscController::ShowTextWin(const std::string& text) {
  engine::Node* holder = Holder(parts_.winText);
  if (holder == nullptr) return;
  parts_.winText->SetText(text);
  Fade::In(*holder, Scaled(kTextFade), 0);
}

void BaseMiscController::ShowTextWinCounting(const std::string& words, const Money& amount) {
  ShowTextWin(words + "0");
  // ShowTextWin skips an absent text without telling its caller, so the check is repeated before
  // GetRef is called on it.
  if (parts_.winText == nullptr) return;
  StopRoutine(count_);
  count_ = StartRoutine(Utility::RunAnimMoney(parts_.winText->GetRef(), 0, amount, words, "", kCountSeconds));
}

void BaseMiscController::HideTextWin() {
  engine::Node* holder = Holder(parts_.winText);
  if (holder == nullptr) return;
  holder->SetGroupAlpha(0);
  Fade::Out(*holder, 0, Scaled(kTextFade));
}

void BaseMiscController::ShowTextLose(const std::string& text) {
  engine::Node* holder = Holder(parts_.loseText);
  if (holder == nullptr) return;
  parts_.loseText->SetText(text);
  Fade::In(*holder, Scaled(kTextFade), 0);
}

// isWin only picks which text is written; the other one keeps its words and its visibility until
// Reset or a call of its own.
void BaseMiscController::ShowPokerHand(int handValue, bool isWin, bool isFiveCard) {
  engine::Node* text = isWin ? parts_.winText : parts_.loseText;
  engine::Node* holder = Holder(text);
  if (holder == nullptr) return;
  text->SetText(handValue == kSuperRoyal ? std::string("Super Royal Flush")
                                         : Utility::GetRankStringFromInt(handValue, isFiveCard));
  Fade::In(*holder, Scaled(kTextFade), 0);
}

void BaseMiscController::ShowSign(engine::Node* sign, engine::Node* text, const std::string& words, bool isActive) {
  if (sign == nullptr) return;
  // Reset switches off the lose text's holder, and that text stands in when the sign has no words
  // of its own, so showing the sign alone could leave the words hidden.
  if (engine::Node* holder = Holder(text)) holder->SetActive(true);
  if (text != nullptr) text->SetText(words);
  if (isActive) {
    Fade::In(*sign, Scaled(kTextFade), 0);
  } else {
    // An inactive sign is a brief showing, not a plain hide: it is put up at full strength with
    // the new words, then fades away.
    sign->SetActive(true);
    sign->SetGroupAlpha(1);
    Fade::Out(*sign, Scaled(kTextFade));
  }
}

void BaseMiscController::ShowPushObject(const std::string& text, bool isActive) {
  ShowSign(parts_.pushObject, parts_.pushText, text, isActive);
}

void BaseMiscController::ShowNoWinObject(const std::string& text, bool isActive) {
  ShowSign(parts_.noWinObject, parts_.noWinText != nullptr ? parts_.noWinText : parts_.loseText, text, isActive);
}

void BaseMiscController::HideNoWinObject() {
  for (engine::Node* node : {Holder(parts_.loseText), parts_.noWinObject}) {
    if (node == nullptr) continue;
    // Starts the fade from full strength even if a fade-in was only part of the way.
    node->SetGroupAlpha(1);
    Fade::Out(*node, Scaled(kTextFade));
  }
}

void BaseMiscController::MoveTrailTo(const engine::Node& destination) {
  if (parts_.trail != nullptr) parts_.trail->MoveToPos(destination);
}

void BaseMiscController::DismissTrail() {
  if (parts_.trail != nullptr) parts_.trail->Dismiss();
}

}  // namespace baize
