// BarChartController: the biggest wins as bars on a stats/BarChart template, largest first,
// each grown and counted in turn, a little faster than the one before.
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/routine.h"
#include "stats/chart_data.h"
#include "stats/node_pool.h"

namespace baize {

class BarChartController final : public engine::Component {
 public:
  static constexpr float kTimeAnim = 0.8F;
  static constexpr float kTimeSlide = 0.5F;
  static constexpr float kBetweenBars = 0.2F;

  void UpdateChartData(std::vector<StatChart::Bar> bars);
  void AnimUpdateUI();

 protected:
  void Awake() override;

 private:
  struct Shown {
    engine::NodeRef node;
    StatChart::Bar bar;
    float fadeTime;
  };
  engine::Routine Reveal();
  void RevealBar(const Shown& shown);

  NodePool pool_;
  std::vector<Shown> current_;
};

}  // namespace baize
