/*
 * Plays a closed deal from a list of timed steps, and lights or greys rows for the bonus, the fold
 * and the dealer's label.
 */
#include "games/house_poker/closed_row_card_view.h"

#include <algorithm>
#include <utility>

#include "tablekit/hand_rank_item.h"

namespace baize {

void ClosedRowCardView::AnimateStartGame(const std::vector<int>& user, const std::vector<int>& dealer) {
  TakeCards(user, dealer);
  std::vector<DealStep> steps = ClosedHandDeal(deal_.cards, deal_.pauses, deal_.dealerFirstUp);
  // Only the turns of the player's cards take the game's own gap; a dealer's up card keeps the
  // pause it came with.
  for (DealStep& step : steps) {
    if (step.turn && step.row == Row::Player) step.pause = deal_.turnGap;
  }
  StartRoutine(Deal(std::move(steps)), "deal");
}

engine::Routine ClosedRowCardView::LightSixCard(CardHand hand, bool isWin, int dealerCards) {
  // A copy, since the dealer's cards are appended to it and the row itself must stay as dealt.
  std::vector<SpriteCard*> six = Cards(Row::Player);
  const std::vector<SpriteCard*>& dealer = Cards(Row::Dealer);
  // The cap keeps the range inside a dealer row shorter than asked for.
  six.insert(six.end(), dealer.begin(), dealer.begin() + std::min<ptrdiff_t>(dealerCards, std::ssize(dealer)));
  co_await ShowHighestCardSixCard(std::move(hand), isWin, &six);
}

void ClosedRowCardView::FadeOutUserCard() {
  for (SpriteCard* card : Cards(Row::Player)) card->DoBlackoutEffect();
}

void ClosedRowCardView::NameDealer(HandRankItem& label, const CardHand& hand) const {
  if (deal_.named != nullptr) {
    deal_.named(label, hand);
  } else {
    label.ShowPokerHandRank(hand.handRank, game_, false, false);
  }
}

}  // namespace baize
