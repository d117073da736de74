#include "games/blackjack/three_card_blackjack/three_card_blackjack_payout_table.h"

#include <string>

#include "games/blackjack/three_card_blackjack/three_card_blackjack_server.h"

namespace baize {

namespace {

constexpr std::array<const char*, ThreeCardBlackjackPayoutTable::kRows - 1> kNames = {
    "Three aces", "Two aces, ten", "Two aces", "Ace, two tens", "Ace, ten", "One ace"};

}  // namespace

void ThreeCardBlackjackPayoutTable::Start() {
  PayoutPanelController::Start();
  PayoutSection& acePlus = AddSection("Ace Plus");
  for (size_t i = 0; i < kNames.size(); ++i) {
    const int pay = ThreeCardBlackjackServer::AcePlusPay(static_cast<ThreeCardBlackjackAcePlusWinType>(i));
    rows_[i] = &AddRow(acePlus, kNames[i], std::to_string(pay) + " to 1");
  }
  rows_[kRows - 1] = &AddRow(acePlus, "No ace", "Lose");
  // The main bets: what the dealer's hand and qualification make of ante and play, in rows short
  // enough that the pays' column holds both sections whole.
  PayoutSection& main = AddSection("Ante and Play");
  AddRow(main, "Beat the dealer", "1 to 1");
  AddRow(main, "Tie, dealer < 17", "Push");
  AddRow(main, "Blackjack push", "Ante wins");
}

PayoutTableItem* ThreeCardBlackjackPayoutTable::GetItem(ThreeCardBlackjackAcePlusWinType outcome) const {
  const auto index = static_cast<size_t>(outcome);
  return index < kRows - 1 ? rows_[index] : rows_[kRows - 1];
}

void ThreeCardBlackjackPayoutTable::ShowHightLight(ThreeCardBlackjackAcePlusWinType outcome) {
  const auto index = static_cast<size_t>(outcome);
  HightlightItem(GetItem(outcome), index < kRows - 1, true);
}

}  // namespace baize
