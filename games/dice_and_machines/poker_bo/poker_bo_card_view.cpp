/*
 * Plays the deal and the showing of the hand as two routines over the same row of cards.
 * AnimStartGame has to run first, because it takes the cards that AnimShowHighest greys and
 * lights.
 */
#include "games/dice_and_machines/poker_bo/poker_bo_card_view.h"

#include "cards/card_hand_ranker.h"
#include "engine/node.h"
#include "shell/user_controller.h"

namespace baize {

engine::Routine PokerBoCardView::AnimStartGame(std::vector<int> ids) {
  TakeCards(ids, {});
  for (int i = 0; i < static_cast<int>(ids.size()); ++i) {
    // A missing card is skipped without a pause; a missing spot only means the card turns over
    // where it already lies.
    SpriteCard* card = CardAt(Row::Player, i);
    const engine::Node* spot = SpotOf(Row::Player, i);
    if (card == nullptr) continue;
    engine::Node& node = card->GetNode();
    node.SetLocalEulerAngles(dealRotation);
    const engine::Vec3 at = spot != nullptr ? spot->LocalPosition() : node.LocalPosition();
    const float flipDelay = kFlipAfterLanding * speed_;
    // The callback runs on landing, after this pass of the loop has moved on, so it holds its own
    // copies of the card pointer and the delay.
    card->MoveToPos({at, node.LocalScale(), {}}, timeCardMove * speed_,
                    [card, flipDelay] { card->AnimFlipCard(flipDelay); });
    co_await engine::Seconds(timeCardMove * speed_ * 0.5F);
  }
}

engine::Routine PokerBoCardView::AnimShowHighest(CardHand hand, bool isWin) {
  const std::vector<SpriteCard*> cards = Cards(Row::Player);
  for (SpriteCard* card : cards) {
    card->DoBlackoutEffect();
    co_await engine::Seconds(kGreyStep * speed_);
  }
  UserController::GetInstance().LogHighestHand(hand.GetListCardID(), hand.handRank, GameType::POKER_Bo);
  co_await engine::Seconds(kBeforeLight * speed_);
  for (const Card& lit : LitCards(hand)) {
    for (SpriteCard* card : cards) {
      if (card->ID() == lit.ID()) card->DoHighlightEffect(isWin);
    }
    co_await engine::Seconds(kLightStep * speed_);
  }
}

}  // namespace baize
