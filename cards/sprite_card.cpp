#include "cards/sprite_card.h"

#include "cards/cards_sprite_holder.h"
#include "engine/node.h"
#include "engine/tween.h"
#include "shell/audio_name.h"
#include "shell/sound_manager.h"

namespace baize {

namespace {

using engine::Color;
using engine::Node;
using engine::Vec3;

constexpr Color kGold = Color::Hex(0xE8C36A);
constexpr Color kCream = Color::Hex(0xF4EFE2);
constexpr float kFrameBorder = 6;
constexpr float kFrameOutset = 8;
constexpr float kShadowOutset = 20;
constexpr float kCornerRadius = 9;
constexpr float kFlipLift = 10;

Node& Frame(Node& card, const char* name, Color border) {
  engine::RectVisual rect;
  rect.fill = Color{0, 0, 0, 0};
  rect.radius = kCornerRadius + kFrameOutset / 2;
  rect.border = border;
  rect.borderWidth = kFrameBorder;
  Node& frame = Node::Create(card, name, rect);
  frame.SetSize({SpriteCard::kWidth + kFrameOutset, SpriteCard::kHeight + kFrameOutset});
  frame.SetActive(false);
  return frame;
}

void PlaySound(std::string_view name) { SoundManager::GetInstance().PlaySoundEffect(name, 1); }

}  // namespace

SpriteCard& SpriteCard::Create(Node& parent, std::string name) {
  Node& node = Node::Create(parent, std::move(name));
  node.SetSize({kWidth, kHeight});
  Node& shadow = Node::Create(node, "shadow", engine::SpriteVisual{"misc/card_shadow"});
  shadow.SetSize({kWidth + kShadowOutset, kHeight + kShadowOutset});
  Node& face = Node::Create(node, "face", engine::SpriteVisual{CardsSpriteHolder::GetCardSprite(kEmptyCardSlot, true)});
  face.SetSize({kWidth, kHeight});
  Frame(node, "frameMyUser", kGold);
  Frame(node, "frameEnemy", kCream);
  SpriteCard& card = node.AddComponent<SpriteCard>();
  card.Bind();
  return card;
}

void SpriteCard::Awake() { Bind(); }

void SpriteCard::Bind() {
  if (face_ != nullptr) return;
  // Usable from the moment it is made, even on a node that is not yet awake.
  face_ = &GetNode().Require("face");
  frameMyUser_ = &GetNode().Require("frameMyUser");
  frameEnemy_ = &GetNode().Require("frameEnemy");
  frameMyUser_->SetActive(false);
  frameEnemy_->SetActive(false);
  ApplyImage();
}

void SpriteCard::Start() {
  if (speed_ == 0) speed_ = 1;
}

void SpriteCard::SetID(int id) {
  isCardBack_ = true;
  card_ = Card(id);
  ApplyImage();
}

void SpriteCard::ApplyImage() {
  face_->SetVisual(engine::SpriteVisual{CardsSpriteHolder::GetCardSprite(card_.ID(), isCardBack_)});
  // The table's look shows backs in full colour; only an empty slot and a greyed-out hand dim.
  TintTo(card_.ID() == kEmptyCardSlot ? kGrey : kWhite, 0);
}

void SpriteCard::TintTo(engine::Color colour, float seconds) {
  colourTween_.Kill();
  if (seconds <= 0) {
    face_->SetTint(colour);
  } else {
    colourTween_ = engine::tween::ColorTo(*face_, colour, seconds);
  }
}

void SpriteCard::FadeFrame(int which, float alpha, float seconds, bool hideAtEnd) {
  Node& frame = which == 0 ? *frameMyUser_ : *frameEnemy_;
  frameTweens_[which].Kill();
  frameTweens_[which] = engine::tween::FadeTo(frame, alpha, seconds);
  if (!hideAtEnd) return;
  frameTweens_[which].OnComplete([ref = frame.GetRef()]() mutable {
    if (!ref) return;
    ref->SetAlpha(1);
    ref->SetActive(false);
  });
}

void SpriteCard::SetCardBack() {
  isCardBack_ = true;
  ApplyImage();
}

void SpriteCard::ShowFace() {
  isCardBack_ = false;
  face_->SetVisual(engine::SpriteVisual{CardsSpriteHolder::GetCardSprite(card_.ID(), false)});
  TintTo(kWhite, 0);
}

void SpriteCard::ShowNoAnim(bool /*isAnim*/) { ShowFace(); }

void SpriteCard::AnimFlipCard(float delay) { StartRoutine(AnimateFlipCard(delay), "flip"); }

engine::Routine SpriteCard::AnimateFlipCard(float delay) {
  if (delay > 0) co_await engine::Seconds(delay);
  PlaySound(AudioName::CARD_FLIP);
  Node& node = GetNode();
  const float half = speed_ * TIME_CARD_FLIP * 0.5F;
  const Vec3 angles = node.LocalEulerAngles();
  const float z = node.LocalPosition().z;
  // Turned about its upright axis, keeping its tilt on the table: edge-on at the half, where the
  // face replaces the back, and lifted a little towards the eye on the way. Only z is tweened,
  // so a slide still under way keeps its course.
  const auto lift = [ref = node.GetRef()](float depth) mutable {
    if (!ref) return;
    Vec3 at = ref->LocalPosition();
    at.z = depth;
    ref->SetLocalPosition(at);
  };
  node.SetLocalEulerAngles({angles.x, 0, angles.z});
  engine::tween::RotateTo(node, {angles.x, -90, angles.z}, half).SetEase(engine::Ease::Linear);
  engine::tween::Value(z, z - kFlipLift, half, lift).SetEase(engine::Ease::Linear);
  co_await engine::Seconds(half);
  ShowFace();
  node.SetLocalEulerAngles({angles.x, 90, angles.z});
  engine::tween::RotateTo(node, {angles.x, 0, angles.z}, half).SetEase(engine::Ease::Linear);
  engine::tween::Value(z - kFlipLift, z, half, lift).SetEase(engine::Ease::Linear);
}

void SpriteCard::MoveToPos(const CardPlace& destination, float timeMove, std::function<void()> callback) {
  PlaySound(AudioName::CARD_SLIDE);
  Node& node = GetNode();
  engine::tween::MoveTo(node, destination.position, timeMove);
  engine::tween::ScaleTo(node, destination.scale, timeMove);
  auto turn = engine::tween::RotateTo(node, destination.euler, timeMove);
  if (callback) turn.OnComplete(std::move(callback));
}

void SpriteCard::MoveToPosAndFlip(const CardPlace& destination, float timeMove, std::function<void()> /*callback*/) {
  MoveToPos(destination, timeMove, [ref = GetNode().GetRef(), this] {
    if (ref) AnimFlipCard(0);
  });
}

void SpriteCard::DoBlackoutEffect() {
  for (int which = 0; which < 2; ++which) frameTweens_[which].Kill();
  frameMyUser_->SetActive(false);
  frameEnemy_->SetActive(false);
  TintTo(kGrey, speed_ * kTimeFadeColor);
}

void SpriteCard::DoHightLightEffect(bool isMyUser) {
  TintTo(kWhite, speed_ * kTimeFadeColor);
  const int shown = isMyUser ? 0 : 1;
  frameTweens_[1 - shown].Kill();
  (isMyUser ? *frameEnemy_ : *frameMyUser_).SetActive(false);
  Node& frame = isMyUser ? *frameMyUser_ : *frameEnemy_;
  frame.SetActive(true);
  frame.SetAlpha(0);
  FadeFrame(shown, 1, speed_ * kTimeFadeColor, false);
}

void SpriteCard::DoNormalEffect(bool doAnim) {
  if (!doAnim) {
    for (int which = 0; which < 2; ++which) frameTweens_[which].Kill();
    frameMyUser_->SetActive(false);
    frameEnemy_->SetActive(false);
    TintTo(kWhite, 0);
    return;
  }
  for (int which = 0; which < 2; ++which) FadeFrame(which, 0, speed_ * kTimeFadeColor, true);
  TintTo(kWhite, speed_ * kTimeFadeColor);
}

}  // namespace baize
