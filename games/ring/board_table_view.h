// BoardTableView: what the tables dealt with a board (hold'em, Omaha) do to their widgets beyond
// the ring table's: the layout for the table's size, the timings at its speed, the dealer button,
// the board cards flown from the dealer's seat (the hole cards too), and the winner's seat. At showdown a
// computer seat's whole hand (ShowWholeHand) turns and fans out over its face; the user's stays.
#pragma once

#include "games/ring/ring_speed.h"
#include "games/ring/ring_table_view.h"

namespace baize {

class BoardTableView : public RingTableView {
 public:
  // Six or seven players sit at the seven-seat layout, fewer at the five-seat one.
  virtual void UseLayout(bool sevenSeats) = 0;
  // Every widget's own animations at the table's speed.
  virtual void ApplyTimes(const BoardTimings& times, float speed) = 0;
  // The button at the seat, which the hand's cards then fly from.
  virtual void ShowDealer(int seat) = 0;
  // The next board card from the dealer's seat, face up when it lands.
  virtual void DealBoardCard(int cardId) = 0;
  // The main pot's winner: its seat marked before its winning cards are lit.
  virtual void ShowWinner(int seat) = 0;
};

// A board game's view, with its settings panel's choices (the game's stored record) for the next
// hand.
template <class Settings>
class BoardTableViewOf : public BoardTableView {
 public:
  virtual Settings ChosenSettings() const = 0;
};

}  // namespace baize
