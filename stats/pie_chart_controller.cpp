/*
 * Shows a StatChart::Pie as slices and legend rows drawn from two node pools. UpdateChartUI sets
 * colours, start angles and names, records each pair in current_ and leaves them hidden.
 * AnimUpdateUI then starts Reveal, which walks current_ and animates one pair after another, so a
 * fill has to come before the reveal.
 */
#include "stats/pie_chart_controller.h"

#include "engine/node.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "shell/money_run.h"
#include "shell/money_text.h"

namespace baize {

namespace {

// Distinct on the dark panel, warm first, in the theme's family.
constexpr const char* kPalette[] = {"#4FB3A9", "#B58CD9", "#E2705F", "#9FB3C8", "#6FD08C", "#E8C36A"};

}  // namespace

// Gives the pools their containers and templates; a default NodePool has no container to make
// items under, so this must run before the first fill.
void PieChartController::Awake() {
  engine::Node& node = GetNode();
  slices_ = NodePool(node.Require("slices"), "stats/PieSlice");
  legend_ = NodePool(node.Require("legend"), "stats/PieLegendRow");
}

// Colours are taken from the back, and the six are refilled once used up. A first pie of four
// slices leaves two, which the next fill uses before the palette starts over.
std::string PieChartController::NextColor() {
  if (working_.empty()) working_.assign(std::begin(kPalette), std::end(kPalette));
  std::string color = working_.back();
  working_.pop_back();
  return color;
}

void PieChartController::UpdateChartUI(const StatChart::Pie& pie) {
  engine::Node& node = GetNode();
  node.SetProperty("caption", pie.caption);
  const bool empty = pie.slices.empty();
  node.SetProperty("empty", empty);
  node.Require("noData").SetActive(empty);
  // The pools reuse hidden items alone, so hiding the old pieces first lets this fill take them
  // again instead of adding more.
  slices_.HideAll();
  legend_.HideAll();
  current_.clear();
  float start = 0;
  for (const StatChart::PieSlice& model : pie.slices) {
    const std::string color = NextColor();
    engine::Node& slice = slices_.Get();
    slice.SetProperty("color", color);
    slice.SetProperty("start", static_cast<double>(start));
    slice.SetProperty("fill", 0.0);
    slice.SetProperty("label", std::string());
    engine::Node& row = legend_.Get();
    row.SetProperty("color", color);
    row.SetProperty("name", model.name + ":");
    row.SetProperty("value", std::string());
    current_.push_back({slice.GetRef(), row.GetRef(), model.fraction, model.value});
    // Each slice starts where the last one ended: fractions 0.5, 0.3 and 0.2 start at 0, 0.5 and
    // 0.8.
    start += model.fraction;
  }
  // Hidden only once all are taken, so that the pool hands out a new piece for each slice.
  for (const Piece& piece : current_) {
    piece.slice->SetActive(false);
    piece.legend->SetActive(false);
  }
}

void PieChartController::AnimUpdateUI() { StartRoutine(Reveal(), "reveal"); }

engine::Routine PieChartController::Reveal() {
  if (current_.empty()) co_return;
  for (const Piece& piece : current_) {
    RevealPiece(piece);
    // The wait is shorter than a slice's own animation, so neighbours overlap: the pieces begin
    // about 0, 0.1 and 0.2 seconds in.
    co_await engine::RealSeconds(kBetweenSlices);
  }
}

void PieChartController::RevealPiece(const Piece& piece) {
  // The callbacks below run after this call has returned, so they hold copies of the handles and
  // do not refer to an entry of current_, which a new fill clears.
  engine::NodeRef slice = piece.slice;
  engine::NodeRef row = piece.legend;
  if (!slice || !row) return;
  slice->SetActive(true);
  const float fraction = piece.fraction;
  // While the slice grows, the last character of the label, the percent sign, is cut off: for a
  // fraction of 0.25, a fill of 0.1 shows "10.0" and the end shows "25.0%".
  engine::tween::Value(*slice, 0, fraction, kTimeAnim, [slice, fraction](float fill) {
    if (!slice) return;
    slice->SetProperty("fill", static_cast<double>(fill));
    // The share counts up with the fill and ends on its own text.
    slice->SetProperty("label", fill >= fraction
                                    ? StatChart::SliceLabel(fraction)
                                    : StatChart::SliceLabel(fill).substr(0, StatChart::SliceLabel(fill).size() - 1));
  }).SetEase(engine::Ease::OutCubic);
  row->SetActive(true);
  row->SetAlpha(0);
  engine::tween::FadeTo(*row, 1, kTimeAnim).SetDelay(kLegendDelay);
  row->SetProperty("value", std::string("0"));
  const Money value(piece.value);
  // The row shows "0" until the slice has had its 0.6 seconds, then the amount runs for another
  // 0.6. The row is tested again because it may be gone by then.
  GetWorld().Delays().After(kTimeAnim, *row, [this, row, value] {
    if (!row) return;
    StartRoutine(Utility::RunAnimMoney(
        Money(), value, kTimeAnim,
        [row](const Money& step) {
          if (row) row->SetProperty("value", Utility::ConvertMoneyNormal(step));
        },
        [row, value] {
          // The closing callback writes the exact value, whatever the last step showed.
          if (row) row->SetProperty("value", Utility::ConvertMoneyNormal(value));
        }));
  });
}

}  // namespace baize
