#include "cards/base_card_controller.h"

#include <cmath>

#include "engine/node.h"
#include "engine/tween.h"
#include "shell/audio_name.h"
#include "shell/sound_manager.h"

namespace baize {

void BaseCardController::Start() {
  listCard_.clear();
  speed_ = 1;
}

void BaseCardController::SetSpeed(float speed) {
  speed_ = speed;
  for (SpriteCard* card : listCard_) card->SetSpeed(speed);
}

SpriteCard& BaseCardController::GetCard() {
  for (SpriteCard* card : listCard_) {
    if (card->GetNode().ActiveInHierarchy()) continue;
    card->GetNode().SetActive(true);
    card->SetCardBack();
    // At once: a card freed mid-fade must not come out of the pool still framed.
    card->DoNormalEffect(false);
    return *card;
  }
  SpriteCard& card = SpriteCard::Create(GetNode(), "card" + std::to_string(listCard_.size()));
  card.GetNode().SetLocalScale(cardScale);
  card.SetCardBack();
  card.DoNormalEffect(false);
  card.SetSpeed(speed_);
  listCard_.push_back(&card);
  return card;
}

void BaseCardController::MakeCardReady(SpriteCard& card, int id) {
  card.SetID(id);
  engine::Node& node = card.GetNode();
  node.SetLocalPosition(holePos.position);
  node.SetLocalEulerAngles(startRotation);
  node.SetLocalScale(cardScale);
  node.SetActive(true);
}

void BaseCardController::MoveAllCardToPot() { StartRoutine(AnimMoveAllCardToPot(), "sweep"); }

void BaseCardController::SweepOne(SpriteCard& card, int i) {
  SoundManager::GetInstance().PlaySoundEffect(AudioName::CARD_SLIDE, 1);
  engine::Node& node = card.GetNode();
  node.SetAsLastSibling();  // later cards lie on top
  const engine::Vec3 pile = trapPos.position;
  engine::tween::MoveTo(node, {pile.x, pile.y + kSweepRise * static_cast<float>(i), pile.z}, speed_ * timeCardMove)
      .OnComplete([ref = node.GetRef(), &card]() {
        if (!ref) return;
        card.SetCardBack();
        card.DoNormalEffect(true);
      });
}

engine::Routine BaseCardController::AnimMoveAllCardToPot() {
  int i = 0;
  // The pool may grow while the sweep waits; walk it by index.
  for (size_t at = 0; at < listCard_.size(); ++at) {
    SpriteCard& card = *listCard_[at];
    if (!card.GetNode().ActiveInHierarchy()) continue;
    SweepOne(card, i++);
    co_await engine::Seconds(speed_ * timeCardMove * 0.5F);
  }
  co_await engine::Seconds(speed_ * 0.25F);
  for (SpriteCard* card : listCard_) card->GetNode().SetActive(false);
}

engine::Routine BaseCardController::MoveListCardToPot(std::vector<SpriteCard*> listCard) {
  int i = 0;
  for (SpriteCard* card : listCard) {
    SweepOne(*card, i++);
    co_await engine::Seconds(speed_ * timeCardMove * 0.5F);
  }
}

engine::Routine BaseCardController::ShowListCardFrom(int startIndex, int endIndex, bool /*isUserCard*/) {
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

void BaseCardController::ResetHightLight() {
  for (SpriteCard* card : listCard_) card->DoNormalEffect(true);
}

}  // namespace baize
