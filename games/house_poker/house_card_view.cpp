#include "games/house_poker/house_card_view.h"

#include "cards/card_hand_ranker.h"
#include "cards/three_card_hand_ranker.h"
#include "engine/node.h"
#include "shell/user_controller.h"

namespace baize {

HouseCardLayout HouseCardLayout::JubileeDraw() {
  return {.boardCards = 5,
          .pauses = {.afterUser0 = 0.25F,
                     .afterUser1 = 0.4F,
                     .afterBoardCard = 0.175F,
                     .afterDealer0 = 0.25F,
                     .dealer0PauseFixed = true,
                     .afterDealer1 = 0.25F,
                     .betweenUserFlips = 0.2F},
          .boardTakesSpotScale = true,
          .ranker = Ranker::FiveCard,
          .bestHandGame = GameType::JUBILEE_DRAW};
}

HouseCardLayout HouseCardLayout::ThreeCardHoldem() {
  return {.boardCards = 3,
          .pauses = {.afterUser0 = 0.2F,
                     .afterUser1 = 0.4F,
                     .afterBoardCard = 0.1F,
                     .afterDealer0 = 0.2F,
                     .dealer0PauseFixed = false,
                     .afterDealer1 = 0.2F,
                     .betweenUserFlips = 0.2F},
          .boardTakesSpotScale = false,
          .ranker = Ranker::ThreeCard,
          .bestHandGame = GameType::THREE_CARD_HOLDEM};
}

void HouseCardView::AnimateStartGame(int user0, int user1, int dealer0, int dealer1, std::vector<int> board,
                                     bool turnFirstBoardCard) {
  // The last hand's cards are still on their way to the pile: they go at once, so that the pool
  // serves this hand from them and the sweep's end cannot hide the new cards.
  StopRoutine("sweep");
  for (SpriteCard* card : Pool()) card->GetNode().SetActive(false);
  board_.clear();
  board.resize(static_cast<size_t>(layout_.boardCards), kEmptyCardSlot);
  const auto take = [this](int id) {
    SpriteCard& card = GetCard();
    // Face down at the shoe until its deal move; a taken card stays active, or the pool would
    // hand it out again.
    MakeCardReady(card, id);
    return &card;
  };
  for (const int id : board) board_.push_back(take(id));
  user0_ = take(user0);
  user1_ = take(user1);
  dealer0_ = take(dealer0);
  dealer1_ = take(dealer1);
  StartRoutine(AnimDeal(turnFirstBoardCard), "deal");
}

void HouseCardView::DealTo(SpriteCard& card, const engine::Node* spot, bool takeScale) {
  engine::Node& node = card.GetNode();
  node.SetLocalEulerAngles(dealRotation);
  const engine::Vec3 at = spot != nullptr ? spot->LocalPosition() : node.LocalPosition();
  const engine::Vec3 scale = takeScale && spot != nullptr ? spot->LocalScale() : node.LocalScale();
  card.MoveToPos({at, scale, {}}, timeCardMove * speed_);
}

engine::Routine HouseCardView::AnimDeal(bool turnFirstBoardCard) {
  const HouseDealPauses& p = layout_.pauses;
  DealTo(*user0_, spots_.user0, false);
  co_await engine::Seconds(p.afterUser0 * speed_);
  DealTo(*user1_, spots_.user1, false);
  co_await engine::Seconds(p.afterUser1 * speed_);
  for (size_t i = 0; i < board_.size(); ++i) {
    DealTo(*board_[i], i < spots_.board.size() ? spots_.board[i] : nullptr, layout_.boardTakesSpotScale);
    co_await engine::Seconds(p.afterBoardCard * speed_);
  }
  DealTo(*dealer0_, spots_.dealer0, false);
  co_await engine::Seconds(p.dealer0PauseFixed ? p.afterDealer0 : p.afterDealer0 * speed_);
  DealTo(*dealer1_, spots_.dealer1, false);
  co_await engine::Seconds(p.afterDealer1 * speed_);
  user0_->AnimFlipCard(0);
  co_await engine::Seconds(p.betweenUserFlips * speed_);
  user1_->AnimFlipCard(0);
  if (turnFirstBoardCard && !board_.empty()) {
    co_await engine::Seconds(p.betweenUserFlips * speed_);
    board_.front()->AnimFlipCard(0);
  }
}

void HouseCardView::TurnBoard(int index) {
  if (index >= 0 && static_cast<size_t>(index) < board_.size()) board_[static_cast<size_t>(index)]->AnimFlipCard(0);
}

engine::Routine HouseCardView::TurnBoardCards(int from, int to, float pause, bool pauseAfterLast) {
  for (int i = from; i < to; ++i) {
    TurnBoard(i);
    if (i + 1 < to || pauseAfterLast) co_await engine::Seconds(pause * speed_);
  }
}

void HouseCardView::ShowDealerCard() { StartRoutine(AnimShowDealerCard(), "dealer"); }

engine::Routine HouseCardView::AnimShowDealerCard() {
  if (dealer0_ == nullptr || dealer1_ == nullptr) co_return;
  dealer0_->AnimFlipCard(0);
  co_await engine::Seconds(kDealerTurnGap * speed_);
  dealer1_->AnimFlipCard(0);
}

void HouseCardView::Light(const CardHand& hand, bool isWin) {
  for (SpriteCard* card : Pool()) card->DoBlackoutEffect();
  const std::vector<Card> lit = layout_.ranker == HouseCardLayout::Ranker::ThreeCard
                                    ? ThreeCardPokerHandRanker::GetHighestCards(hand.listCard, hand)
                                    : CardHandRanker::GetHighestCards(hand.listCard, hand);
  for (const Card& card : lit) {
    for (SpriteCard* pooled : Pool()) {
      if (pooled->ID() == card.ID()) pooled->DoHightLightEffect(isWin);
    }
  }
}

void HouseCardView::ShowHighestCardPlayer(const CardHand& playerHand, bool isWin) {
  UserController::GetInstance().LogHighestHand(playerHand.GetListCardID(), playerHand.handRank, layout_.bestHandGame);
  Light(playerHand, isWin);
}

void HouseCardView::ShowHighestCardDealer(const CardHand& dealerHand) { Light(dealerHand, false); }

}  // namespace baize
