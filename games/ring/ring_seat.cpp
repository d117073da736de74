#include "games/ring/ring_seat.h"

#include "engine/world.h"
#include "shell/hand_texts.h"
#include "shell/money_text.h"
#include "shell/popup_maker.h"
#include "shell/sound_manager.h"

namespace baize {

using engine::Node;
using engine::Vec3;

namespace {
constexpr float kEmoticonSize = 80;
constexpr float kSparkSize = 18;
constexpr float kSwellUp = 0.5F;     // fixed, as the collect sound is
constexpr float kSwellDown = 0.25F;  // fixed
constexpr int kCashSounds = 10;
constexpr float kCashGap = 0.1F;
}  // namespace

RingSeat& RingSeat::Create(Node& parent, const SeatPlace& place, int seat, bool emoticonOutside) {
  Node& node = Node::Instantiate(parent, "ring/Seat", "seat" + std::to_string(seat));
  node.SetLocalPosition(place.face);
  RingSeat& view = node.AddComponent<RingSeat>();
  view.Build(place, seat, emoticonOutside);
  node.SetActive(false);
  return view;
}

Vec3 RingSeat::Offset(engine::Vec2 canvasPoint) const { return canvasPoint - place_.face; }

void RingSeat::Build(const SeatPlace& place, int seat, bool emoticonOutside) {
  place_ = place;
  seatUserID_ = seat;
  Node& node = GetNode();
  node.SetProperty("user", seat == 0);
  avatar_ = &Utility::TemplatePart(node, "avatar");

  // The fan's anchors: the cards lie on them in deal order, later ones over earlier ones.
  cards_ = &Node::Create(node, "cards");
  cards_->SetLocalPosition(Offset(place.cards));
  for (int i = 0; i < place.cardCount; ++i) {
    Node& anchor = Node::Create(*cards_, "anchor" + std::to_string(i));
    anchor.SetLocalPosition(
        {(static_cast<float>(i) - static_cast<float>(place.cardCount - 1) / 2) * place.cardStep, 0, 0});
    anchors_.push_back(&anchor);
  }

  Node& ring = Node::Create(node, "timer",
                            engine::SpriteVisual{.path = "misc/timer_ring.png", .fill = engine::FillMethod::Radial360});
  ring.SetSize({kRingSize, kRingSize});
  ring.SetLocalPosition(kAvatarOffset);
  Node& spark =
      Node::Create(node, "spark", engine::RectVisual{.fill = engine::Color::Hex(0xFFF8E6), .radius = kSparkSize / 2});
  spark.SetSize({kSparkSize, kSparkSize});
  timeline_ = &node.AddComponent<RingTimeline>(ring, &spark, kRingSize / 2 - 6);

  Node& bubble = Node::Instantiate(node, "ring/ActionBubble", "bubble");
  bubble_ = &bubble.AddComponent<RingActionItem>();
  bubble_->SetHome(Offset(place.bubble));

  label_ = &Node::Instantiate(node, "kit/Pill", "handLabel");
  label_->SetLocalPosition(Offset(place.label));
  label_->SetProperty("textColor", std::string("#E8C36A"));
  if (place.lowLabel) {
    lowLabel_ = &Node::Instantiate(node, "kit/Pill", "lowLabel");
    lowLabel_->SetLocalPosition(Offset(place.label));
    lowLabel_->SetProperty("textColor", std::string("#E8C36A"));
    lowLabel_->SetActive(false);
  }

  dealer_ = &Node::Instantiate(node, "ring/DealerButton", "dealer");
  dealer_->SetLocalPosition(Offset(place.dealer));

  emoticonNode_ = &Node::Create(node, "emoticon");
  emoticonNode_->SetSize({kEmoticonSize, kEmoticonSize});
  // Beside the face, past the turn timer's ring and level with the face's top, so a top seat's
  // emoticon stays below the top bar; on the side of the middle unless the layout has room
  // outside, and then clear of the bubbles too. The dealer button takes the other side.
  const float inward = place.cards.x < place.face.x ? -1.0F : 1.0F;
  const float side = emoticonOutside ? -inward : inward;
  emoticonNode_->SetLocalPosition(
      kAvatarOffset + engine::Vec2{side * (kRingSize / 2 + kEmoticonSize / 2), (kAvatarSize - kEmoticonSize) / 2});
  emoticon_ = &emoticonNode_->AddComponent<EmoticonPlayer>();
  ResetFirstStart();
}

void RingSeat::SetData(const std::string& name, int id, const Money& stack, const std::string& picture) {
  Node& node = GetNode();
  seatUserID_ = id;
  node.SetProperty("name", name.empty() && id == 0 ? std::string("You") : name);
  if (!picture.empty()) node.SetProperty("picture", picture);
  UpdateStackLeft(stack);
}

void RingSeat::UpdateStackLeft(const Money& stack) {
  stack_ = stack;
  GetNode().SetProperty("stack", Utility::ConvertMoneyNormal(stack.Round(0)));
}

void RingSeat::SetSpeed(float speed) { emoticon_->SetSpeed(speed); }

void RingSeat::SetSpeedAction(float timeFadeIn, float timeFadeOut, engine::Ease easeIn, engine::Ease easeOut,
                              float timeMoveActionItemToPot, Node* potMoneyTrans) {
  bubble_->SetSpeed(timeFadeIn, timeFadeOut, easeIn, easeOut, timeMoveActionItemToPot, potMoneyTrans);
}

void RingSeat::ShowAction(RingAction action, const Money& money) {
  // A check or a fold has no chips and still says so; any other action without chips shows nothing.
  const bool wordAlone = action == RingAction::CHECK || action == RingAction::FOLD;
  if (wordAlone || (action != RingAction::NONE && money > 0)) {
    bubble_->Show(action, money);
  } else {
    bubble_->Dismiss();
  }
}

void RingSeat::ShowTimeline(float timeLeft, float totalDuration, int seat) {
  timeline_->StartCountDown(timeLeft, totalDuration, seat);
  GetNode().SetProperty("turn", true);
}

void RingSeat::DismissTimeline() {
  timeline_->Dismiss();
  GetNode().SetProperty("turn", false);
}

void RingSeat::ShowHandRank(int handRank) { ShowHandText(Utility::GetRankStringFromInt(handRank, true)); }

void RingSeat::ShowHandText(const std::string& text) {
  label_->SetProperty("text", text);
  const bool underLow = lowLabel_ != nullptr && lowLabel_->ActiveSelf();
  nameUnderLow_ = underLow && !text.empty();
  label_->SetActive(!underLow && !text.empty());
}

void RingSeat::DismissHandType() {
  label_->SetActive(false);
  nameUnderLow_ = false;
}

void RingSeat::ShowLowHandText(const std::string& digits) {
  if (lowLabel_ == nullptr) return;  // a seat of a game without lows
  // One place for both: the low stands in for the name while it shows.
  if (label_->ActiveSelf()) {
    nameUnderLow_ = true;
    label_->SetActive(false);
  }
  lowLabel_->SetProperty("text", "Low Hand " + digits);
  lowLabel_->SetActive(true);
}

void RingSeat::DismissLowHand() {
  if (lowLabel_ != nullptr) lowLabel_->SetActive(false);
  if (nameUnderLow_) label_->SetActive(true);
  nameUnderLow_ = false;
}

void RingSeat::ShowAllin() {
  allIn_ = true;
  GetNode().SetProperty("allIn", true);
}

void RingSeat::ShowDealer(bool on) { dealer_->SetActive(on); }

void RingSeat::ShowBlackMask() {
  dimmed_ = true;
  GetNode().SetGroupAlpha(kDimAlpha);
  GetNode().SetProperty("folded", true);
}

void RingSeat::HideBlackMask() {
  dimmed_ = false;
  redim_.Cancel();
  GetNode().SetGroupAlpha(1);
  GetNode().SetProperty("folded", false);
}

void RingSeat::ShowEmoticon(EmoticonType type) {
  const bool dimmed = dimmed_;
  // A folded seat's emoticon reads clearly: the seat is lit for its life, then dimmed again.
  if (dimmed && type != EmoticonType::NONE) {
    HideBlackMask();
    redim_ = GetWorld().Delays().After(emoticon_->GetLifeTime(), GetNode(), [this] { ShowBlackMask(); });
  }
  emoticon_->Show(type);
}

void RingSeat::AnimEatMoneyWin(const Money& won) {
  if (!won.IsZero()) GetNode().SetProperty("winText", "+" + Utility::ConvertMoneyNormal(won));
  // A seat that collects has chips again: its all-in ribbon would sit under the amount.
  allIn_ = false;
  GetNode().SetProperty("allIn", false);
  swell_.Kill();
  avatar_->SetLocalScale(1);
  engine::Sequence swell;
  swell.Append(engine::tween::ScaleTo(*avatar_, look_.avatarScale, kSwellUp).SetEase(look_.avatarEase));
  swell.Append(engine::tween::ScaleTo(*avatar_, 1, kSwellDown));
  swell_ = swell.Play();
  if (seatUserID_ != 0) return;
  for (int i = 0; i < kCashSounds; ++i) {
    GetWorld().Delays().After(kCashGap * static_cast<float>(i), GetNode(), [] { SoundManager::PlayCashSound(); });
  }
}

void RingSeat::DismissAllEffect() {
  bubble_->Dismiss();
  allIn_ = false;
  Node& node = GetNode();
  node.SetProperty("allIn", false);
  node.SetProperty("winText", std::string());
  DismissLowHand();
  DismissHandType();
  DismissTimeline();
  emoticon_->Dismiss();
}

void RingSeat::ResetFirstStart() {
  for (const auto& child : cards_->Children()) {
    // The anchors stay; dealt cards under the fan are hidden.
    if (child->Name().rfind("anchor", 0) != 0) child->SetActive(false);
  }
  Node& node = GetNode();
  node.SetProperty("stack", std::string());
  DismissAllEffect();
  bubble_->Reset();
  ShowDealer(false);
  swell_.Kill();
  avatar_->SetLocalScale(1);
  HideBlackMask();
}

void RingSeat::DoHighlightWin() {
  raised_ = true;
  GetNode().SetAsLastSibling();
  grow_.Kill();
  grow_ = engine::tween::ScaleTo(*cards_, look_.cardScale, look_.cardGrow).SetEase(look_.cardEase);
}

void RingSeat::DoNormalEffect() {
  grow_.Kill();
  cards_->SetLocalScale(1);
  cards_->SetLocalPosition(Offset(place_.cards));
  // Its place among the seats is of no account: they never overlap, and the mask is gone.
  raised_ = false;
}

Node& RingSeat::GetCardInCardGroupTrans(int cardIndex) const { return *anchors_.at(static_cast<size_t>(cardIndex)); }

}  // namespace baize
