// The trainer's panels over its table: the menu and its help pages, the drill's side panel and
// end-of-drill panel, the drill set-up, the strategy chart, the house-edge calculator and the
// statistics. Each is a component on its template; the table wires them to one another.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/node.h"
#include "engine/routine.h"
#include "engine/widgets.h"
#include "games/blackjack/trainer/blackjack_trainer_correct_action_holder.h"
#include "games/blackjack/trainer/blackjack_trainer_house_edge.h"
#include "games/blackjack/trainer/blackjack_trainer_server.h"
#include "games/blackjack/trainer/blackjack_trainer_stats.h"
#include "games/blackjack/trainer/blackjack_trainer_widgets.h"

namespace baize {

// The texts beside the rules' choices, as the labels read them.
namespace TrainerRuleText {
std::string Decks(int deck);
std::string Surrender(int kind);
std::string Peek(bool peek);
// The side panel's rule lines.
std::string Rule(const BlackjackTrainerRules& rules);
std::string HandTypes(bool hard, bool soft, bool pair);
}  // namespace TrainerRuleText

// The five segmented choices of a TrainerRules template part. With wideDecks the decks offer
// 1, 2, 4, 5, 6, 8 and surrender only none or late, as the calculator does.
class TrainerRuleChoices {
 public:
  void Bind(engine::Node& panel, bool wideDecks, std::function<void()> changed);
  void Show(const BlackjackTrainerRules& rules);
  const BlackjackTrainerRules& Rules() const { return rules_; }

 private:
  void Labels();
  std::array<engine::Slider*, 5> tabs_{};
  engine::Node* surrenderLabel_ = nullptr;
  engine::Node* peekLabel_ = nullptr;
  BlackjackTrainerRules rules_;
  bool wide_ = false;
  bool quiet_ = false;
};

class BlackjackTrainerMenuPanel : public engine::Component {
 public:
  struct Actions {
    std::function<void()> startPractice, resume, strategyCharts, calculator, statistic, aboutUs;
  };
  static constexpr const char* kPages[] = {"howToPlay",      "ruleVariants", "appendix",    "basicStrategy",
                                           "simpleStrategy", "houseEdge",    "cardCounting"};
  explicit BlackjackTrainerMenuPanel(Actions actions) : actions_(std::move(actions)) {}

  void Show();
  void ShowFromGamePlay();
  // Fades in with Start practice and Resume as they were: a panel closed back onto the menu
  // over a running drill still offers Resume.
  void FadeIn();
  // Start practice from the menu's own start, Resume over a running drill.
  void OfferResume(bool fromPlay);
  void Dismiss();

 protected:
  void Awake() override;

 private:
  void OpenPage(const std::string& page);
  Actions actions_;
  engine::Node* page_ = nullptr;
};

// The accuracy in whole per cent, cut down in whole numbers (a fraction in floating point reads
// 29 right of 50 as 57%); none answered reads 0.
int64_t AccuracyPercent(int64_t correct, int64_t answered);

class BlackjackTrainerDrillGamePlayPanel : public engine::Component {
 public:
  void SetInfor(const BlackjackTrainerRules& rules, bool hard, bool soft, bool pair, int hands);
  void UpdateStatistic(int handLeft, int64_t correct, int64_t wrong, int64_t percent);
  void UpdateLastWrongHand(const TrainerHand& hand, BlackjackAction chosen, BlackjackAction right);
  void ResetTextLastWrong();

 private:
  void Write(const char* part, std::string text);
};

// Eighteen rows of a trainer reporter, on stats/StatRow templates under a list's content.
class TrainerStatRows {
 public:
  void Make(engine::Node& list);
  void Show(const BlackjackTrainerStatReporter& reporter);

 private:
  std::vector<engine::Node*> rows_;
  engine::Node* scroll_ = nullptr;
};

class BlackjackTrainerDrillResultPanel : public engine::Component {
 public:
  explicit BlackjackTrainerDrillResultPanel(std::function<void()> dismissed) : dismissed_(std::move(dismissed)) {}
  void Show(BlackjackTrainerStatReporter reporter);
  void Dismiss();
  void DismissNow() { GetNode().SetActive(false); }

 protected:
  void Awake() override;

 private:
  std::function<void()> dismissed_;
  TrainerStatRows rows_;
};

class BlackjackTrainerStatPanel : public engine::Component {
 public:
  BlackjackTrainerStatPanel(const BlackjackTrainerStatsController& stats, std::function<void()> resumed)
      : stats_(stats), resumed_(std::move(resumed)) {}
  void ShowFromGamePlay() { Open(true); }
  void ShowFromUI() { Open(false); }
  void Dismiss();
  void DismissNow() { GetNode().SetActive(false); }
  void OnToggleChanged();

 protected:
  void Awake() override;

 private:
  void Open(bool fromPlay);
  const BlackjackTrainerStatsController& stats_;
  std::function<void()> resumed_;
  TrainerStatRows rows_;
  engine::Slider* tabs_ = nullptr;
  bool fromPlay_ = false;
};

enum class BlackjackTrainerStrategyChartShowType { None = 0, From_Practice = 1, From_GamePlay = 2 };

// The strategy chart; its rules are the trainer's stored ones.
class BlackjackTrainerSettingPanel : public engine::Component {
 public:
  static constexpr float kFadeTime = 2;

  struct Links {
    std::function<void()> practice;  // closing after a set-up or calculator opened it
    std::function<void()> resumePlay;
  };
  BlackjackTrainerSettingPanel(BlackjackTrainerCorrectActionHolder& holder, Links links)
      : holder_(holder), links_(std::move(links)) {}

  void AnimShow(BlackjackTrainerStrategyChartShowType type);
  void ShowFromPracticeSettingPanel(const BlackjackTrainerRules& rules);
  void Dismiss();
  void SaveSetting() const;
  const BlackjackTrainerRules& Rules() const;
  void SetRules(const BlackjackTrainerRules& rules);
  bool IsInited() const { return isInited_; }
  // Rules loaded from the store or set by a drill's start: only then are there rules to store.
  bool HasRules() const { return loaded_; }
  void LoadStored();
  const std::vector<BlackjackTrainerActionCell*>& Cells() const { return cells_; }

 protected:
  void Awake() override;

 private:
  engine::Routine AnimInit();
  engine::Routine AnimUpdateTable();
  void BuildGrid();
  void ShowGroup(int group);

  BlackjackTrainerCorrectActionHolder& holder_;
  Links links_;
  TrainerRuleChoices choices_;
  std::vector<BlackjackTrainerActionCell*> cells_;
  std::array<engine::Node*, 3> groups_{};
  BlackjackTrainerStrategyChartShowType showType_ = BlackjackTrainerStrategyChartShowType::None;
  bool loaded_ = false;
  bool isInited_ = false;
};

class BlackjackTrainerPracticeSettingPanel : public engine::Component {
 public:
  struct Links {
    std::function<void(const TrainerDrillSetup&)> start;
    std::function<void()> back;
  };
  BlackjackTrainerPracticeSettingPanel(BlackjackTrainerSettingPanel& chart, Links links)
      : chart_(chart), links_(std::move(links)) {}

  void Show();
  void UpdateTextTime(float value);
  void OnClickButtonTime(int value);
  void OnClickStartPractice();
  void OnClickResetCommon();
  float Time() const { return time_; }

 protected:
  void Awake() override;

 private:
  BlackjackTrainerSettingPanel& chart_;
  Links links_;
  TrainerRuleChoices choices_;
  engine::Slider* slider_ = nullptr;
  std::array<engine::Toggle*, 3> kinds_{};
  std::array<bool, 3> flags_ = {true, true, true};
  float time_ = -1;
};

class BlackjackTrainerHouseEdgeCalculatorPanel : public engine::Component {
 public:
  struct Links {
    std::function<void(const BlackjackTrainerRules&)> viewChart;
    std::function<void()> back;
  };
  explicit BlackjackTrainerHouseEdgeCalculatorPanel(Links links) : links_(std::move(links)) {}

  void Show();
  const HouseEdgeRules& Choices() const { return rules_; }

 protected:
  void Awake() override;

 private:
  void Init();
  void Calculate();
  void Labels();

  Links links_;
  TrainerRuleChoices choices_;
  HouseEdgeRules rules_;
  engine::Slider* payout_ = nullptr;
  engine::Slider* split_ = nullptr;
  engine::Slider* double_ = nullptr;
  engine::Toggle* resplit_ = nullptr;
  float houseEdge_ = 0.64F;
  bool isInited_ = false;
  bool quiet_ = false;
};

}  // namespace baize
