/*
 * Turns a page's description into figures and formats them as text, without touching a window.
 * Fill takes counters from the game's reporter and hand cards from the user controller; CountText,
 * PercentText and ValueText later format the finished rows for display.
 */
#include "stats/stat_page.h"

#include <cmath>
#include <cstdio>

#include "shell/money_text.h"
#include "shell/user_controller.h"
#include "stats/stat_controller.h"

namespace baize::StatPage {

using StatReporter::BaseStatReporter;

Page Fill(const PageDesc& desc) {
  Page page;
  page.type = desc.type;
  page.title = desc.title;
  page.analytics = desc.analytics;
  page.scrollBar = desc.scrollBar;
  page.canReset = desc.type == GameType::BLACKJACK || desc.type == GameType::SPANISH21;
  const BaseStatReporter* reporter = StatController::GetReporter(desc.type);
  // A game without a reporter still gives a full page, with its counts and amounts at zero.
  const int64_t hands = reporter ? reporter->GetRound() : 0;
  for (const RowDesc& rowDesc : desc.rows) {
    Row row{rowDesc.kind, rowDesc.label};
    const int64_t count = reporter ? reporter->Count(rowDesc.counter) : 0;
    switch (rowDesc.kind) {
      case RowKind::Counted:
      case RowKind::Share:
        row.count = count;
        // A share is measured against the rounds of the whole collection, a counted row against
        // this game's own. With 3 of 8 the percentage is 300 / 8 = 37.5.
        row.total = rowDesc.kind == RowKind::Share ? StatController::GetTotalRound(GameType::ALL_IN_ONE) : hands;
        // As the pages always did: an integer product, then a float quotient.
        row.percent = static_cast<float>(row.count * 100) / static_cast<float>(row.total);
        break;
      case RowKind::Plain: row.value = Money(count); break;
      case RowKind::Amount: row.value = reporter ? reporter->Amount(rowDesc.counter) : Money(); break;
    }
    page.rows.push_back(std::move(row));
  }
  UserController& user = UserController::GetInstance();
  if (desc.bestHand) page.bestHand = user.HighestHandCards(desc.type);
  if (desc.worstHand) page.worstHand = user.LowestHandCards(desc.type);
  return page;
}

std::string CountText(int64_t count, int64_t total) { return std::to_string(count) + "/" + std::to_string(total); }

std::string PercentText(float percent) {
  // A total of 0 makes the quotient infinite or not a number, and this is where it becomes
  // readable text.
  if (!std::isfinite(percent)) return "0%";
  char text[32];
  std::snprintf(text, sizeof text, "%.1f%%", static_cast<double>(percent));
  return text;
}

std::string ValueText(const Row& row) {
  // Rounding comes before abbreviation, so fractions of a chip do not reach the shortened text.
  if (row.kind == RowKind::Amount) return Utility::ConvertToKM(row.value.Round(0));
  return row.value.Round(0).ToString();
}

}  // namespace baize::StatPage
