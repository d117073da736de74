/*
 * Shows rules and other long texts, from a popup that can be built on first use to tab strips that
 * track a scroll position or swap one text for another. In the scrolling strip a tap only moves
 * the scroll, and the per-frame Update then works out the mark from where the scroll stands. In
 * the text strip the tap's index sets marks, text and callbacks directly.
 */
#include "tablekit/rule_panels.h"

#include "engine/tween.h"
#include "engine/world.h"
#include "shell/game_identity.h"
#include "shell/popup_animation.h"
#include "shell/sound_manager.h"
#include "tablekit/fade.h"
#include "tablekit/part_tap.h"

namespace baize {

namespace {

constexpr float kOldPanelFadeIn = 0.35F;
constexpr float kOldPanelGrow = 0.6F;
constexpr float kOldPanelFadeOut = 0.5F;

}  // namespace

std::string GameRulesText(GameType game) {
  const std::string key = "rules." + std::string(Utility::GetGameSceneNameFromGameType(game));
  // A lookup that gives back the key itself is taken as a missing text, so the player sees an
  // empty page rather than the raw key.
  std::string text = engine::World::Current().Texts().Get(key);
  return text == key ? std::string() : text;
}

void GameRuleIsolate::Awake() {
  // A popup made from a template does not exist yet at this point; ShowRule wires its close button
  // once it is built.
  if (view_) WireClose();
}

void GameRuleIsolate::Start() {
  if (engine::Node* view = view_.get(); view != nullptr && templatePath_.empty()) view->SetActive(false);
}

void GameRuleIsolate::WireClose() {
  engine::Node* close = view_->Find("confirm");
  if (close == nullptr) return;
  // The handler holds a reference that is checked on each tap, so a tap after this component is
  // gone does nothing.
  OnPartTap(*close, [ref = engine::MakeRef(*this)] {
    if (GameRuleIsolate* rules = ref.get()) rules->OnClickOK();
  });
}

void GameRuleIsolate::ShowRule() {
  // Built at most once: later calls find view_ set and reuse the popup. It starts inactive so that
  // AnimShow is what brings it into view.
  if (!view_ && !templatePath_.empty()) {
    engine::Node& view = engine::Node::Instantiate(GetNode(), templatePath_, "rules");
    view.SetActive(false);
    view_ = view.GetRef();
    content_ = view.Require("ruleText").GetRef();
    WireClose();
  }
  if (!view_ || !content_) return;
  SoundManager::GetInstance().PlaySoundTap();
  Utility::AnimShow(*view_);
  // The text is looked up on every show, so a key set between two shows takes effect at the next
  // one.
  content_->SetText(textKey_.empty() ? GameRulesText(Utility::GetCurrentGameType())
                                     : engine::World::Current().Texts().Get(textKey_));
}

void GameRuleIsolate::OnClickOK() {
  SoundManager::GetInstance().PlaySoundTap();
  if (view_) Utility::AnimHide(*view_);
}

void GameRuleIsolate::ScrollToBottom() {
  if (scroll_ != nullptr) scroll_->SetNormalizedPosition(0);
}

void GameRulePanel::Init(GameType game) {
  for (const auto& [page, node] : pages_) node->SetActive(page == game);
}

void GameRulePanel::AnimShow() {
  engine::Node& node = GetNode();
  // The panel starts at zero size because ScaleTo grows it from its present scale; without this, a
  // second show would start at full size.
  node.SetLocalScale(0);
  Fade::In(node, kOldPanelFadeIn, 0);
  engine::tween::ScaleTo(node, 1, kOldPanelGrow).SetEase(engine::Ease::OutBack);
}

void GameRulePanel::AnimHide() { Fade::Out(GetNode(), kOldPanelFadeOut); }

// Each tab's section counts as in view above the midpoint between it and the next.
void RulePanelWithTabToggleGroupItem::Start() {
  for (size_t i = 0; i < tabs_.size(); ++i) {
    const float own = tabs_[i].scrollValueOnEnable;
    // Sections at 1, 0.5 and 0 get thresholds 0.75, 0.25 and 0; the last tab has no next one, so
    // it keeps its own position.
    tabs_[i].threshold = i + 1 < tabs_.size() ? (own + tabs_[i + 1].scrollValueOnEnable) / 2 : own;
    if (tabs_[i].checkMark != nullptr) tabs_[i].checkMark->SetActive(false);
  }
  SetUpdating(true);
}

void RulePanelWithTabToggleGroupItem::Update(float /*frameTime*/) { Follow(scroll_->NormalizedPosition()); }

// The mark ends on the first tab, in strip order, whose threshold lies below the scroll.
void RulePanelWithTabToggleGroupItem::Follow(float value) {
  int found = -1;
  // Walking from the last tab to the first lets the earliest match win. With thresholds 0.75, 0.25
  // and 0, a scroll of 0.6 passes the last two and marks tab 1. A scroll above no threshold leaves
  // the mark as it was.
  for (int i = static_cast<int>(tabs_.size()) - 1; i >= 0; --i) {
    if (value > tabs_[static_cast<size_t>(i)].threshold) found = i;
  }
  if (found < 0 || found == current_) return;
  current_ = found;
  for (size_t i = 0; i < tabs_.size(); ++i) {
    if (tabs_[i].checkMark != nullptr) tabs_[i].checkMark->SetActive(static_cast<int>(i) == found);
  }
}

void RulePanelWithTabToggleGroupItem::OnTabTapped(int index) {
  if (index < 0 || index >= static_cast<int>(tabs_.size())) return;
  // The mark is not set here: Follow moves it as the scroll travels, so tabs passed on the way can
  // be marked briefly.
  engine::tween::Value(scroll_->GetNode(), scroll_->NormalizedPosition(),
                       tabs_[static_cast<size_t>(index)].scrollValueOnEnable, kScrollSeconds,
                       [scroll = engine::MakeRef(*scroll_)](float value) {
                         if (engine::ScrollView* view = scroll.get()) view->SetNormalizedPosition(value);
                       });
}

void TextPanelWithToggleTabItem::Init(int index, std::function<void(int)> valueChangeCallBack) {
  // Stored before the first update, so the callback also hears the opening index when that index
  // is valid.
  onValueChange_ = std::move(valueChangeCallBack);
  UpdateTextInfo(index);
}

void TextPanelWithToggleTabItem::UpdateTextInfo(int index) {
  // A tab outside the texts is no tab.
  if (index < 0 || index >= static_cast<int>(texts_.size())) return;
  for (size_t i = 0; i < checkMarks_.size(); ++i) {
    if (checkMarks_[i] != nullptr) checkMarks_[i]->SetActive(static_cast<int>(i) == index);
  }
  textItem_->SetText(texts_[static_cast<size_t>(index)]);
  // Set before both callbacks, so either one reads the new index from CurrentIndex. Choosing the
  // current tab again still runs them.
  currentIndex_ = index;
  if (updateTextPanel) updateTextPanel(index);
  if (onValueChange_) onValueChange_(index);
}

void TextPanelWithToggleTabItem::Dismiss(bool isNow) {
  if (isNow) {
    GetNode().SetActive(false);
  } else {
    Utility::AnimHide(GetNode());
  }
}

void TextPanelWithToggleTabItem::Show() { Utility::AnimShow(GetNode()); }

void PlayingPanel::Start() { GetNode().SetText("You're playing: \n" + std::string(Utility::GetGameName())); }

}  // namespace baize
