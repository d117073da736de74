// RingBoardCards: the cards of a ring table with a board (hold'em, Omaha), on top of the ring card
// view. Every card flies out of the dealer's seat: the hole cards onto each seat's anchors, the
// board cards into the layout's five board places. A fold darkens the seat's cards and sends them
// to the pot; at showdown a computer seat's cards turn and spread wider, so both ranks and suits
// of every card show; the winning hand is lit among the seat's cards and the board; the sweep
// takes the board last.
//
// Interface (for the table), beside RingCardView's:
//   RingBoardCards(seats, muck)   the seat list whose anchors it fills, where swept cards go
//   SetLayout(layout)             the board places of the layout in play (5 or 7 seats); a card
//                                 past the layout's board has no place and is not dealt
//   SetFoldTarget(node)           where folded cards fly (the pot in play)
//   DealCardToSeat(seat, id, cardIndex, dealerSeat, showOnCompleteDeal)
//                                 a hole card onto anchor cardIndex, from the dealer's seat,
//                                 turned face up on arrival when asked (the user's)
//   DealCommunityCard(id, dealerSeat)  the next board card, turned face up on arrival
//   FoldCardAtSeat(seat)          darkened one after another, then flown to the pot and hidden
//                                 (unless the game keeps that seat's cards, FoldsToPot)
//   MoveCardGroupToMiddle(seat)   the showdown spread of a computer seat; seat 0 keeps its cards
//   ShowdownFan(seat, ids)        the seat's cards face up with their turn, then spread
//   HighlightCards(seat, ids)     the seat's cards and the board darkened, then those ids lit
//   BoardCards(), BoardPlace(i)   the board in deal order, and where card i lies (canvas)
#pragma once

#include <vector>

#include "games/ring/ring_card_view.h"
#include "games/ring/ring_layout.h"

namespace baize {

class RingBoardCards : public RingCardView {
 public:
  // At the normal speed; each is multiplied by the speed factor (SetSpeed).
  static constexpr float kFoldFlight = 0.5F;
  static constexpr float kFoldGap = 0.2F;
  static constexpr float kFanTime = 0.5F;
  static constexpr float kFanGap = 0.25F;

  RingBoardCards(RingSeatList& seats, engine::Node& muck) : RingCardView(seats, muck, muck) {}

  void SetLayout(const RingLayout& layout);
  void SetFoldTarget(engine::Node* node) { foldTarget_ = node; }
  void DealCardToSeat(int seat, int cardID, int cardIndex, int dealerSeat, bool showOnCompleteDeal);
  void DealCommunityCard(int cardID, int dealerSeat);
  void FoldCardAtSeat(int seat) override;
  void MoveCardGroupToMiddle(int seat);
  void ShowdownFan(int seat, const std::vector<int>& ids);
  const std::vector<Card2D*>& BoardCards() { return CardsAt(kBoardKey); }
  engine::Vec2 BoardPlace(int index) const;

 protected:
  std::vector<Card2D*> CardsOfHand(int seat) override;
  // Whether a folded seat's cards leave for the pot, or stay darkened where they lie.
  virtual bool FoldsToPot(int /*seat*/) const { return true; }

 private:
  // The board's cards are kept as one more seat, after every real one, so the pool, the sweep
  // (seats first, then the board) and the dismissal need nothing of their own.
  static constexpr int kBoardKey = 100;

  engine::Routine AnimFold(int seat);
  engine::Routine AnimSpread(int seat);

  RingLayout layout_;
  engine::Node* foldTarget_ = nullptr;
};

}  // namespace baize
