/*
 * Shows the poker bet's pays and lights the row of a winning hand. The fixed rows go to the base
 * panel, the two pair rows are added through its hook, and HighLight picks between them.
 */
#include "games/blackjack/caribbean/caribbean_pay_table.h"

#include <array>

#include "cards/card_hand.h"
#include "games/blackjack/caribbean/caribbean_poker_bet.h"

namespace baize {

namespace {

// These texts repeat the odds of kCaribbeanPokerPays by hand, so a change to either must be made
// in both.
constexpr std::array<PayoutRowText, 9> kPokerRows = {{{"Royal flush", "250 to 1"},
                                                      {"Straight flush", "150 to 1"},
                                                      {"Four of a kind", "50 to 1"},
                                                      {"Full house", "25 to 1"},
                                                      {"Flush", "7 to 1"},
                                                      {"Straight", "4 to 1"},
                                                      {"Three of a kind", "3 to 1"},
                                                      {"Two pair", "2 to 1"},
                                                      {"Other hands", "Lose"}}};

}  // namespace

CaribbeanPayTable::CaribbeanPayTable(float yOpen, float yClose)
    : PokerPayOutPanelController(yOpen, yClose, "Poker bet", kPokerRows) {}

void CaribbeanPayTable::AddRowsAboveLoss(PayoutSection& section) {
  // Kept because HighLight reaches this row by pointer and not by a lookup on the hand's value.
  pair10A_ = &AddRow(section, "Pair 10-A", "1 to 1");
  AddRow(section, "Pair 2-9", "Push");
}

void CaribbeanPayTable::HighLight(int value, int returns) {
  if (returns <= 1) return;
  // Pushes and losses have already returned, so a value below two pair here can only be a paying
  // pair.
  PayoutTableItem* row = value >= CardHandRank::TWO_PAIR_RANK ? GetItemStandardPoker(value, 0) : pair10A_;
  HighlightItem(row, true, true);
}

}  // namespace baize
