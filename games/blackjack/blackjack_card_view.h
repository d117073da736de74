// BlackjackCardView: the one card view of every blackjack table, keyed by pot. It deals the
// opening cards, adds a card to any pot or to the dealer, splits a pot's two cards onto its two
// new pots, turns the dealer's cards, peeks at the hole card, lights the aces of a jackpot and
// tints a busted or surrendered hand. It knows no rules: the table calls it with the ids its
// server drew and decides when each routine runs.
//
// Interface for the table builder:
//   Configure(layout)                 the places of the table (see BlackjackCardLayout); call
//                                     before the first deal. holePos / trapPos / startRotation /
//                                     cardScale of the base are the shoe, the pile and a new card.
//   ConfigureFromShoe(layout)         Configure, dealt from the family's shoe at the right, swept
//                                     to its pile at the left, a new card tilted and at 0.8.
//   Reset()                           every card back to the pool, every hand empty.
//   AnimStartGame(user, dealer)       routine: the opening deal to pot 0 and the dealer, in the
//                                     layout's order; pot 0 and the up card end face up.
//   AnimStartGame(hands, dealer)      the same for tables that deal several hands (pots 1 and 2),
//                                     a card to every hand in turn.
//   DealToPot(pot, id)                routine: one card to a pot, face up on arrival.
//   DealDealer(id, faceUp)            routine: one card to the dealer.
//   AnimSplit(pot, idA, idB, shown)   routine: the pot's two cards go to pots 2p + 1 and 2p + 2;
//                                     with ids >= 0 a second card is dealt to each and shown(pot)
//                                     runs splitShowAfter later (the table shows the hand's total
//                                     there).
//                                     A pot without two cards or without places for its children
//                                     changes nothing.
//   ShowDealerCards()                 routine: every face-down dealer card from the hole card on.
//   AnimPeek(isBlackjack)             routine: lifts the hole card and shows it on a blackjack.
//   HighLightAces(pot)                routine: greys the felt, then frames the pot's aces (a split
//                                     pot's aces are its two first cards, wherever they went).
//   HighLight(cards, won)             routine: greys the felt, then frames these cards (a poker
//                                     hand made of several pots' cards, say), in the player's
//                                     frame when won, else in the other.
//   UnHighLight()                     every card back to normal.
//   TintBusted(pot)                   the pot's cards take the layout's bust tint, in fixed time.
//   Hand(pot), DealerHand()           the cards, in deal order; a card joins its hand the moment
//                                     its deal starts, so quick deals never land on one place.
// Every time is the layout's (named seconds) multiplied by the speed, except the tint and the
// pause of the ace highlight, which are fixed.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "cards/base_card_controller.h"
#include "engine/math.h"
#include "tablekit/table_widgets.h"

namespace baize {

// How a hand grows as cards come: about its anchor, or to the right of its first card.
enum class HandGrowth { Centred, Rightward };

// One hand's place on the felt.
struct HandPlace {
  engine::Vec3 anchor;  // Centred: the hand's middle; Rightward: its first card
  float scale = 1;
  float spacing = 80;  // between neighbours, before any squeeze
  float maxWidth = 0;  // the hand squeezes its spacing to stay this wide (0: never)
  HandGrowth growth = HandGrowth::Centred;
};

struct BlackjackCardLayout {
  std::vector<HandPlace> pots;  // index = pot
  HandPlace dealer;
  // Opening deal: each hand's cards in a row, the dealer's last (the dealer's first when
  // dealerFirst); or with roundByRound a card to every hand in turn, as at a table of several.
  bool dealerFirst = false;
  bool roundByRound = false;
  float dealGap = 0.175F;      // between opening cards, each starting while the last still slides
  float openingSettle = 0.5F;  // after the last opening card starts, before the turns
  float flipGap = 0.2F;        // between cards turned in turn
  float splitGap = 0.2F;       // between the two cards of a split leaving
  float splitSettle = 0.5F;    // after they have left, before the new cards
  float splitShowAfter = 1;    // a split hand's new card dealt, before its total shows
  float splitNextAfter = 0;    // the first hand's total shown, before the second's card
  float peekSeconds = 0.85F;
  engine::Color bustTint{0.62F, 0.6F, 0.66F, 1};
  float tintSeconds = 0.5F;     // fixed
  float highlightPause = 0.5F;  // fixed, between the grey-out and the frames
};

class BlackjackCardView : public BaseCardController, public SpeedWidget, public HandWidget {
 public:
  // Where count cards of a hand lie. Neighbours stay at least kMinFanSpacing x scale apart, so
  // every card's corner index shows however far the hand is squeezed.
  static std::vector<CardPlace> HandPlaces(const HandPlace& place, int count);

  void Configure(BlackjackCardLayout layout);
  void ConfigureFromShoe(BlackjackCardLayout layout);
  const BlackjackCardLayout& Layout() const { return layout_; }

  void Reset();
  void ResetForNextHand() override { Reset(); }
  void SetSpeed(float speed) override { BaseCardController::SetSpeed(speed); }
  struct PotCards {
    int pot = 0;
    std::vector<int> ids;
  };
  engine::Routine AnimStartGame(std::vector<int> userCards, std::vector<int> dealerCards);
  engine::Routine AnimStartGame(std::vector<PotCards> hands, std::vector<int> dealerCards);
  engine::Routine DealToPot(int pot, int id);
  engine::Routine DealDealer(int id, bool faceUp = true);
  engine::Routine AnimSplit(int pot, int idA = -1, int idB = -1, std::function<void(int)> shown = {});
  engine::Routine ShowDealerCards();
  engine::Routine AnimPeek(bool isBlackjack);
  engine::Routine HighLightAces(int pot);
  engine::Routine HighLight(std::vector<SpriteCard*> cards, bool won = true);
  void UnHighLight();
  void TintBusted(int pot);

  const std::vector<SpriteCard*>& Hand(int pot) const;
  const std::vector<SpriteCard*>& DealerHand() const { return dealer_; }
  int PotCount() const { return static_cast<int>(hands_.size()); }

  // Routine: the hand's cards in turn, each framed when among lit and greyed otherwise, kLightGap
  // (times the speed) after each; the rest of the felt keeps its look.
  static constexpr float kLightGap = 0.2F;
  engine::Routine LightInTurn(std::vector<SpriteCard*> hand, std::vector<SpriteCard*> lit);
  // The cards of a hand whose ids are among these, in the hand's order: the cards a hand's value
  // or a side bet's hand is made of, for the light.
  static std::vector<SpriteCard*> Among(const std::vector<SpriteCard*>& hand, std::span<const int> ids);

 private:
  float Scaled(float seconds) const { return seconds * speed_; }
  // A card from the shoe to the next place of the hand; the others close up about it.
  SpriteCard& Deal(std::vector<SpriteCard*>& hand, const HandPlace& place, int id);
  void Relay(const std::vector<SpriteCard*>& hand, const HandPlace& place, size_t upTo);
  bool ValidPot(int pot) const { return pot >= 0 && pot < PotCount(); }

  BlackjackCardLayout layout_;
  std::vector<std::vector<SpriteCard*>> hands_;
  // The two first cards of a pot that was split, for its ace highlight.
  std::vector<std::vector<SpriteCard*>> splitFrom_;
  std::vector<SpriteCard*> dealer_;
};

}  // namespace baize
