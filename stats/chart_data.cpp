/*
 * Turns the listed reporters' counters into plain chart models. BuildPie takes its total from
 * StatController and its slices from the reporters, largest first, and gathers what is left of the
 * total into one last slice. BuildBars sorts the biggest wins, cuts the list and scales each bar
 * to the largest. Both go through ExchangeSort, so the order of ties is the one that sort leaves.
 */
#include "stats/chart_data.h"

#include <cmath>
#include <cstdio>

#include "shell/game_identity.h"
#include "stats/exchange_sort.h"
#include "stats/stat_controller.h"

namespace baize::StatChart {

namespace {

using StatReporter::BaseStatReporter;

int CounterOf(const BaseStatReporter& r, WinLosePieType type) {
  switch (type) {
    case WinLosePieType::WIN: return r.GetWin();
    case WinLosePieType::LOSE: return r.GetLose();
    case WinLosePieType::DRAW: return r.GetDraw();
    case WinLosePieType::TOTAL: return r.GetRound();
  }
  return 0;
}

}  // namespace

Pie BuildPie(WinLosePieType type, int itemShowSpecific) {
  int total = 0;
  const char* caption = "";
  switch (type) {
    case WinLosePieType::WIN: total = StatController::GetTotalWin(), caption = "Total win: "; break;
    case WinLosePieType::LOSE: total = StatController::GetTotalLose(), caption = "Total lose: "; break;
    case WinLosePieType::DRAW: total = StatController::GetTotalDraw(), caption = "Total draw: "; break;
    case WinLosePieType::TOTAL: total = StatController::GetTotalHands(), caption = "Total hands: "; break;
  }
  Pie pie{caption + std::to_string(total), {}};

  struct Counted {
    const BaseStatReporter* reporter;
    int value;
  };
  std::vector<Counted> counted;
  for (const BaseStatReporter* reporter : Utility::GetListReporter()) {
    // Games with a zero count are dropped here, so they take up none of the named slices.
    if (const int value = CounterOf(*reporter, type); value != 0) counted.push_back({reporter, value});
  }
  // Sorting the pairs as the values alone would be: equal counts are then named in list order.
  std::vector<int> values;
  for (const Counted& c : counted) values.push_back(c.value);
  ExchangeSort(values, [](int v) { return v; });

  // With itemShowSpecific at 4, up to three games are named. Values of 1 or less are caught first,
  // because the subtraction would otherwise turn a negative number into a huge size_t.
  const size_t named = itemShowSpecific <= 1 ? 0 : std::min(values.size(), static_cast<size_t>(itemShowSpecific - 1));
  std::vector<bool> used(counted.size(), false);
  int64_t remaining = total;
  for (size_t i = 0; i < named; ++i) {
    // Finds the game behind each sorted value. The used flags matter for ties: if two games both
    // have 5, the first 5 takes the earlier reporter and the second 5 the later one.
    for (size_t k = 0; k < counted.size(); ++k) {
      if (used[k] || counted[k].value != values[i]) continue;
      used[k] = true;
      pie.slices.push_back({std::string(Utility::GetGameNameFromGameType(counted[k].reporter->ReporterType())),
                            static_cast<float>(values[i]) / static_cast<float>(total), values[i]});
      remaining -= values[i];
      break;
    }
  }
  // With a total of 40 and named slices of 20, 10 and 5, the remaining 5 become a slice of 0.125.
  // A total of 0 with nothing counted leaves the pie without slices.
  if (remaining >= 1) {
    pie.slices.push_back({"Other", static_cast<float>(remaining) / static_cast<float>(total), remaining});
  }
  return pie;
}

std::vector<Bar> BuildBars(int countShown) {
  std::vector<Bar> bars;
  for (const BaseStatReporter* reporter : Utility::GetListReporter()) {
    bars.push_back({std::string(Utility::GetGameNameFromGameType(reporter->ReporterType())), reporter->GetBiggestWin(),
                    reporter->ReporterType()});
  }
  ExchangeSort(bars, [](const Bar& bar) { return bar.value; });
  if (bars.size() > static_cast<size_t>(countShown)) bars.resize(static_cast<size_t>(countShown));
  // The front bar is the largest after the sort. If it is 600, full is 700, so it fills 6/7 and a
  // win of 350 fills half. When the largest is 0 the division is skipped and the bars stay empty.
  const double full = bars.empty() ? 0 : bars.front().value.ToDouble() / 6 * 7;
  for (Bar& bar : bars) bar.fill = full > 0 ? static_cast<float>(bar.value.ToDouble() / full) : 0;
  return bars;
}

std::string SliceLabel(float fraction) {
  // Cutting to whole tenths comes before the formatting, which would round: 0.1239 gives 123
  // tenths and "12.3%", not "12.4%".
  const double tenths = std::trunc(static_cast<double>(fraction) * 1000.0);
  char text[32];
  std::snprintf(text, sizeof text, "%.1f%%", tenths / 10.0);
  return text;
}

}  // namespace baize::StatChart
