// The answers of the street servers (Bonus Six, Let It Ride, Mississippi Stud), in the order of a
// hand: the deal, a street's bet taken with its card to show, the hand settled on the game's fixed
// table, and a fold. Each game fills the fields its rules have and leaves the others empty.
#pragma once

#include <vector>

#include "cards/card.h"
#include "cards/card_hand.h"
#include "cards/side_bets.h"
#include "shell/money.h"
#include "tablekit/server_listener.h"

namespace baize {

struct StreetDeal {
  std::vector<int> cards{};        // the row as the table takes it, face down; the server keeps the rest
  ThreeCardBetResult threeCard{};  // a three-card bonus settled at the deal; empty without a stake
};

// A street's decision taken: the card at `index` in the row is shown.
struct StreetCard {
  int index = 0;
  int card = kEmptyCardSlot;  // its face, when the table learns it only now
  int count = 1;              // the street's bet in antes, or the re-bets made so far
  Money returned{};           // a bet taken back in place of one, 0 when none
  CardHand five{};            // the five ranked, when a decision still follows them
};

struct StreetResult {
  CardHand hand{};            // the hand paid, ranked
  int pays = -1;              // to 1 on `staked`: 0 the stakes back, below that a loss
  Money staked{};             // the main stakes the hand is paid on
  Money win{};                // staked x pays, 0 when it does not pay
  Money booked{};             // what the bankroll took in for the main stakes, stakes included
  int card = kEmptyCardSlot;  // the card shown with the settlement, when the table learns it only now
  int count = 0;              // the last street's bet, in antes
  Money returned{};           // a bet the last decision took back, 0 when none
  ThreeCardBetResult threeCard{};
  SixCardBonusResult sixCard{};

  // The win with its stakes back; none on a loss.
  Money Credited() const { return pays >= 0 ? win + staked : Money(); }
};

struct StreetFold {
  int firstHidden = 0;  // the first card of the row not yet shown
  bool sideBets = false;
  ThreeCardBetResult threeCard{};
  SixCardBonusResult sixCard{};
};

using StreetListener = ServerListener<StreetDeal, StreetCard, StreetResult, StreetFold>;

}  // namespace baize
