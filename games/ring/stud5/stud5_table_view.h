// Stud5TableView: the five-card stud table's widgets beyond the ring table's: the user's card to
// show (the chooser, the reveal, the darkened hole card), and the settings panel's choices.
#pragma once

#include "games/ring/ring_table_view.h"
#include "games/ring/stud5/stud5_settings.h"

namespace baize {

class Stud5TableView : public RingTableView {
 public:
  // The user's second hole card: face up to the user, darkened.
  virtual void DarkenHoleCard(int seat, int cardId) = 0;
  // After the user's choice: the user's chosen card ends face up, the other darkened; a computer
  // seat turns its second card.
  virtual void RevealCard(int chosenCardId, int seat) = 0;
  virtual void ShowChooser(int card0, int card1, float seconds) = 0;
  virtual void HideChooser() = 0;
  // What the settings panel holds now.
  virtual Stud5Settings ChosenSettings() const = 0;
};

}  // namespace baize
