// StatPanelVisualStatController: the all-games page: the hands pie, filled and revealed when the
// page opens, and the wins pie, the losses pie and the biggest-win bars, each revealed the first
// time the page is scrolled down to it after it opened.
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/node.h"
#include "engine/routine.h"

namespace baize {

class PieChartController;
class BarChartController;

class StatPanelVisualStatController final : public engine::Component {
 public:
  // Scroll positions (1 the top) below which each chart is revealed.
  static constexpr float kWinMileStone = 0.85F;
  static constexpr float kLoseMileStone = 0.55F;
  static constexpr float kBiggestMileStone = 0.25F;
  static constexpr int kItemShowSpecific = 6;
  static constexpr double kRevealDelay = 0.01;

  void Show();
  void Dismiss();
  void OnScrollBarValueChange(float y);

  BarChartController& Bars() const { return *bars_; }

 protected:
  void Awake() override;

 private:
  engine::Routine AnimShow();
  bool Shown(float mileStone) const;

  PieChartController* total_ = nullptr;
  PieChartController* win_ = nullptr;
  PieChartController* lose_ = nullptr;
  BarChartController* bars_ = nullptr;
  std::vector<float> shown_;
};

}  // namespace baize
