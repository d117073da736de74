/*
 * Builds a card's node tree and drives its looks: the face sprite, its tint, the two frames,
 * slides and turns. The tree is made first, then bound by child name, and the other methods work
 * through the pointers that binding stores. Tint and frame changes keep their tween handles, so a
 * new change stops the one before it; slides and turns keep none and report their end through a
 * callback.
 */
#include "cards/card_view.h"

#include "cards/cards_sprite_holder.h"
#include "engine/node.h"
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
constexpr float kTurnLift = 10;

// A transparent rectangle of which only the border shows, inactive until a frame is asked for. It
// is 8 larger than the card both ways, 158 by 218, and its corner radius is larger by half of
// that, 9 + 4 = 13.
Node& Frame(Node& card, const char* name, Color border) {
  engine::RectVisual rect;
  rect.fill = Color{0, 0, 0, 0};
  rect.radius = kCornerRadius + kFrameOutset / 2;
  rect.border = border;
  rect.borderWidth = kFrameBorder;
  Node& frame = Node::Create(card, name, rect);
  frame.SetSize({CardView::kWidth + kFrameOutset, CardView::kHeight + kFrameOutset});
  frame.SetActive(false);
  return frame;
}

}  // namespace

Node& CardView::BuildNode(Node& parent, std::string name) {
  Node& node = Node::Create(parent, std::move(name));
  node.SetSize({kWidth, kHeight});
  Node& shadow = Node::Create(node, "shadow", engine::SpriteVisual{"misc/card_shadow"});
  shadow.SetSize({kWidth + kShadowOutset, kHeight + kShadowOutset});
  Node& face = Node::Create(node, "face", engine::SpriteVisual{CardsSpriteHolder::GetCardSprite(kEmptyCardSlot, true)});
  face.SetSize({kWidth, kHeight});
  Frame(node, "frameMyUser", kGold);
  Frame(node, "frameEnemy", kCream);
  return node;
}

void CardView::Bind() {
  // Create binds at once and Awake binds again; without this return the second call would hide a
  // frame that is already showing.
  if (face_ != nullptr) return;
  // Usable from the moment it is made, even on a node that is not yet awake.
  face_ = &GetNode().Require("face");
  frameMyUser_ = &GetNode().Require("frameMyUser");
  frameEnemy_ = &GetNode().Require("frameEnemy");
  HideFrames();
  ShowSprite();
}

void CardView::ShowSprite() {
  face_->SetVisual(engine::SpriteVisual{CardsSpriteHolder::GetCardSprite(card_.ID(), isCardBack_)});
}

void CardView::ShowFace() {
  // Set before ShowSprite, which picks the sprite by this flag.
  isCardBack_ = false;
  ShowSprite();
  // Zero seconds also stops a colour change under way, which would otherwise go on tinting the new
  // face.
  TintTo(kWhite, 0);
}

void CardView::ShowBack() {
  isCardBack_ = true;
  ShowSprite();
  TintTo(kWhite, 0);
}

void CardView::TintTo(Color colour, float seconds) {
  colourTween_.Kill();
  if (seconds <= 0) {
    face_->SetTint(colour);
  } else {
    colourTween_ = engine::tween::ColorTo(*face_, colour, seconds);
  }
}

void CardView::FadeFrame(int which, float alpha, float seconds, bool hideAtEnd) {
  Node& frame = which == 0 ? *frameMyUser_ : *frameEnemy_;
  frameTweens_[which].Kill();
  frameTweens_[which] = engine::tween::FadeTo(frame, alpha, seconds);
  if (!hideAtEnd) return;
  // The faded frame ends up hidden by its active flag with its alpha back at 1. The node may be
  // gone by then, so the reference is tested first.
  frameTweens_[which].OnComplete([ref = frame.GetRef()]() mutable {
    if (!ref) return;
    ref->SetAlpha(1);
    ref->SetActive(false);
  });
}

void CardView::HideFrames() {
  for (int which = 0; which < 2; ++which) frameTweens_[which].Kill();
  for (Node* frame : {frameMyUser_, frameEnemy_}) {
    frame->SetAlpha(1);
    frame->SetActive(false);
  }
}

Node& CardView::ShowFrame(bool isMyUser) {
  const int shown = isMyUser ? 0 : 1;
  frameTweens_[1 - shown].Kill();
  (isMyUser ? *frameEnemy_ : *frameMyUser_).SetActive(false);
  Node& frame = isMyUser ? *frameMyUser_ : *frameEnemy_;
  // A fade-out left running here would switch the frame off again at its end.
  frameTweens_[shown].Kill();
  frame.SetAlpha(1);
  frame.SetActive(true);
  return frame;
}

void CardView::MoveToPos(const CardPlace& destination, float timeMove, std::function<void()> callback) {
  SoundManager::GetInstance().PlaySoundEffect(AudioName::CARD_SLIDE, 1);
  Node& node = GetNode();
  engine::tween::MoveTo(node, destination.position, timeMove);
  engine::tween::ScaleTo(node, destination.scale, timeMove);
  auto turn = engine::tween::RotateTo(node, destination.euler, timeMove);
  if (callback) turn.OnComplete(std::move(callback));
}

engine::Routine CardView::Turn(float half, bool toFace, std::function<void()> onFlat) {
  Node& node = GetNode();
  const Vec3 angles = node.LocalEulerAngles();
  const float z = node.LocalPosition().z;
  // Only z is tweened, so a slide still under way keeps its course.
  const auto lift = [ref = node.GetRef()](float depth) mutable {
    if (!ref) return;
    Vec3 at = ref->LocalPosition();
    at.z = depth;
    ref->SetLocalPosition(at);
  };
  node.SetLocalEulerAngles({angles.x, 0, angles.z});
  engine::tween::RotateTo(node, {angles.x, -90, angles.z}, half).SetEase(engine::Ease::Linear);
  engine::tween::Value(z, z - kTurnLift, half, lift).SetEase(engine::Ease::Linear);
  co_await engine::Seconds(half);
  if (toFace) {
    ShowFace();
  } else {
    ShowBack();
  }
  // At -90 the card is edge-on, and at 90 it is again, so neither the sprite change nor this jump
  // shows. The second half then goes on in the same direction, 90 to 0, and the picture is not
  // mirrored.
  node.SetLocalEulerAngles({angles.x, 90, angles.z});
  auto flat = engine::tween::RotateTo(node, {angles.x, 0, angles.z}, half).SetEase(engine::Ease::Linear);
  engine::tween::Value(z - kTurnLift, z, half, lift).SetEase(engine::Ease::Linear);
  // The routine ends here, with the second half still running: for a half of 0.2 it finishes after
  // 0.2 seconds, while onFlat comes after about 0.4.
  if (onFlat) flat.OnComplete(std::move(onFlat));
}

}  // namespace baize
