// BoardWidgets: the view of a table dealt with a board (hold'em, Omaha) on the real widgets: the
// ring table's, and the two layouts by table size with a pot for each, every widget's timing at
// the table's speed, the dealer button, the deal from the dealer's seat, the board, a computer's
// hand turned and spread at showdown, the winner above the darkened table with the winning cards
// lit, and the sweep. A game's view derives from it with its own view interface (View, a
// BoardTableViewOf the panel's record) and settings panel (Panel), and adds what it shows its own
// way.
#pragma once

#include <utility>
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
  struct Layout {
    const RingLayout* layout;
    RingPotView* pot;  // its own, or one the layouts share
  };
  // parts.cards is the board card view and parts.pot the five-seat layout's, which a table with no
  // hand yet shows.
  BoardWidgets(typename Base::Parts parts, RingBoardCards& cards, Layout five, Layout seven)
      : Base(parts), cards_(cards), five_(five), seven_(seven) {}
  // Over the widgets a board table has built.
  template <class Cards>
  explicit BoardWidgets(const RingTableParts<Cards, Panel>& t)
      : Base(t), cards_(*t.cards), five_{t.fiveLayout, t.five}, seven_{t.sevenLayout, t.seven} {}

  void UseLayout(bool sevenSeats) override {
    const Layout& use = sevenSeats ? seven_ : five_;
    const Layout& other = sevenSeats ? five_ : seven_;
    auto& w = this->Widgets();
    if (w.seats->Layout().name != use.layout->name) {
      // The old seats go, and the cards on their fans with them unless taken back first. The
      // new seats' timing is given again by ApplyTimes, which the table calls next.
      cards_.Dismiss();
      w.seats->SetLayout(*use.layout);
    }
    if (other.pot != use.pot) other.pot->Dismiss();
    this->UsePot(use.pot);
    cards_.SetLayout(*use.layout);
    cards_.SetFoldTarget(&use.pot->PotMoneyTrans());
  }

  void ApplyTimes(const BoardTimings& k, float speed) override {
    this->ApplyRingTimes(k, speed, kChipEase, {five_.pot, seven_.pot});
    this->Widgets().seats->SetEmoticonSpeed(speed);
  }

  void ShowDealer(int seat) override {
    dealer_ = seat;
    this->Widgets().seats->ShowDealer(seat);
  }
  void DealHoleCard(int seat, int cardId, int cardIndex, bool faceUp) override {
    cards_.DealCardToSeat(seat, cardId, cardIndex, dealer_, faceUp);
  }
  void DealBoardCard(int cardId) override { cards_.DealCommunityCard(cardId, dealer_); }
  void ShowWholeHand(int seat, const std::vector<int>& ids) override { cards_.ShowdownFan(seat, ids); }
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
  // The pot's chips come in slowly, then fast.
  static constexpr engine::Ease kChipEase = engine::Ease::InCirc;

  RingBoardCards& cards_;
  Layout five_;
  Layout seven_;
  int dealer_ = 0;  // the seat the hand's cards fly from
};

}  // namespace baize
