// RingWidgets: the ring table's view on the real widgets: seats and bubbles, the pot, the card
// view, the button bar with its raise panel, and the settings panel. A game's view derives from
// it with its own view interface (View) and settings panel (Panel), and adds its deal.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "games/ring/ring_button_bar.h"
#include "games/ring/ring_card_view.h"
#include "games/ring/ring_pot_view.h"
#include "games/ring/ring_raise_panel.h"
#include "games/ring/ring_seat_list.h"
#include "games/ring/ring_table_view.h"

namespace baize {

// The title of a payment: its pot's name, or for one merged from several pots, what they were
// ("MAIN + SIDE POT", "MAIN + 2 SIDE POTS", "2 SIDE POTS").
inline std::string WonPotsTitle(const std::vector<int>& pots) {
  if (pots.size() == 1) return RingPotView::PotName(pots.front());
  if (pots.empty()) return {};
  const bool main = pots.front() == 0;
  const size_t sides = pots.size() - (main ? 1 : 0);
  const std::string side = sides == 1 ? std::string("SIDE POT") : std::to_string(sides) + " SIDE POTS";
  return main ? "MAIN + " + side : side;
}

template <class Cards, class Panel>
struct RingTableParts;

template <class View, class Panel>
class RingWidgets : public View {
 public:
  struct Parts {
    RingSeatList* seats;
    RingPotView* pot;
    RingCardView* cards;
    RingButtonBar* buttons;
    RingRaisePanel* raise;
    Panel* settings;
    engine::Node* cloth = nullptr;  // the felt its rules are printed on
  };
  explicit RingWidgets(Parts parts) : w_(parts) {}
  // Over the widgets a ring table has built, on the layout it opens on.
  // A table without a speed setting takes the fixed timings once, here.
  template <class Cards>
  explicit RingWidgets(const RingTableParts<Cards, Panel>& t)
      : w_{t.seats, t.five, t.cards, t.frame.buttons, t.frame.raise, t.settings, t.frame.cloth} {
    if (t.speed == nullptr) ApplyRingTimes(RingTimings::GetInstance(), 1, engine::Ease::InSine, {t.five});
  }

  // What the settings panel holds now, as the game's stored record.
  auto ChosenSettings() const -> decltype(std::declval<const Panel&>().Current()) override {
    return w_.settings->Current();
  }

  void SeatPlayers(const std::vector<RingPlayer>& players) override { w_.seats->UpdateAllSeat(players); }
  void HideSeats() override { w_.seats->DismissAllSeat(); }
  void ShowAction(int seat, RingAction action, const Money& roundBet) override {
    w_.seats->ShowPlayerAction(seat, action, roundBet);
  }
  void ShowChips(int seat, const Money& chips) override { w_.seats->UpdateStackLeftOfSeat(seat, chips); }
  void TakeBackBet(int seat, const Money& returned) override {
    w_.seats->UpdatePlayerActionMoneyItem(seat, Money(0) - returned, true);
  }
  void BubbleToPot(int seat) override { w_.seats->MoveActionItemToPot(seat); }
  void ResetBubbles() override { w_.seats->ResetActionItemAllSeat(); }
  void ShowTurn(int seat, float timeLeft, float total) override {
    w_.seats->ShowTimelineOfPlayer(seat, timeLeft, total);
  }
  void HideTurn(int seat) override { w_.seats->DismissTimeLineOfSeat(seat); }
  void ShowFolded(int seat) override { w_.seats->ShowFoldEffect(seat); }
  void ShowAllIn(int seat) override { w_.seats->ShowPlayerAllinEffect(seat); }
  void ShowHandRank(int seat, int handValue) override { w_.seats->ShowPlayerHandRank(seat, handValue); }
  void ShowEmoticon(int seat, EmoticonType type) override { w_.seats->ShowEmoticon(seat, type); }
  void CollectWin(int seat, const Money& won) override { w_.seats->AnimEatMoneyWin(seat, won); }
  void ClearSeatEffects(int seat) override { w_.seats->ClearSeatEffect(seat); }
  void ClearAllSeatEffects() override { w_.seats->ClearAllSeatEffect(); }

  void ShowPot(const Money& total, bool animate) override {
    w_.pot->GetNode().SetActive(true);
    w_.pot->UpdateMoney(total, animate);
  }
  void ShowPots(const std::vector<Money>& pots) override { w_.pot->ShowPots(pots); }
  void PayPot(const Money& amount, int seat, const std::vector<int>& pots) override {
    w_.pot->MoveMoneyFromPotToSeat(amount, seat, WonPotsTitle(pots));
  }
  void HidePot() override {
    w_.pot->DismissAll();
    w_.pot->Dismiss();
  }

  // A stud fan takes each card at its next place.
  void DealHoleCard(int seat, int cardId, int /*cardIndex*/, bool faceUp) override {
    w_.cards->DealCardToSeat(seat, cardId, !faceUp, true);
  }
  void FoldCards(int seat) override { w_.cards->FoldCardAtSeat(seat); }
  void ShowWholeHand(int seat, const std::vector<int>& cards) override { w_.cards->UpdatePlayerCard(seat, cards); }
  void HighlightHand(int seat, const CardHand& /*hand*/, const std::vector<int>& cards) override {
    w_.cards->HighlightCards(seat, cards);
  }
  float SweepCards() override { return w_.cards->MoveAllCardToPot(); }
  void HideCards() override { w_.cards->Dismiss(); }

  void ShowButtons(const std::vector<RingAction>& actions, const Money& callCost, const Money& allIn) override {
    w_.buttons->ShowButton(actions, callCost, allIn);
  }
  void OpenRaisePanel(const Money& minimum, const Money& maximum, const Money& pot, const Money& stake,
                      const Money& userChips, bool potLimit) override {
    w_.buttons->ShowConfirmRaise();
    w_.raise->Show(minimum, maximum, pot, stake, userChips, potLimit);
  }
  void ShowTurnButtonsAgain() override { w_.buttons->ShowLastButtons(); }
  void HideButtons(bool immediately) override { w_.buttons->Dismiss(immediately); }
  void ShowRestart() override { w_.buttons->ShowReStartGameButton(); }

  void PrepareSettings() override { w_.settings->Init(); }
  void ShowSettings() override { w_.settings->Show(); }
  void HideSettings() override {
    if (w_.settings->IsOpen()) w_.settings->Dimiss();
  }
  void PrintRules(const FeltPrintText& print) override {
    if (w_.cloth != nullptr) PrintOnFelt(*w_.cloth, print);
  }

 protected:
  const Parts& Widgets() const { return w_; }
  // Every widget's timing: the cards' flight at the speed, the buttons, the raise panel, each pot's
  // chips in their ease, and the seats' bubbles into the pot in play.
  void ApplyRingTimes(const RingTimings& k, float speed, engine::Ease chipEase,
                      std::initializer_list<RingPotView*> pots) {
    w_.cards->SetTimeConstant(k.timeCardMove, k.timeCardShowUp, k.timeWaitBetweenEachCardDeal);
    w_.cards->SetSpeed(speed);
    w_.buttons->SetSpeed(k.timeShowListActionButtons, k.timeHideListActionButtons);
    w_.raise->SetSpeed(k.timeShowRaisePanel, k.timeHideRaisePanel);
    for (RingPotView* pot : pots) {
      pot->SetSpeed(k.timeShowChipPot, k.maxDelayBetweenChipShowPot, chipEase);
      pot->SetSpeedPotItem(k.timePotMoneyItemMoveFromPotToSeat, k.timePotMoneyItemMoveFromSeatToPot);
    }
    w_.seats->SetSpeed(k.timeFadeInShowActionItem, k.timeFadeInShowActionItem, engine::Ease::Linear,
                       engine::Ease::Linear, k.timePotMoneyItemMoveFromSeatToPot, &w_.pot->PotMoneyTrans());
  }
  // A table with a pot for each of its layouts changes the one in play.
  void UsePot(RingPotView* pot) { w_.pot = pot; }

 private:
  Parts w_;
};

}  // namespace baize
