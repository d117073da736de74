// Builds the five-card stud table under a scene's root: the felt and bars, the ring widgets on
// stud's layout, the card chooser and settings panel, the rules page, and the controller over
// them. Stud5Widgets is the stud table's view on those widgets.
#pragma once

#include "games/ring/ring_table_parts.h"
#include "games/ring/ring_widgets.h"
#include "games/ring/stud5/stud5_card_controller.h"
#include "games/ring/stud5/stud5_choose_card.h"
#include "games/ring/stud5/stud5_settings.h"
#include "games/ring/stud5/stud5_table_view.h"

namespace baize {

class Stud5Widgets final : public RingWidgets<Stud5TableView, Stud5GameSettingPanel> {
 public:
  Stud5Widgets(const RingTableParts<Stud5Cards, Stud5GameSettingPanel>& parts, Stud5ChooseCardController& chooser)
      : RingWidgets(parts), cards_(*parts.cards), chooser_(chooser) {}

  void DarkenHoleCard(int seat, int cardId) override { cards_.DoBlackoutCardAtSeat(seat, cardId); }
  void RevealCard(int chosenCardId, int seat) override { cards_.RevealPlayerCard(chosenCardId, seat, 1); }
  void ShowChooser(int card0, int card1, float seconds) override { chooser_.Show(card0, card1, seconds); }
  void HideChooser() override { chooser_.Dismiss(); }

 private:
  Stud5Cards& cards_;
  Stud5ChooseCardController& chooser_;
};

}  // namespace baize
