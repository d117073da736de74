#include "games/blackjack/blackjack_pay_panels.h"

namespace baize {

namespace {

// Listed from the best pay down, as players read a pay table.
constexpr std::array<int, 5> kMatchOrder = {4, 3, 2, 1, 0};
constexpr std::array<const char*, 5> kMatchNames = {"Non-Suited", "Double Non-suited", "Single Suited",
                                                    "Suited + Non-Suited", "Double Suited"};
constexpr std::array<const char*, 4> k213Names = {"Straight Flush", "Three of Kind", "Straight", "Flush"};

std::string Pays(int factor) { return std::to_string(factor) + " to 1"; }

}  // namespace

void BlackjackPayoutPanel::Start() {
  PayoutPanelController::Start();
  PayoutSection& match = AddSection("Match the Dealer");
  for (const int kind : kMatchOrder) {
    match_[static_cast<size_t>(kind)] =
        &AddRow(match, kMatchNames[static_cast<size_t>(kind)], Pays(kMatchPays[static_cast<size_t>(kind)]));
  }
  match_[kMatchRows - 1] = &AddRow(match, "No match", "Lose");
  if (!with213_) return;
  PayoutSection& side = AddSection("21+3");
  for (size_t type = 0; type < k213Pays.size(); ++type)
    side213_[type] = &AddRow(side, k213Names[type], Pays(k213Pays[type]));
}

PayoutTableItem* BlackjackPayoutPanel::MatchRow(int kind) const {
  return kind >= 0 && kind < kMatchRows - 1 ? match_[static_cast<size_t>(kind)] : match_[kMatchRows - 1];
}

PayoutTableItem* BlackjackPayoutPanel::Row213(int winType) const {
  return winType >= 0 && winType < k213Rows ? side213_[static_cast<size_t>(winType)] : nullptr;
}

void BlackjackPayoutPanel::ShowMatchResult(int kind) {
  const bool won = kind >= 0 && kind < kMatchRows - 1;
  HightlightItem(MatchRow(kind), won, true);
}

// The Match the Dealer light of the same deal stays: a player reads both results together.
void BlackjackPayoutPanel::Show213Result(int winType) {
  PayoutTableItem* row = Row213(winType);
  if (row == nullptr) return;
  HightlightItem(row, true, false);
  ScrollToBottom();
}

void BlackjackJackpotPanel::Init() {
  BaseJackpotPanelController::Init();
  SetJackpotKey(key_);
}

}  // namespace baize
