/*
 * Runs a table's sprite cards from shoe to discard pile, scaling its waits and moves by one shared
 * speed. ReadyCard takes a free card, or makes one when none is left, and places it at the shoe.
 * Both sweeps move their cards through SweepOne, but only the whole-table sweep goes through the
 * pool. The reveal reads listUserCard, which has to be filled before it runs.
 */
#include "cards/base_card_controller.h"

#include <cmath>

#include "engine/node.h"
#include "engine/tween.h"
#include "shell/audio_name.h"
#include "shell/sound_manager.h"

namespace baize {

// Sets the speed back to 1 and clears the pool, so SetSpeed and Prewarm belong after it.
void BaseCardController::Start() {
  pool_.Clear();
  speed_ = 1;
}

void BaseCardController::SetSpeed(float speed) {
  speed_ = speed;
  for (SpriteCard* card : pool_.Cards()) card->SetSpeed(speed);
}

SpriteCard& BaseCardController::GetCard() {
  if (SpriteCard* card = pool_.TakeFree()) {
    card->SetCardBack();
    // At once: a card freed mid-fade must not come out of the pool still framed.
    card->DoNormalEffect(false);
    return *card;
  }
  return NewCard();
}

SpriteCard& BaseCardController::NewCard() {
  SpriteCard& card = pool_.Keep(SpriteCard::Create(GetNode(), "card" + std::to_string(pool_.Cards().size())));
  card.GetNode().SetLocalScale(cardScale);
  card.SetCardBack();
  card.DoNormalEffect(false);
  card.SetSpeed(speed_);
  return card;
}

// Counts the cards already pooled: with five there, Prewarm(7) makes two. A new card is switched
// off at once, since inactive is what marks it free.
void BaseCardController::Prewarm(size_t count) {
  while (pool_.Cards().size() < count) NewCard().GetNode().SetActive(false);
}

void BaseCardController::MakeCardReady(SpriteCard& card, int id) {
  cards::MakeReadyAt(card, id, holePos.position, startRotation, cardScale);
}

SpriteCard& BaseCardController::ReadyCard(int id) {
  SpriteCard& card = GetCard();
  MakeCardReady(card, id);
  return card;
}

void BaseCardController::MoveAllCardToPot() { StartRoutine(AnimMoveAllCardToPot(), "sweep"); }

void BaseCardController::SweepOne(SpriteCard& card, int i) {
  SoundManager::GetInstance().PlaySoundEffect(AudioName::CARD_SLIDE, 1);
  engine::Node& node = card.GetNode();
  node.SetAsLastSibling();  // later cards lie on top
  const engine::Vec3 pile = trapPos.position;
  // At speed 1 the move lasts 0.35 s, at 0.5 it lasts 0.175 s.
  engine::tween::MoveTo(node,
                        {pile.x, pile.y + cards::CardPool<SpriteCard>::kSweepRise * static_cast<float>(i), pile.z},
                        speed_ * timeCardMove)
      .OnComplete([ref = node.GetRef(), &card]() {
        // The node may be gone by the time the move ends; the card is touched only if it is still
        // there.
        if (!ref) return;
        card.SetCardBack();
        card.DoNormalEffect(true);
      });
}

engine::Routine BaseCardController::AnimMoveAllCardToPot() {
  co_await pool_.Sweep(
      true, [this](SpriteCard& card, int i) { SweepOne(card, i); }, speed_ * timeCardMove * 0.5F, true, speed_ * 0.25F);
}

// The list is taken by value, so the caller may change its own during the waits. Heights on the
// pile start again from zero with each call.
engine::Routine BaseCardController::MoveListCardToPot(std::vector<SpriteCard*> listCard) {
  int i = 0;
  for (SpriteCard* card : listCard) {
    SweepOne(*card, i++);
    co_await engine::Seconds(speed_ * timeCardMove * 0.5F);
  }
}

engine::Routine BaseCardController::ShowListCardFrom(int startIndex, int endIndex, bool /*isUserCard*/) {
  // An index outside the player's list turns nothing but still costs its 0.7 s step.
  for (int index = startIndex; index < endIndex; ++index) {
    ShowCardAtIndex(index);
    co_await engine::Seconds(speed_ * 0.7F);
  }
}

void BaseCardController::ShowCardAtIndex(int index) {
  if (index >= 0 && static_cast<size_t>(index) < listUserCard.size())
    listUserCard[static_cast<size_t>(index)]->AnimFlipCard(0);
}

std::vector<CardPlace> BaseCardController::FanOut(int count, engine::Vec3 centre, float spacing, float degreesPerCard,
                                                  engine::Vec3 scale) {
  std::vector<CardPlace> places;
  // Offsets are counted from the middle of the hand: three cards get -1, 0, 1, and four get -1.5
  // to 1.5 with none at the centre. With three cards, spacing 60 and 5 degrees, x shifts by -60,
  // 0, 60, the outer two drop 3.6 and the angles are 5, 0, -5. A count of zero gives an empty
  // list.
  const float middle = static_cast<float>(count - 1) / 2;
  for (int i = 0; i < count; ++i) {
    const float offset = static_cast<float>(i) - middle;
    // A gentle arc: cards away from the middle sit a little lower.
    const float drop = std::abs(offset) * std::abs(offset) * spacing * 0.06F;
    places.push_back(
        {{centre.x + offset * spacing, centre.y - drop, centre.z}, scale, {0, 0, -offset * degreesPerCard}});
  }
  return places;
}

void BaseCardController::ResetHighlight() {
  for (SpriteCard* card : pool_.Cards()) card->DoNormalEffect(true);
}

}  // namespace baize
