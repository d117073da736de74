/*
 * Deals canvas cards from a pool and clears the table in one timed sweep. GetCard hands out a
 * reset card and MakeCardReady then gives it an id and a place. MoveAllCardToPot supplies the move
 * of a single card, while the pool paces the calls.
 */
#include "cards/base_card_2d_controller.h"

#include "engine/node.h"
#include "shell/audio_name.h"
#include "shell/scene_object_utils_new_ver.h"
#include "shell/sound_manager.h"

namespace baize {

void BaseCard2DController::SetSpeed(float speed) {
  speed_ = speed;
  for (Card2D* card : pool_.Cards()) card->SetSpeedFlipCard(speed);
}

Card2D& BaseCard2DController::GetCard() {
  if (Card2D* card = pool_.TakeFree()) {
    card->SetCardBack(true);
    card->DoNormalEffect();
    return *card;
  }
  // The name takes the pool's size before the card joins it, so the first card is "card0".
  Card2D& card = pool_.Keep(Card2D::Create(GetNode(), "card" + std::to_string(pool_.Cards().size())));
  card.SetTimeFlipCard(0);
  card.GetNode().SetLocalScale(cardScale);
  card.SetCardBack(true);
  card.DoNormalEffect();
  // SetSpeed reaches only cards already pooled; a later one has to pick up the stored factor here.
  card.SetSpeedFlipCard(speed_);
  return card;
}

void BaseCard2DController::MakeCardReady(Card2D& card, int id) {
  cards::MakeReadyAt(card, id, holePos.position, startRotation, cardScale);
}

void BaseCard2DController::MoveAllCardToPot() {
  const auto moveOne = [this](Card2D& card, int i) {
    SoundManager::GetInstance().PlaySoundEffect(AudioName::CARD_SLIDE, 1);
    const engine::Vec3 pile = trapPos.position;
    // The third card swept (i = 2) lands two rises above the pile.
    const float rise = cards::CardPool<Card2D>::kSweepRise * static_cast<float>(i);
    SceneObjectUtilsNewVer::LinearMoveTo(card.GetNode(), {pile.x, pile.y + rise, 0}, timeCardMove, 0, [&card] {
      card.SetCardBack(true);
      card.DoNormalEffect();
    });
  };
  // Every pooled card, on the table or not, in fixed times; the pool is freed half a second after
  // the last card leaves, as it lands.
  StartRoutine(pool_.Sweep(false, moveOne, timeCardMove * 0.5F, false, kSettleSeconds), "sweep");
}

}  // namespace baize
