/*
 * Plays the bonus-card deal and the showing of a poker result as timed routines over the base
 * controller's pool. The six-card deal remembers its card in currentSixCard_, which the return to
 * the pile and the six-card result both read later. The two result paths differ in how they choose
 * the cards to light, then meet in GreyThenLight.
 */
#include "cards/base_card_controller_poker.h"

#include <algorithm>

#include "cards/card_hand_ranker.h"
#include "cards/three_card_hand_ranker.h"
#include "engine/node.h"
#include "engine/tween.h"
#include "shell/game_identity.h"
#include "shell/user_controller.h"

namespace baize {

namespace {

// Keeps order and repeats, so two equal cards give two entries.
std::vector<int> IdsOf(const std::vector<Card>& cards) {
  std::vector<int> ids;
  for (const Card& card : cards) ids.push_back(card.ID());
  return ids;
}

}  // namespace

engine::Routine BaseCardControllerPoker::SlideLeftAndDeal(std::vector<SpriteCard*>* listUserCard, int cardID,
                                                          CardPlace place, float durationMove, bool isSixCard) {
  for (SpriteCard* card : *listUserCard) {
    engine::Node& node = card->GetNode();
    engine::tween::MoveXTo(node, node.LocalPosition().x - xDiffMoveListCardToLeft, speed_ * durationMove);
  }
  // The slides all start together, so one wait covers them and the gap is open before the new card
  // leaves the shoe.
  co_await engine::Seconds(speed_ * durationMove);
  SpriteCard& card = ReadyCard(cardID);
  // The scale that came with the place is replaced, so the new card matches the others on the
  // table.
  place.scale = cardScale;
  card.MoveToPos(place, timeCardMove * speed_);
  // Joins the list only after the slide, so the new card is not shifted with the rest.
  listUserCard->push_back(&card);
  // Waits 1.2 moves, 0.42 s against a 0.35 s flight at speed 1, so the card has landed before it
  // turns.
  co_await engine::Seconds(speed_ * timeCardMove * 1.2F);
  card.AnimFlipCard(0);
  if (isSixCard) currentSixCard_ = &card;
}

engine::Routine BaseCardControllerPoker::AnimSixCard(std::vector<SpriteCard*> listDealerCard,
                                                     std::vector<SpriteCard*>* listUserCard, int sixCardID,
                                                     float durationMove) {
  // This returns while the last dealer card is still in flight, so the player's slide overlaps its
  // landing. With no dealer cards the slide starts at once.
  if (!listDealerCard.empty()) co_await MoveListCardToPot(std::move(listDealerCard));
  co_await SlideLeftAndDeal(listUserCard, sixCardID, sixCardPos, durationMove, true);
}

engine::Routine BaseCardControllerPoker::MoveSixCardToPot() {
  if (currentSixCard_ != nullptr) {
    currentSixCard_->MoveToPos({trapPos.position, currentSixCard_->GetNode().LocalScale(), trapPos.euler},
                               timeCardMove * speed_, [this] {
                                 // Switching the node off is what makes the card free for the pool
                                 // to deal again.
                                 if (currentSixCard_ != nullptr) currentSixCard_->GetNode().SetActive(false);
                               });
  }
  // Waits one move even when there is no bonus card, so the caller's timing stays the same.
  co_await engine::Seconds(timeCardMove * speed_);
}

engine::Routine BaseCardControllerPoker::GreyThenLight(std::vector<SpriteCard*> greyed, std::vector<SpriteCard*> walk,
                                                       std::vector<int> lit, bool isWin) {
  for (SpriteCard* card : greyed) {
    card->DoBlackoutEffect();
    co_await engine::Seconds(speed_ * kLightStep);
  }
  for (SpriteCard* card : walk) {
    if (auto at = std::find(lit.begin(), lit.end(), card->ID()); at != lit.end()) {
      // Each entry lights one card: with an id listed once and two such cards in the walk, only
      // the first lights up.
      lit.erase(at);
      card->DoHighlightEffect(isWin);
    }
    co_await engine::Seconds(speed_ * kLightStep);
  }
}

engine::Routine BaseCardControllerPoker::AnimShowHighestCardStandardPoker(CardHand handRank, bool isWin,
                                                                          std::vector<SpriteCard*> listCard,
                                                                          GameType gameType) {
  std::vector<int> lit = IdsOf(CardHandRanker::GetHighestCards(handRank.listCard, handRank));
  // The best hand is stored as the five that make it, not as all the cards on the table.
  UserController::GetInstance().LogHighestHand(handRank.GetListCardID(), handRank.handRank, gameType);
  // The same cards are greyed and walked, so seven cards take 14 steps, 1.4 s at speed 1. The hand
  // is logged before this first wait.
  co_await GreyThenLight(listCard, listCard, std::move(lit), isWin);
}

engine::Routine BaseCardControllerPoker::ShowHighestCardSixCard(CardHand playerHand, bool isWin,
                                                                std::vector<SpriteCard*>* listCard) {
  // Changes the caller's own list: five cards become six, and a second call with that list adds
  // nothing.
  if (listCard->size() <= 5 && currentSixCard_ != nullptr) listCard->push_back(currentSixCard_);
  co_await AnimShowHighestCardStandardPoker(std::move(playerHand), isWin, *listCard, Utility::GetCurrentGameType());
}

engine::Routine BaseCardControllerPoker::AnimShowHighestThreeCard(CardHand threeCardHand, bool isWin,
                                                                  std::vector<SpriteCard*> listAllCard,
                                                                  std::vector<SpriteCard*> listThreeCard) {
  std::vector<Card> threeCards;
  for (const SpriteCard* card : listThreeCard) threeCards.push_back(card->Value());
  const std::vector<int> lit = IdsOf(ThreeCardPokerHandRanker::GetHighestCards(threeCards, threeCardHand));
  // Walk the lit cards themselves, in the ranker's order: one step a lit card.
  std::vector<SpriteCard*> walk;
  // Matched cards are taken out of this copy, so a repeated id finds the second card and not the
  // first again. An id with no card left is skipped.
  std::vector<SpriteCard*> left = listThreeCard;
  for (const int id : lit) {
    auto at = std::find_if(left.begin(), left.end(), [id](const SpriteCard* c) { return c->ID() == id; });
    if (at == left.end()) continue;
    walk.push_back(*at);
    left.erase(at);
  }
  // Greys the whole table but walks only the matches: seven greyed and three lit take ten steps.
  co_await GreyThenLight(std::move(listAllCard), std::move(walk), lit, isWin);
}

}  // namespace baize
