// The rules views of the tables and two tab widgets for long texts.
//
// GameRuleIsolate shows the rules of the edition's game, read for every game alike from the
// texts under "rules.<scene name>"; each game brings its own, and one without shows an empty page. GameRulePanel is the
// older popup with one page per game, which nothing opens. RulePanelWithTabToggleGroupItem ties a strip of tabs to one
// scrolling text: a tab scrolls to its section, and the mark follows the section in view. TextPanelWithToggleTabItem
// shows one text of several in one text area. PlayingPanel says which game is being played.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/node.h"
#include "engine/widgets.h"
#include "shell/game_type.h"

namespace baize {

// The rules text of a game; empty when it has none.
std::string GameRulesText(GameType game);

class GameRuleIsolate : public engine::Component {
 public:
  // view: the popup; content: its text; scroll: its scroll view (optional).
  GameRuleIsolate(engine::Node& view, engine::Node& content, engine::ScrollView* scroll = nullptr)
      : view_(view.GetRef()), content_(content.GetRef()), scroll_(scroll) {}
  // The popup made from this template under the component's node when the rules first show,
  // its text the part "ruleText": most visits to a table never read them.
  explicit GameRuleIsolate(std::string templatePath) : templatePath_(std::move(templatePath)) {}
  void ShowRule();
  void OnClickOK();
  void ScrollToBottom();
  // The text of this key rather than the rules of the scene's game: for a table that no scene
  // of its own names.
  void SetTextKey(std::string key) { textKey_ = std::move(key); }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void WireClose();

  std::string textKey_;
  std::string templatePath_;
  engine::NodeRef view_;
  engine::NodeRef content_;
  engine::ScrollView* scroll_ = nullptr;
};

// One page per game for a few games.
class GameRulePanel : public engine::Component {
 public:
  // Pages by game; a game without one shows none.
  explicit GameRulePanel(std::vector<std::pair<GameType, engine::Node*>> pages) : pages_(std::move(pages)) {}
  void Init(GameType game);
  void AnimShow();
  void AnimHide();

 private:
  std::vector<std::pair<GameType, engine::Node*>> pages_;
};

// One tab of a strip tied to a scrolling text.
struct RuleTab {
  engine::Node* checkMark = nullptr;  // drawn by the strip, apart from the tab's own state
  float scrollValueOnEnable = 0;      // the scroll position of the tab's section
  float threshold = 0;                // above it, the section counts as in view
};

class RulePanelWithTabToggleGroupItem : public engine::Component {
 public:
  static constexpr float kScrollSeconds = 0.2F;

  RulePanelWithTabToggleGroupItem(engine::ScrollView& scroll, std::vector<RuleTab> tabs)
      : scroll_(&scroll), tabs_(std::move(tabs)) {}
  // A tap on tab index: scrolls to its section.
  void OnTabTapped(int index);
  int CurrentMarked() const { return current_; }

 protected:
  void Start() override;
  void Update(float frameTime) override;

 private:
  void Follow(float value);
  engine::ScrollView* scroll_;
  std::vector<RuleTab> tabs_;
  int current_ = -1;
};

// Tabs that each show their own text in one text area.
class TextPanelWithToggleTabItem : public engine::Component {
 public:
  TextPanelWithToggleTabItem(engine::Node& textItem, std::vector<engine::Node*> checkMarks,
                             std::vector<std::string> texts)
      : textItem_(&textItem), checkMarks_(std::move(checkMarks)), texts_(std::move(texts)) {}
  virtual void Init(int index, std::function<void(int)> valueChangeCallBack);
  virtual void UpdateTextInfo(int index);
  int CurrentIndex() const { return currentIndex_; }
  void Dismiss(bool isNow);
  void Show();
  // Runs after the plain text is written, and before the outside callback.
  std::function<void(int)> updateTextPanel;

 private:
  engine::Node* textItem_;
  std::vector<engine::Node*> checkMarks_;
  std::vector<std::string> texts_;
  std::function<void(int)> onValueChange_;
  int currentIndex_ = 0;
};

class PlayingPanel : public engine::Component {
 protected:
  void Start() override;
};

}  // namespace baize
