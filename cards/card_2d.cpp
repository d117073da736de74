/*
 * Gives a canvas card its id, suit and rank, then turns, moves and tints it. SetID leaves the card
 * face down, and ShowCard or AnimFlipCard reveals it later. Flips and folds run as routines over
 * the shared timeFlipCard_, while the effects combine a frame change with a tint.
 */
#include "cards/card_2d.h"

#include "engine/node.h"
#include "engine/tween.h"
#include "shell/audio_name.h"
#include "shell/sound_manager.h"

namespace baize {

namespace {

void PlayFlip() { SoundManager::GetInstance().PlaySoundEffect(AudioName::CARD_FLIP, 1); }

}  // namespace

void Card2D::SetID(int id) {
  SetBackFlag(true);
  SetCard(id);
  // The remainder of a negative id can be negative, which is no suit.
  if (id >= 0) suit_ = static_cast<CardSuit>(id % 4);
  rank_ = id / 4;
  // The joker gives 52 / 4 = 13, outside the range, so the previous rank number stays.
  if (rank_ >= 0 && rank_ <= 12) rankNumber_ = RankNumberOfIndex(rank_);
  ApplyImage(true);
}

void Card2D::ApplyImage(bool willAdjustColor) {
  ShowSprite();
  // Backs show in full colour, as the table's look has them.
  if (willAdjustColor) TintTo(kWhite, 0);
}

void Card2D::ShowCard(bool doAnimateFlip) {
  if (doAnimateFlip) {
    AnimFlipCard(true);
  } else {
    ShowFace();
  }
}

void Card2D::AnimFlipCard(bool willPlaySound) { StartRoutine(Flip(willPlaySound), "flip"); }

engine::Routine Card2D::Flip(bool willPlaySound) {
  if (willPlaySound) PlayFlip();
  SetBackFlag(true);
  ShowSprite();
  // The factor multiplies the time, so 2 flips slower, not faster. One below 0.01 is reset to 1
  // for later flips too.
  if (speedFlipCard_ < 0.01F) speedFlipCard_ = 1;
  co_await Turn(speedFlipCard_ * timeFlipCard_ * 0.5F, true);
}

void Card2D::FoldCard(std::function<void()> callBack) {
  PlayFlip();
  ShowFace();
  StartRoutine(Turn(timeFlipCard_ * 0.5F, false, std::move(callBack)), "fold");
}

void Card2D::ResetCard() {
  SetBackFlag(true);
  ApplyImage(true);
  DoNormalEffect();
}

void Card2D::MoveToPosAndFlip(const CardPlace& destination, float timeMove, std::function<void()> /*callback*/) {
  MoveToPos(destination, timeMove, [ref = GetNode().GetRef(), this] {
    // The card may be destroyed during the slide, so ref is tested before this is used.
    if (ref) AnimFlipCard(true);
  });
}

void Card2D::DoBlackoutEffect(bool isAnim, bool willDisableHighlightItem) {
  if (willDisableHighlightItem) HideFrames();
  if (!isAnim) {
    TintTo(kBlackoutColor, 0);
    return;
  }
  // Starting from white makes the fade look the same whatever tint was there before.
  TintTo(kWhite, 0);
  TintTo(kBlackoutColor, kBlackoutSeconds);
}

void Card2D::DoNormalEffect() {
  HideFrames();
  TintTo(kWhite, 0);
}

void Card2D::DoHighlightEffect(bool isUser) {
  ShowFrame(isUser);
  TintTo(kWhite, 0);
}

void Card2D::SetTimeFlipCard(float time) {
  if (timeFlipCard_ == 0) {
    timeFlipCard_ = time != 0 ? time : 0.5F;
  } else if (time != 0) {
    timeFlipCard_ = time;
  }
}

}  // namespace baize
