// RingCardView: the cards of a ring table's seats. It deals pooled canvas cards from the
// dealing point onto a seat's fan, turns them, darkens a hole card, folds a seat's cards, shows a
// seat's whole hand at showdown, lights the cards that make a hand and clears every card to the
// muck. The table decides every card, face and moment; the deals that differ by game (stud's
// card to show, hold'em's board) are the games' own, on top of this.
//
// Interface (for the table):
//   RingCardView(seats, dealStart, muck)  the seat list whose fans it fills, where dealt
//                                 cards start and where cleared cards go
//   SetTimeConstant(move, flip, gap)  card flight, card turn, spacing of the clearing
//   SetSpeed(speed)               the flip factor of every card
//   DealCardToSeat(seat, id, faceDown, animate, done)
//                                 the seat's next card onto its next anchor; done right after
//                                 the flight starts
//   GetListCardOfSeat(seat)       a seat's cards in deal order (seat 0's list for a bad number)
//   FoldCardAtSeat(seat)          face-down cards darken, face-up ones turn over and darken
//   UpdatePlayerCard(seat, ids)   the seat's whole hand face up, dealt without flight if short
//   HighlightCards(seat, ids)     every card of the seat darkened, then those ids lit, in order
//   SetHighlightPace(pace)        the gaps of that darkening and lighting (a table's own)
//   SetArrivalGrow(seconds)       a dealt card lands small and grows to its place's size
//   DoBlackoutCardAtSeat(seat, id)  that card darkens 0.8 s later (a hole card)
//   MoveAllCardToPot() -> seconds, CalculateTimeMoveAllCardToPot()
//   CleatCardAtSeat(seat)
//   Dismiss()                     every card back in the pool, and every animation of them ended
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "cards/card_2d.h"
#include "engine/component.h"
#include "engine/delayed_calls.h"
#include "engine/tween.h"
#include "games/ring/ring_seat_list.h"

namespace baize {

class RingCardView : public engine::Component {
 public:
  static constexpr float kBlackoutDelay = 0.8F;      // fixed
  static constexpr float kHighlightDarken = 0.069F;  // fixed, after each card
  static constexpr float kHighlightLight = 0.12F;    // fixed, after each card
  static constexpr float kDealtScale = 0.6F;         // of its place's size, as a dealt card sets out

  // Seconds of a highlight: after each card darkened, between the two, after each card lit.
  struct HighlightPace {
    float darken = kHighlightDarken;
    float pause = 0;
    float light = kHighlightLight;
  };

  RingCardView(RingSeatList& seats, engine::Node& dealStart, engine::Node& muck)
      : seats_(&seats), dealStart_(&dealStart), muck_(&muck) {}

  void SetTimeConstant(float timeCardMove, float timeCardShow, float timeBetweenEachCard);
  void SetSpeed(float speed);
  void DealCardToSeat(int seat, int cardID, bool isFaceDown, bool doAnimMove, std::function<void()> done = {});
  std::vector<Card2D*>& GetListCardOfSeat(int seat);
  virtual void FoldCardAtSeat(int seat);
  engine::Routine AnimFoldCardAtSeat(int seat);
  void UpdatePlayerCard(int seat, const std::vector<int>& ids);
  void HighlightCards(int seat, std::vector<int> ids);
  void SetHighlightPace(const HighlightPace& pace) { pace_ = pace; }
  // Zero: the card grows on its way and lands at its size.
  void SetArrivalGrow(float seconds) { arrivalGrow_ = seconds; }
  engine::Routine AnimHighlightCards(int seat, std::vector<int> ids);
  void DoBlackoutCardAtSeat(int seat, int cardID);
  float MoveAllCardToPot();
  float CalculateTimeMoveAllCardToPot() const;
  void CleatCardAtSeat(int seat);
  void Dismiss();
  // Makes the pool hold at least count hidden cards, so that a table makes its cards once.
  void Prewarm(size_t count);
  size_t PoolSize() const { return pool_.size(); }
  size_t ShownCardCount() const;

 protected:
  Card2D& GetCard(int seat);
  // The cards kept under a key, made empty when new.
  std::vector<Card2D*>& CardsAt(int key) { return cardsOfSeat_[key]; }
  // The seat's next card onto its anchor, starting at `from` (the deal point, or a dealer's seat).
  Card2D& DealFrom(int seat, int cardID, int anchor, bool isFaceDown, const engine::Node& from);
  // The cards a seat's hand is lit among: its own, and at a table with a board the board's too.
  virtual std::vector<Card2D*> CardsOfHand(int seat) { return GetListCardOfSeat(seat); }
  RingSeatList& Seats() const { return *seats_; }
  engine::Node& Muck() const { return *muck_; }
  float TimeCardShow() const { return timeCardShow_; }
  float TimeCardMove() const { return timeCardMove_; }
  // A card's flight that Dismiss ends with the routines, so none lands on a card dealt anew.
  void Fly(engine::Node& node, engine::Vec2 to, float seconds, std::function<void()> done);
  // The table's speed factor (1 until one is set): a table's own waits that scale with it.
  float SpeedFactor() const { return speed_ > 0 ? speed_ : 1; }
  // A new card of the pool; a table whose cards carry more makes its own kind.
  virtual Card2D& MakeCard(const std::string& name) { return Card2D::Create(GetNode(), name); }

 private:
  engine::Routine AnimMoveAllCardToPot();

  RingSeatList* seats_;
  engine::Node* dealStart_;
  engine::Node* muck_;
  float timeCardMove_ = 1;
  float timeCardShow_ = 0.5F;
  float timeBetweenEachCard_ = 1;
  float speed_ = 0;
  HighlightPace pace_;
  float arrivalGrow_ = 0;
  std::vector<Card2D*> pool_;
  std::map<int, std::vector<Card2D*>> cardsOfSeat_;
  std::vector<engine::TweenRef> flights_;
  std::vector<engine::DelayHandle> delays_;
};

}  // namespace baize
