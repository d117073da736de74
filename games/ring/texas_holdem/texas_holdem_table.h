// Builds the hold'em table under a scene's root: the felt and bars with the speed setting, the
// seats, pots and cards of both layouts (five and seven seats), the raise panel with its pot
// buttons, the action bar with Restart, the settings panel, the rules page, and the controller
// over them. TexasHoldemWidgets is the hold'em table's view on those widgets.
#pragma once

#include "games/ring/ring_widgets.h"
#include "games/ring/texas_holdem/texas_holdem_card_controller.h"
#include "games/ring/texas_holdem/texas_holdem_setting_panel.h"
#include "games/ring/texas_holdem/texas_holdem_table_view.h"

namespace baize {

class TexasHoldemWidgets final : public RingWidgets<TexasHoldemTableView, TexasHoldemGameSettingPanel> {
 public:
  struct Pots {
    Stud5PotController* five;
    Stud5PotController* seven;
  };
  TexasHoldemWidgets(Parts parts, TexasHoldemCardController& cards, Pots pots)
      : RingWidgets(parts), cards_(cards), pots_(pots) {}

  void UseLayout(bool sevenSeats) override;
  void ApplyTimes(const BoardConstant& times, float speed) override;
  void ShowDealer(int seat) override { Widgets().seats->ShowDealer(seat); }
  void DealHoleCard(int seat, int cardId, int cardIndex, int dealerSeat, bool faceUp) override {
    cards_.DealCardToSeat(seat, cardId, cardIndex, dealerSeat, faceUp);
  }
  void DealBoardCard(int cardId, int dealerSeat) override { cards_.DealCommunityCard(cardId, dealerSeat); }
  void ShowWholeHand(int seat, const std::vector<int>& ids) override { cards_.ShowdownFan(seat, ids); }
  void ShowWinner(int seat) override;
  float SweepCards() override;
  TexasHoldemSettings ChosenSettings() const override { return Widgets().settings->Current(); }
  int ChosenAiLevel() const override { return Widgets().settings->AiLevel(); }

 private:
  TexasHoldemCardController& cards_;
  Pots pots_;
  bool seven_ = false;
};

namespace games {

void BuildTexasHoldemTable(engine::Node& root);

}  // namespace games
}  // namespace baize
