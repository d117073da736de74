#include "stats/stat_page.h"

#include <cmath>
#include <cstdio>

#include "shell/money_text.h"
#include "shell/user_controller.h"
#include "stats/stat_controller.h"

namespace baize::StatPage {

using StatReporter::BaseStatReporter;

Page Fill(const PageSpec& spec) {
  Page page;
  page.type = spec.type;
  page.title = spec.title;
  page.analytics = spec.analytics;
  page.scrollBar = spec.scrollBar;
  page.canReset = spec.type == GameType::BLACKJACK || spec.type == GameType::SPANISH21;
  const BaseStatReporter* reporter = StatController::GetReporter(spec.type);
  const int64_t hands = reporter ? reporter->GetRound() : 0;
  for (const RowSpec& rowSpec : spec.rows) {
    Row row{rowSpec.kind, rowSpec.label};
    const int64_t count = reporter ? reporter->Count(rowSpec.counter) : 0;
    switch (rowSpec.kind) {
      case RowKind::Counted:
      case RowKind::Share:
        row.count = count;
        row.total = rowSpec.kind == RowKind::Share ? StatController::GetTotalRound(GameType::ALL_IN_ONE) : hands;
        // As the pages always did: an integer product, then a float quotient.
        row.percent = static_cast<float>(row.count * 100) / static_cast<float>(row.total);
        break;
      case RowKind::Plain: row.value = Money(count); break;
      case RowKind::Amount: row.value = reporter ? reporter->Amount(rowSpec.counter) : Money(); break;
    }
    page.rows.push_back(std::move(row));
  }
  UserController& user = UserController::GetInstance();
  if (spec.bestHand) page.bestHand = user.HighestHandCards(spec.type);
  if (spec.worstHand) page.worstHand = user.LowestHandCards(spec.type);
  return page;
}

std::string CountText(int64_t count, int64_t total) { return std::to_string(count) + "/" + std::to_string(total); }

std::string PercentText(float percent) {
  if (!std::isfinite(percent)) return "0%";
  char text[32];
  std::snprintf(text, sizeof text, "%.1f%%", static_cast<double>(percent));
  return text;
}

std::string ValueText(const Row& row) {
  if (row.kind == RowKind::Amount) return Utility::ConvertToKM(row.value.Round(0));
  return row.value.Round(0).ToString();
}

}  // namespace baize::StatPage
