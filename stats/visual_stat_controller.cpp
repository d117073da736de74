/*
 * Fills the all-games charts at once but animates them in stages. Show starts a routine that loads
 * the chart data and plays the hands pie; scroll events then play each remaining chart when its
 * threshold is passed. The list of thresholds already passed is shared by both paths and emptied
 * on every Show, so a chart plays once per opening.
 */
#include "stats/visual_stat_controller.h"

#include <algorithm>

#include "engine/widgets.h"
#include "engine/world.h"
#include "stats/bar_chart_controller.h"
#include "stats/pie_chart_controller.h"

namespace baize {

using StatChart::WinLosePieType;

void StatPanelVisualStatController::Awake() {
  engine::Node& node = GetNode();
  total_ = &node.Require("totalPie").AddComponent<PieChartController>();
  win_ = &node.Require("winPie").AddComponent<PieChartController>();
  lose_ = &node.Require("losePie").AddComponent<PieChartController>();
  bars_ = &node.Require("bars").AddComponent<BarChartController>();
  if (auto* scroll = node.GetComponent<engine::ScrollView>()) {
    scroll->AddOnScroll([this](float y) { OnScrollBarValueChange(y); });
  }
}

void StatPanelVisualStatController::Show() {
  // Cleared before the scroll position is set, so that scroll events of this opening meet an empty
  // list.
  shown_.clear();
  engine::Node& node = GetNode();
  node.SetActive(true);
  if (auto* scroll = node.GetComponent<engine::ScrollView>()) scroll->SetNormalizedPosition(1);
  StartRoutine(AnimShow(), "show");
}

void StatPanelVisualStatController::Dismiss() { GetNode().SetActive(false); }

engine::Routine StatPanelVisualStatController::AnimShow() {
  total_->UpdateChartUI(StatChart::BuildPie(WinLosePieType::TOTAL, kItemShowSpecific));
  total_->AnimUpdateUI();
  // Filled here but not animated; these charts wait for OnScrollBarValueChange.
  win_->UpdateChartUI(StatChart::BuildPie(WinLosePieType::WIN, kItemShowSpecific));
  lose_->UpdateChartUI(StatChart::BuildPie(WinLosePieType::LOSE, kItemShowSpecific));
  bars_->UpdateChartData(StatChart::BuildBars());
  co_await engine::NextFrame();
  // Back to the top a second time, now that the charts are filled and a frame has passed.
  if (auto* scroll = GetNode().GetComponent<engine::ScrollView>()) scroll->SetNormalizedPosition(1);
  // With nothing played the empty pies leave the bars in view from the start.
  if (!total_->HaveData()) {
    // Recorded as revealed, so that scrolling down later does not play the bars again.
    shown_.push_back(kBiggestMileStone);
    bars_->AnimUpdateUI();
  }
}

bool StatPanelVisualStatController::Shown(float mileStone) const {
  // Exact float comparison works here because the stored values are copies of the same constants
  // that are looked up.
  return std::find(shown_.begin(), shown_.end(), mileStone) != shown_.end();
}

void StatPanelVisualStatController::OnScrollBarValueChange(float y) {
  auto reveal = [this](float mileStone, std::function<void()> show) {
    // Recorded before the delay starts, since further scroll events may arrive first and would
    // schedule the chart again.
    shown_.push_back(mileStone);
    GetWorld().Delays().After(kRevealDelay, GetNode(), std::move(show));
  };
  // Every chart passed is revealed, so that one long drag leaves none of them empty.
  if (y < kWinMileStone && !Shown(kWinMileStone)) reveal(kWinMileStone, [this] { win_->AnimUpdateUI(); });
  // Separate tests, not an else chain: a jump from 1 to 0.5 reveals wins and losses together and
  // leaves the bars for below 0.25.
  if (y < kLoseMileStone && !Shown(kLoseMileStone)) reveal(kLoseMileStone, [this] { lose_->AnimUpdateUI(); });
  if (y < kBiggestMileStone && !Shown(kBiggestMileStone)) {
    reveal(kBiggestMileStone, [this] { bars_->AnimUpdateUI(); });
  }
}

}  // namespace baize
