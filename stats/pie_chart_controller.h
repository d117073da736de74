// PieChartController: a pie of slices with a legend on a stats/PieChart template. A fill
// prepares every piece hidden; the reveal brings the slices in one after another.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/routine.h"
#include "stats/chart_data.h"
#include "stats/node_pool.h"

namespace baize {

class PieChartController final : public engine::Component {
 public:
  static constexpr float kTimeAnim = 0.6F;
  static constexpr float kBetweenSlices = 0.1F;
  static constexpr float kLegendDelay = 0.1F;

  void UpdateChartUI(const StatChart::Pie& pie);
  void AnimUpdateUI();
  bool HaveData() const { return !current_.empty(); }

 protected:
  void Awake() override;

 private:
  struct Piece {
    engine::NodeRef slice;
    engine::NodeRef legend;
    float fraction;
    int64_t value;
  };
  // The palette carries on from fill to fill, taken from its end.
  std::string NextColor();
  engine::Routine Reveal();
  void RevealPiece(const Piece& piece);

  NodePool slices_;
  NodePool legend_;
  std::vector<std::string> working_;
  std::vector<Piece> current_;
};

}  // namespace baize
