/*
 * Shows a card's face or back and runs its timed effects. SetID and SetCardBack raise the back
 * flag first and then redraw through ApplyImage, which also resets the tint. The effects hand the
 * tint, frame and turn calls durations scaled by speed_, so Start must have run before them if no
 * speed was set.
 */
#include "cards/sprite_card.h"

#include "engine/node.h"
#include "shell/audio_name.h"
#include "shell/sound_manager.h"

namespace baize {

void SpriteCard::Start() {
  // A factor of 0 would make every scaled duration 0.
  if (speed_ == 0) speed_ = 1;
}

void SpriteCard::SetID(int id) {
  SetBackFlag(true);
  SetCard(id);
  ApplyImage();
}

void SpriteCard::ApplyImage() {
  ShowSprite();
  // The table's look shows backs in full colour; only an empty slot and a greyed-out hand dim.
  TintTo(ID() == kEmptyCardSlot ? kGrey : kWhite, 0);
}

void SpriteCard::SetCardBack() {
  SetBackFlag(true);
  ApplyImage();
}

void SpriteCard::ShowNoAnim(bool /*isAnim*/) { ShowFace(); }

void SpriteCard::AnimFlipCard(float delay) { StartRoutine(AnimateFlipCard(delay), "flip"); }

engine::Routine SpriteCard::AnimateFlipCard(float delay) {
  if (delay > 0) co_await engine::Seconds(delay);
  SoundManager::GetInstance().PlaySoundEffect(AudioName::CARD_FLIP, 1);
  // Turn gets half of the flip time: 1 * 0.5 * 0.5 = 0.25 s at speed 1.
  co_await Turn(speed_ * TIME_CARD_FLIP * 0.5F, true);
}

void SpriteCard::MoveToPosAndFlip(const CardPlace& destination, float timeMove, std::function<void()> /*callback*/) {
  // The card may be gone before the slide ends, so the lambda tests the node's ref before it
  // touches this.
  MoveToPos(destination, timeMove, [ref = GetNode().GetRef(), this] {
    if (ref) AnimFlipCard(0);
  });
}

void SpriteCard::DoBlackoutEffect() {
  HideFrames();
  TintTo(kGrey, speed_ * kTimeFadeColor);
}

void SpriteCard::DoHighlightEffect(bool isMyUser) {
  TintTo(kWhite, speed_ * kTimeFadeColor);
  // The frame starts transparent, so that the fade to 1 begins from nothing.
  ShowFrame(isMyUser).SetAlpha(0);
  FadeFrame(isMyUser ? 0 : 1, 1, speed_ * kTimeFadeColor, false);
}

void SpriteCard::DoNormalEffect(bool doAnim) {
  if (!doAnim) {
    HideFrames();
    TintTo(kWhite, 0);
    return;
  }
  // Either frame may be lit, so both fade out.
  for (int which = 0; which < 2; ++which) FadeFrame(which, 0, speed_ * kTimeFadeColor, true);
  TintTo(kWhite, speed_ * kTimeFadeColor);
}

}  // namespace baize
