/*
 * Builds the pay table's rows from section data and lights the row an outcome falls on. Start
 * fills rows_ in step with sections_, adding rows in display order but storing them by outcome, so
 * lookups need no knowledge of the order shown. Until Start has run, Row finds nothing and returns
 * null.
 */
#include "games/blackjack/blackjack_pay_panels.h"

#include <string>
#include <vector>

namespace baize {

namespace {

// Listed from the best pay down, as players read a pay table.
constexpr std::array<const char*, 5> kMatchNames = {"Non-Suited", "Double Non-suited", "Single Suited",
                                                    "Suited + Non-Suited", "Double Suited"};
// Indexed by win type, in step with k213Pays.
constexpr std::array<const char*, 4> k213Names = {"Straight Flush", "Three of Kind", "Straight", "Flush"};

std::string Pays(int factor) { return std::to_string(factor) + " to 1"; }

// The shared N makes a name without a pay, or a pay without a name, fail to compile.
template <size_t N>
std::vector<BlackjackPayRow> RowsOf(const std::array<const char*, N>& names, const std::array<int, N>& pays) {
  std::vector<BlackjackPayRow> rows;
  for (size_t i = 0; i < N; ++i) rows.push_back({names[i], Pays(pays[i])});
  return rows;
}

std::vector<BlackjackPaySection> SideBetSections(bool with213) {
  // Match must stay section 0 and 21+3 section 1, since MatchRow and Row213 use those fixed
  // indices. The Match pays rise with the kind, so the order is reversed to put kind 4, 18 to 1,
  // on top.
  std::vector<BlackjackPaySection> sections = {{.title = "Match the Dealer",
                                                .rows = RowsOf(kMatchNames, BlackjackPayoutPanel::kMatchPays),
                                                .order = {4, 3, 2, 1, 0},
                                                .lost = BlackjackPayRow{"No match", "Lose"}}};
  if (with213) sections.push_back({.title = "21+3", .rows = RowsOf(k213Names, BlackjackPayoutPanel::k213Pays)});
  return sections;
}

}  // namespace

BlackjackPayoutPanel::BlackjackPayoutPanel(float yOpen, float yClose, bool with213)
    : BlackjackPayoutPanel(yOpen, yClose, SideBetSections(with213)) {}

void BlackjackPayoutPanel::Start() {
  PayoutPanelController::Start();
  for (const BlackjackPaySection& section : sections_) {
    PayoutSection& added = AddSection(section.title);
    Rows& rows = rows_.emplace_back();
    // Sized before the rows are added, because add writes by outcome and order may start with the
    // last one.
    rows.paying.resize(section.rows.size());
    const auto add = [&](size_t outcome) {
      rows.paying[outcome] = &AddRow(added, section.rows[outcome].name, section.rows[outcome].pays);
    };
    if (section.order.empty()) {
      for (size_t outcome = 0; outcome < section.rows.size(); ++outcome) add(outcome);
    }
    for (const int outcome : section.order) add(static_cast<size_t>(outcome));
    if (section.lost) rows.lost = &AddRow(added, section.lost->name, section.lost->pays);
  }
}

PayoutTableItem* BlackjackPayoutPanel::Row(size_t section, int outcome) const {
  // An outcome outside the paying range falls to the losing row, which is null when the section
  // has none.
  if (Paying(section, outcome)) return rows_[section].paying[static_cast<size_t>(outcome)];
  return section < rows_.size() ? rows_[section].lost : nullptr;
}

void BlackjackPayoutPanel::ShowOutcome(size_t section, int outcome) {
  HighlightItem(Row(section, outcome), Paying(section, outcome), true);
}

// The Match the Dealer light of the same deal stays: a player reads both results together.
void BlackjackPayoutPanel::Show213Result(int winType) {
  // A lost 21+3 is win type 4, past the four paying rows, and its section has no losing row, so
  // nothing is lit or scrolled.
  PayoutTableItem* row = Row213(winType);
  if (row == nullptr) return;
  HighlightItem(row, true, false);
  ScrollToBottom();
}

void BlackjackJackpotPanel::Init() {
  BaseJackpotPanelController::Init();
  SetJackpotKey(key_);
}

}  // namespace baize
