// The card, chip and pay-table views of the Poker War table: the player's one card against the
// dealer's two, the trade that spends the card for a new one, and the comparison that lights every
// card of the top rank; the ante, perfect-match, trade and raise spots.
#pragma once

#include <vector>

#include "engine/routine.h"
#include "games/baccarat_war/poker_war/poker_war_server.h"
#include "games/baccarat_war/prewarmed_chip_view.h"
#include "tablekit/house_row_card_view.h"

namespace baize {

class PokerWarCardView : public HouseRowCardView {
 public:
  // Seconds at speed 1, after a card's move (in move times) and around a turn.
  static constexpr float kAfterUserMove = 1.2F;
  static constexpr float kAfterTradeMove = 1.3F;
  static constexpr float kBeforeTradeDeal = 0.5F;
  static constexpr float kAfterDealerMove = 1.2F;
  static constexpr float kAfterTurn = 0.75F;
  static constexpr float kDealerTurnGap = 0.5F;
  static constexpr float kGreyed = 0.5F;

  static constexpr size_t kMostCards = 4;  // three dealt and a traded one

  PokerWarCardView() : HouseRowCardView(GameType::POKER_WAR) {}

  // The player's card face up, then the dealer's two face down. The player's card moves at the
  // same pace at every speed; the waits around it follow the speed.
  engine::Routine AnimStartGame(int userCard, int dealerCard, int dealerCard2);
  // The held card to the pile, and the new one dealt and turned in its place.
  engine::Routine AnimTradeCard(int newCard);
  // The dealer's cards turned in order.
  engine::Routine ShowDealerCard() { return TurnCards(Row::Dealer, 0, 2, kDealerTurnGap, true); }
  // All three grey, then every card of the top rank lit in its side's frame.
  engine::Routine ShowHighestCard();

  // The card the player holds now.
  SpriteCard* UserCard() const { return traded_ != nullptr ? traded_ : CardAt(Row::Player, 0); }

 protected:
  // The pool is made before the first hand, so that a trade never grows it.
  void Start() override {
    HouseRowCardView::Start();
    Prewarm(kMostCards);
  }

 private:
  SpriteCard* traded_ = nullptr;
};

class PokerWarChipController : public PrewarmedChipView {
 public:
  static constexpr const char* kPerfectMatch = "perfectMatch";
  static constexpr const char* kTrade = "trade";
};

}  // namespace baize
