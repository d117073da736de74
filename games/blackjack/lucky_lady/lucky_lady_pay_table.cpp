/*
 * Builds the Lucky Lady rows of the pay panel and lights the row of a settled deal. Start makes a
 * row per outcome from the name, count and pay helpers and keeps its pointer for ShowResult to
 * rewrite later. The enum value indexes the names, the pays and the rows alike, so all three must
 * keep the same order.
 */
#include "games/blackjack/lucky_lady/lucky_lady_pay_table.h"

#include <string>

#include "stats/stat_controller.h"

namespace baize {

namespace {

constexpr std::array<const char*, 6> kNames = {"Q♥ pair + dealer BJ", "Q♥ pair",     "Matched 20",
                                               "Suited 20",           "Unsuited 20", "Other hands"};

std::string Pays(LuckyLadyWinType type) {
  const int pays = kLuckyLadyPays[static_cast<size_t>(type)];
  return pays > 0 ? std::to_string(pays) + " to 1" : std::string("Lose");
}

// NONE has no counter and falls through to 0, which Named then leaves out of the row's text.
int CountOf(LuckyLadyWinType type) {
  const auto& stats = StatController::LuckyLadyBlackjack();
  switch (type) {
    case LuckyLadyWinType::Q_HEART_DEALER_BJ: return stats.GetQheartDealerBJCount();
    case LuckyLadyWinType::Q_HEART: return stats.GetQheartCount();
    case LuckyLadyWinType::MATCH_20: return stats.GetMatch20Count();
    case LuckyLadyWinType::SUITED_20: return stats.GetSuit20Count();
    case LuckyLadyWinType::UNSUITED_20: return stats.GetUnSuit20Count();
    case LuckyLadyWinType::NONE: break;
  }
  return 0;
}

std::string Named(LuckyLadyWinType type, int count) {
  const std::string name = kNames[static_cast<size_t>(type)];
  return type == LuckyLadyWinType::NONE ? name : name + " (" + std::to_string(count) + ")";
}

}  // namespace

void LuckyLadyPayTable::Start() {
  PayoutPanelController::Start();
  PayoutSection& section = AddSection("Lucky Lady");
  for (size_t i = 0; i < rows_.size(); ++i) {
    const auto type = static_cast<LuckyLadyWinType>(i);
    rows_[i] = &AddRow(section, Named(type, CountOf(type)), Pays(type));
  }
}

// The count comes from the caller and is not read again from the statistics. Until Start has
// filled the rows their pointers are null and the call does nothing.
void LuckyLadyPayTable::ShowResult(LuckyLadyWinType type, int count) {
  PayoutTableItem* row = Row(type);
  if (row == nullptr) return;
  row->UpdateTextRank(Named(type, count));
  HighlightItem(row, type != LuckyLadyWinType::NONE, true);
}

}  // namespace baize
