/*
 * Fills pooled rows with bars and then plays their reveal. UpdateChartData sets the rows
 * transparent and empty and lists them in current_; AnimUpdateUI comes after it, since Reveal
 * walks that list and starts a bar every 0.2 seconds.
 */
#include "stats/bar_chart_controller.h"

#include <algorithm>

#include "engine/node.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "shell/money_run.h"
#include "shell/money_text.h"

namespace baize {

void BarChartController::Awake() { pool_ = NodePool(GetNode().Require("bars"), "stats/BarRow"); }

// Expects the largest bar first: a zero in front is taken to mean that there is nothing to show.
void BarChartController::UpdateChartData(std::vector<StatChart::Bar> bars) {
  pool_.HideAll();
  current_.clear();
  // Bars of nothing tell nothing: a line says so instead.
  const bool empty = bars.empty() || bars.front().value.IsZero();
  GetNode().SetProperty("empty", empty);
  if (empty) return;
  for (size_t i = 0; i < bars.size(); ++i) {
    engine::Node& node = pool_.Get();
    node.SetProperty("name", bars[i].name);
    node.SetProperty("fill", 0.0);
    node.SetProperty("value", std::string());
    node.SetAlpha(0);
    // Each bar fades a fifth faster than the one before; a sixth would still get a fifth.
    const float fadeTime = kTimeAnim * std::max(0.2F, 1.0F - static_cast<float>(i) / 5.0F);
    current_.push_back({node.GetRef(), std::move(bars[i]), fadeTime});
  }
}

void BarChartController::AnimUpdateUI() { StartRoutine(Reveal(), "reveal"); }

engine::Routine BarChartController::Reveal() {
  co_await engine::NextFrame();
  for (const Shown& shown : current_) {
    RevealBar(shown);
    co_await engine::RealSeconds(kBetweenBars);
  }
}

void BarChartController::RevealBar(const Shown& shown) {
  engine::NodeRef node = shown.node;
  if (!node) return;
  node->SetAlpha(0);
  // Half of the bar's own time: 0.4 seconds for the first, 0.08 from the fifth on.
  engine::tween::FadeTo(*node, 1, shown.fadeTime * 0.5F);
  node->SetProperty("value", std::string("0"));
  engine::tween::Value(*node, 0, shown.bar.fill, kTimeSlide, [node](float fill) {
    if (node) node->SetProperty("fill", static_cast<double>(fill));
  }).SetEase(engine::Ease::OutCubic);
  // Copied because the callbacks run after this call and should not lean on the entry in current_.
  const Money value = shown.bar.value;
  // Counting starts halfway through the slide, at 0.25 seconds, so the number is still running
  // when the bar has reached its length.
  GetWorld().Delays().After(kTimeSlide * 0.5, *node, [this, node, value] {
    if (!node) return;
    StartRoutine(Utility::RunAnimMoney(
        Money(), value, kTimeSlide,
        [node](const Money& step) {
          if (node) node->SetProperty("value", Utility::ConvertToKM(step.Round(0)));
        },
        [node, value] {
          // Writes the exact amount at the end, whatever the last step showed.
          if (node) node->SetProperty("value", Utility::ConvertToKM(value.Round(0)));
        }));
  });
}

}  // namespace baize
