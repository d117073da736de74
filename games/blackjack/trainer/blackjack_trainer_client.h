// BlackjackTrainerCllient: the basic-strategy trainer's table. No chips and no bankroll: it opens
// the trainer's menu, runs a drill hand by hand (the deal, the user's play or the time limit, right
// or wrong shown, the next hand), keeps the side panel and the statistics, and opens the set-up,
// chart, calculator, statistics and help panels. Every answer is one round to the rest of the app.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/routine.h"
#include "games/blackjack/trainer/blackjack_trainer_correct_action_holder.h"
#include "games/blackjack/trainer/blackjack_trainer_server.h"
#include "games/blackjack/trainer/blackjack_trainer_stats.h"
#include "tablekit/base_game_scene.h"
#include "tablekit/felt_print.h"

namespace baize {

class BlackjackButtons;
class BlackjackCardView;
class BlackjackTrainerDrillGamePlayPanel;
class BlackjackTrainerDrillResultPanel;
class BlackjackTrainerHouseEdgeCalculatorPanel;
class BlackjackTrainerMenuPanel;
class BlackjackTrainerMiscUiController;
class BlackjackTrainerPracticeSettingPanel;
class BlackjackTrainerSettingPanel;
class BlackjackTrainerStatPanel;
class SpeedPanelController;

class BlackjackTrainerCllient : public BaseGameScene, public BlackjackTrainerListener {
 public:
  // Pauses, seconds at speed 1 unless marked.
  static constexpr double kDrillLead = 0.5;  // fixed
  static constexpr double kAnswered = 0.2;
  static constexpr double kResultShown = 0.5;
  static constexpr double kAfterAd = 0.5;
  static constexpr double kChartResume = 0.5;  // fixed
  static constexpr int kHoleCard = 51;         // never shown

  BlackjackTrainerCllient();
  ~BlackjackTrainerCllient() override;

  static BlackjackTrainerCllient* Instance();

  bool IsGamePlaying() const { return isGamePlaying_; }
  BlackjackTrainerServer& Server() { return *server_; }
  const BlackjackTrainerStatsController& Stats() const { return stats_; }
  const TrainerHand& CurrentCards() const { return currentCards_; }

  void OnStartDrill(const TrainerDrillSetup& setup, int totalHandCount) override;
  void OnStartHand(float timePerRound, const TrainerHand& hand) override;
  void OnHandResult(const TrainerHand& hand, const TrainerHandResult& result) override;

 protected:
  void Awake() override;
  void OnTableStart() override;
  void OnTableEnd() override;

 private:
  void BuildWidgets();
  void BuildPanels();
  engine::Node& PanelNode(const char* path, const char* name);
  BlackjackTrainerSettingPanel& Chart();
  BlackjackTrainerPracticeSettingPanel& Practice();
  BlackjackTrainerHouseEdgeCalculatorPanel& Calculator();
  BlackjackTrainerStatPanel& StatPanel();
  BlackjackTrainerDrillResultPanel& ResultPanel();
  void OnClickPlay(BlackjackAction action);
  void OnClickNextHand();
  void OnClickResultButton();
  void StartDrill(const TrainerDrillSetup& setup);
  engine::Routine AnimFirstStart();
  engine::Routine HandleStartDrill(TrainerDrillSetup setup, int totalHandCount);
  engine::Routine HandleStartHand(float timePerRound, TrainerHand hand);
  engine::Routine HandleHandResult(TrainerHand hand, TrainerHandResult result);
  engine::Routine AnimNextHand();
  void ShowPlayButtons(const TrainerHand& hand);
  void DismissAllExcept(BlackjackAction action);
  void SetPlayAlpha(float alpha);

  BlackjackTrainerCorrectActionHolder holder_;
  std::unique_ptr<BlackjackTrainerServer> server_;
  BlackjackTrainerStatsController stats_;
  engine::Component* serverObject_ = nullptr;  // the engine's routines, apart from the table's
  engine::Node* felt_ = nullptr;               // the cloth the drill's rules are printed on
  BlackjackCardView* cards_ = nullptr;
  BlackjackButtons* buttons_ = nullptr;
  std::vector<engine::Node*> playButtons_;
  engine::Node* nextHand_ = nullptr;
  engine::Node* result_ = nullptr;
  BlackjackTrainerMiscUiController* misc_ = nullptr;
  SpeedPanelController* speedPanel_ = nullptr;
  BlackjackTrainerMenuPanel* menu_ = nullptr;
  BlackjackTrainerDrillGamePlayPanel* side_ = nullptr;
  // Made by their first opening (Chart() and the others below).
  BlackjackTrainerDrillResultPanel* resultPanel_ = nullptr;
  BlackjackTrainerStatPanel* statPanel_ = nullptr;
  BlackjackTrainerSettingPanel* chart_ = nullptr;
  BlackjackTrainerPracticeSettingPanel* practice_ = nullptr;
  BlackjackTrainerHouseEdgeCalculatorPanel* calculator_ = nullptr;
  std::vector<std::pair<std::string_view, uint64_t>> listeners_;
  TrainerHand currentCards_;
  std::optional<BlackjackTrainerStatReporter> lastDrill_;
  bool isGamePlaying_ = false;
  bool drillOnTable_ = false;  // from a drill's start until its result is asked for
};

// What the drill's cloth prints: the dealer's rule, then doubling after a split and the peek.
FeltPrintText TrainerFeltPrint(const BlackjackTrainerRules& rules);

}  // namespace baize
