/*
 * Derives the Pair bet's pays from the server's rule and uses them to find a banner text and to
 * build and light the pay table. Both lookups go from a multiple to a row through RowPaying, so
 * the rows and the banner texts must keep the same order, with the losing row last.
 */
#include "games/house_poker/three_card_holdem/three_card_holdem_labels.h"

#include <array>

#include "games/house_poker/three_card_holdem/three_card_holdem_server.h"

namespace baize {

namespace {

// Card ids: rank x 4 + suit, the ace rank 0, the king 12; suits spades, clubs, diamonds, hearts.
constexpr int Id(int rank, int suit) { return rank * 4 + suit; }
constexpr int kAce = 0;
constexpr int kTwo = 1;
constexpr int kSeven = 6;
constexpr int kKing = 12;
constexpr int kSpades = 0;
constexpr int kHearts = 3;

// Each row carries one sample pair of cards: A-A is Id(0, 0) = 0 and Id(0, 3) = 3.
constexpr std::array kRows = {
    PairRow{"A-K suited", Id(kAce, kSpades), Id(kKing, kSpades)},
    PairRow{"A-A", Id(kAce, kSpades), Id(kAce, kHearts)},
    PairRow{"K-K", Id(kKing, kSpades), Id(kKing, kHearts)},
    PairRow{"Any other pair", Id(kTwo, kSpades), Id(kTwo, kHearts)},
    PairRow{"Suited", Id(kTwo, kSpades), Id(kSeven, kSpades)},
    PairRow{"Other hands", Id(kTwo, kSpades), Id(kSeven, kHearts)},
};
constexpr size_t kLosingRow = kRows.size() - 1;

// The banner of each paying row, in row order.
constexpr std::array<const char*, kLosingRow> kWinTexts = {"AK Suited", "Pair of Ace", "Pair of King", "Pair",
                                                           "2 Suited Cards"};

// The first row with the same pay is taken, so two rows paying alike could not be told apart; zero
// or less falls through to the losing row.
size_t RowPaying(int multiple) {
  for (size_t row = 0; row < kLosingRow; ++row) {
    if (multiple > 0 && PairRowPays(kRows[row]) == multiple) return row;
  }
  return kLosingRow;
}

}  // namespace

std::span<const PairRow> PairRows() { return kRows; }

int PairRowPays(const PairRow& row) { return ThreeCardHoldemServer::CalculatePairMoneyWinFactor(row.card0, row.card1); }

std::string PairWinText(int multiple) {
  const size_t row = RowPaying(multiple);
  return row < kLosingRow ? kWinTexts[row] : "";
}

void ThreeCardHoldemPayoutTable::Start() {
  PayoutPanelController::Start();
  PayoutSection& section = AddSection("Pair pays");
  // Row indexes must match kRows, so a repeated Start begins from an empty list.
  rows_.clear();
  for (const PairRow& row : kRows) {
    const int pays = PairRowPays(row);
    PayoutTableItem& item = AddRow(section, row.name, pays > 0 ? "" : "Lose");
    if (pays > 0) item.UpdateTextPayout(pays);
    rows_.push_back(&item);
  }
}

void ThreeCardHoldemPayoutTable::HighlightPairCard(int multiple) {
  const size_t row = RowPaying(multiple);
  // Before Start the list is empty and nothing lights.
  if (row < rows_.size()) HighlightItem(rows_[row], row < kLosingRow, false);
}

}  // namespace baize
