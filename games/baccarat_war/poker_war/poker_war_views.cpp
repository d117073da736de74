#include "games/baccarat_war/poker_war/poker_war_views.h"

#include <algorithm>

#include "engine/node.h"

namespace baize {

engine::Routine PokerWarCardView::AnimStartGame(int userCard, int dealerCard, int dealerCard2) {
  traded_ = nullptr;
  TakeCards({userCard}, {dealerCard, dealerCard2});
  const float landed = timeCardMove * kAfterDealerMove;
  co_await Deal({{.row = Row::Player, .index = 0, .pause = timeCardMove * kAfterUserMove, .moveFixed = true},
                 {.row = Row::Player, .index = 0, .turn = true, .pause = kAfterTurn},
                 {.row = Row::Dealer, .index = 0, .pause = landed},
                 {.row = Row::Dealer, .index = 1, .pause = landed}});
}

engine::Routine PokerWarCardView::AnimTradeCard(int newCard) {
  SpriteCard* old = UserCard();
  // The new card waits face down at the shoe while the old one leaves.
  SpriteCard& fresh = ReadyCard(newCard);
  // The old card is spent: it goes out of sight on the pile, and the hand's sweep passes it by.
  if (old != nullptr) {
    old->MoveToPos(trapPos, timeCardMove * speed_, [ref = old->GetNode().GetRef(), old] {
      if (ref) old->GetNode().SetActive(false);
    });
  }
  co_await engine::Seconds(timeCardMove * kBeforeTradeDeal * speed_);
  traded_ = &fresh;
  DealTo(fresh, SpotOf(Row::Player, 0), false, true);
  co_await engine::Seconds(timeCardMove * kAfterTradeMove * speed_);
  fresh.AnimFlipCard(0);
  co_await engine::Seconds(kAfterTurn * speed_);
}

engine::Routine PokerWarCardView::ShowHighestCard() {
  std::vector<SpriteCard*> shown = Cards(Row::Dealer);
  if (SpriteCard* user = UserCard()) shown.insert(shown.begin(), user);
  int top = 0;
  for (SpriteCard* card : shown) top = std::max(top, PointAceHigh(card->ID()));
  for (SpriteCard* card : shown) card->DoBlackoutEffect();
  co_await engine::Seconds(kGreyed * speed_);
  for (SpriteCard* card : shown) {
    if (PointAceHigh(card->ID()) == top) card->DoHighlightEffect(card == UserCard());
  }
}

}  // namespace baize
