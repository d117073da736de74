/*
 * Fills one row's node properties and animates its numbers. Each fill goes through Begin, which
 * stops the previous count and resets the shared properties, before it writes its own values.
 * Counted and single-value rows then keep their running routine in run_, while a hand is written
 * at once.
 */
#include "stats/stat_info_item.h"

#include "engine/node.h"
#include "engine/world.h"
#include "shell/money_run.h"
#include "shell/money_text.h"
#include "stats/stat_page.h"

namespace baize {

std::string StatInfoItem::CountUpText(int64_t count, int64_t total, float t) {
  if (t >= kCountSeconds) return StatPage::CountText(count, total);
  const double share = static_cast<double>(t) / kCountSeconds;
  // For 30 of 80 the text is "7/40" at 0.25 seconds, as 7.5 is cut to 7, and "22/120" at 0.75;
  // from one second on it is exactly "30/80".
  return StatPage::CountText(static_cast<int64_t>(static_cast<double>(count) * share),
                             static_cast<int64_t>(static_cast<double>(total) * 2 * share));
}

void StatInfoItem::Begin(std::string label, bool hand, bool showPercent) {
  // Rows are reused for other pages, so a count still running would write the old page's numbers
  // over the new ones.
  StopRoutine(run_);
  engine::Node& node = GetNode();
  node.SetActive(true);
  node.SetProperty("label", std::move(label));
  node.SetProperty("hand", hand);
  node.SetProperty("showPercent", showPercent);
  node.SetProperty("percent", std::string());
}

void StatInfoItem::SetInfo(std::string label, int64_t count, int64_t total, float percent) {
  Begin(std::move(label), false, true);
  run_ = StartRoutine(CountUp(count, total, percent));
}

engine::Routine StatInfoItem::CountUp(int64_t count, int64_t total, float percent) {
  engine::Node& node = GetNode();
  float t = 0;
  while (t < kCountSeconds) {
    node.SetProperty("count", CountUpText(count, total, t));
    co_await engine::NextFrame();
    t += GetWorld().GetClock().FrameTime();
  }
  // Here t has reached kCountSeconds, so the exact figures are written whatever the last frame's
  // length; the percentage, blank since Begin, appears only now.
  node.SetProperty("count", CountUpText(count, total, t));
  node.SetProperty("percent", StatPage::PercentText(percent));
}

void StatInfoItem::ShowBasic(std::string label, const Money& value, bool isMoney) {
  Begin(std::move(label), false, false);
  engine::Node& node = GetNode();
  node.SetProperty("count", std::string("0"));
  // The callbacks hold a reference they can test rather than a bare pointer, because the node may
  // be gone when a step runs.
  engine::NodeRef ref = node.GetRef();
  auto step = [ref, isMoney](const Money& current) {
    if (ref) ref->SetProperty("count", isMoney ? Utility::ConvertMoneyNormal(current) : current.Round(0).ToString());
  };
  const StatPage::Row row{isMoney ? StatPage::RowKind::Amount : StatPage::RowKind::Plain, {}, 0, 0, 0, value};
  // The steps show running values, and the end replaces them with the page's own final text, which
  // for money is the abbreviated form.
  auto end = [ref, text = StatPage::ValueText(row)] {
    if (ref) ref->SetProperty("count", text);
  };
  run_ = StartRoutine(Utility::RunAnimMoney(Money(), value, kCountSeconds, step, end));
}

void StatInfoItem::ShowCards(std::string label, const std::array<int, 5>& cards) {
  Begin(std::move(label), true, false);
  for (size_t i = 0; i < cards.size(); ++i) {
    GetNode().SetProperty("card" + std::to_string(i), static_cast<int64_t>(cards[i]));
  }
}

void StatInfoItem::SetShade(bool shade) { GetNode().SetProperty("shade", shade); }

}  // namespace baize
