// BoardWidgets: the view of a table dealt with a board (hold'em, Omaha) on the real widgets: the
// ring table's, and the two layouts by table size, every widget's timing at the table's speed,
// the dealer button, the deal from the dealer's seat, the board, the showdown spread, the winner
// above the darkened table with the winning cards lit, and the sweep. A game's view derives from
// it with its own view interface (View, a BoardTableView) and settings panel (Panel).
#pragma once

#include <vector>

#include "games/ring/board_table_view.h"
#include "games/ring/ring_board_cards.h"
#include "games/ring/ring_layout.h"
#include "games/ring/ring_widgets.h"

namespace baize {

template <class View, class Panel>
class BoardWidgets : public RingWidgets<View, Panel> {
  using Base = RingWidgets<View, Panel>;

 public:
  // parts.cards is the board card view; the layouts are the table's five- and seven-seat ones.
  BoardWidgets(typename Base::Parts parts, RingBoardCards& cards, const RingLayout& five, const RingLayout& seven)
      : Base(parts), cards_(cards), five_(five), seven_(seven) {}

  void UseLayout(bool sevenSeats) override {
    const RingLayout& layout = sevenSeats ? seven_ : five_;
    auto& w = this->Widgets();
    if (w.seats->SeatCount() == static_cast<int>(layout.seats.size()) && w.seats->Layout().name == layout.name) return;
    // The old seats go, and the cards on their fans with them unless taken back first. The new
    // seats' timing is given again by ApplyTimes, which the table calls next.
    cards_.Dismiss();
    w.seats->SetLayout(layout);
    cards_.SetLayout(layout);
  }

  void ApplyTimes(const BoardConstant& k, float speed) override {
    auto& w = this->Widgets();
    cards_.SetTimeConstant(k.timeCardMove, k.timeCardShowUp, k.timeWaitBetweenEachCardDeal);
    cards_.SetSpeed(speed);
    cards_.SetFoldTarget(&w.pot->PotMoneyTrans());
    w.seats->SetSpeed(k.timeFadeInShowActionItem, k.timeFadeOutShowActionItem, engine::Ease::Linear,
                      engine::Ease::Linear, k.timePotMoneyItemMoveFromSeatToPot, &w.pot->PotMoneyTrans());
    w.seats->SetEmoticonSpeed(speed);
    w.pot->SetSpeed(k.timeShowChipPot, k.maxDelayBetweenChipShowPot, engine::Ease::InSine);
    w.pot->SetSpeedPotItem(k.timePotMoneyItemMoveFromPotToSeat, k.timePotMoneyItemMoveFromSeatToPot);
    w.raise->SetSpeed(k.timeShowRaisePanel, k.timeHideRaisePanel);
    w.buttons->SetSpeed(k.timeShowListActionButtons, k.timeHideListActionButtons);
  }

  void ShowDealer(int seat) override { this->Widgets().seats->ShowDealer(seat); }
  void DealHoleCard(int seat, int cardId, int cardIndex, int dealerSeat, bool faceUp) override {
    cards_.DealCardToSeat(seat, cardId, cardIndex, dealerSeat, faceUp);
  }
  void DealBoardCard(int cardId, int dealerSeat) override { cards_.DealCommunityCard(cardId, dealerSeat); }
  void FanHand(int seat) override { cards_.MoveCardGroupToMiddle(seat); }
  void ShowWinner(int seat) override {
    auto& seats = *this->Widgets().seats;
    seats.StartRoutine(seats.AnimWinPlayer(seat));
  }
  // Lit among the seat's cards and the board: the cards the server names, no others.
  void HighlightHand(int seat, const CardHand& /*hand*/, const std::vector<int>& cards) override {
    cards_.HighlightCards(seat, cards);
  }
  float SweepCards() override {
    this->Widgets().seats->HideBlackMask();
    return cards_.MoveAllCardToPot();
  }

 private:
  RingBoardCards& cards_;
  const RingLayout& five_;
  const RingLayout& seven_;
};

}  // namespace baize
