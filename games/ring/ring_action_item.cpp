/*
 * Runs a seat's action bubble by writing text properties on its node and tweening it. Show starts
 * a grow or a dip, and MoveToPot chains a shrink into a flight. Both handles, grow_ and flight_,
 * are kept so that a later call can stop what is still running, and lastAction_ decides which
 * entrance the next Show plays.
 */
#include "games/ring/ring_action_item.h"

#include "games/ring/ring_flight.h"
#include "shell/money_text.h"

namespace baize {

using engine::Node;

std::string RingActionItem::ActionText(RingAction action) {
  switch (action) {
    case RingAction::CHECK: return "CHECK";
    case RingAction::CALL: return "CALL";
    case RingAction::RAISE: return "RAISE";
    case RingAction::ALL_IN: return "ALL IN";
    case RingAction::FOLD: return "FOLD";
    case RingAction::BET: return "BET";
    case RingAction::SMALL_BLIND: return "SB";
    case RingAction::BIG_BLIND: return "BB";
    case RingAction::NONE: break;
  }
  return {};
}

// CHECK, CALL and NONE fall to the default, as would a newly added action.
std::string RingActionItem::ActionTone(RingAction action) {
  switch (action) {
    case RingAction::RAISE:
    case RingAction::BET: return "raise";
    case RingAction::ALL_IN: return "allin";
    case RingAction::FOLD: return "fold";
    case RingAction::SMALL_BLIND:
    case RingAction::BIG_BLIND: return "blind";
    default: return "plain";
  }
}

void RingActionItem::SetHome(engine::Vec3 position) {
  startPosition_ = position;
  GetNode().SetLocalPosition(position);
}

// A null potMoneyTrans is allowed: MoveToPot then hides the bubble without a flight.
void RingActionItem::SetSpeed(float timeIn, float timeOut, engine::Ease easeIn, engine::Ease easeOut, float timeMovePot,
                              Node* potMoneyTrans) {
  fadeInTime_ = timeIn;
  fadeOutTime_ = timeOut;
  easeIn_ = easeIn;
  easeOut_ = easeOut;
  timeMoveToPot_ = timeMovePot;
  potMoneyTrans_ = potMoneyTrans;
}

void RingActionItem::WriteAmount() {
  GetNode().SetProperty("amount", amount_.IsZero() ? std::string() : Utility::ConvertMoneyNormal(amount_));
}

void RingActionItem::Show(RingAction action, const Money& money) {
  Node& node = GetNode();
  // A bubble still flying to the pot comes back to its place first.
  flight_.Kill();
  node.SetLocalPosition(startPosition_);
  node.SetActive(true);
  const bool first = lastAction_ == RingAction::NONE;
  amount_ = money;
  node.SetProperty("action", ActionText(action));
  node.SetProperty("tone", ActionTone(action));
  WriteAmount();
  grow_.Kill();
  if (first) {
    node.SetLocalScale(kStartScale);
    node.SetAlpha(0);
    grow_ = engine::tween::ScaleTo(node, 1, fadeInTime_).SetEase(easeIn_);
    engine::tween::FadeTo(node, 1, fadeInTime_).SetEase(easeIn_);
  } else {
    // One action replaces another: a quick dip, so the change catches the eye.
    node.SetAlpha(1);
    engine::Sequence dip;
    // Down to halfway between kStartScale and full size, 0.55 + 0.45 / 2 = 0.775, in half the
    // fade-out time, then back to 1.
    dip.Append(engine::tween::ScaleTo(node, kStartScale + (1 - kStartScale) / 2, fadeOutTime_ / 2).SetEase(easeOut_));
    dip.Append(engine::tween::ScaleTo(node, 1, fadeInTime_).SetEase(easeIn_));
    grow_ = dip.Play();
  }
  // A bubble of no action shows its amount alone and stays a first show.
  if (action != RingAction::NONE) lastAction_ = action;
}

// With 300 shown, a change of -100 gives 200 when isChangeMoney is true; when it is false, the
// change itself becomes the amount.
void RingActionItem::UpdateMoneyItem(const Money& change, bool isChangeMoney) {
  amount_ = isChangeMoney ? amount_ + change : change;
  WriteAmount();
}

void RingActionItem::MoveToPot() {
  Node& node = GetNode();
  node.SetActive(true);
  grow_.Kill();
  if (potMoneyTrans_ == nullptr) {
    Dismiss();
    return;
  }
  // Read once, before the shrink, so the flight heads for where the pot stood at the call.
  const engine::Vec2 target = potMoneyTrans_->WorldPosition();
  engine::NodeRef ref = node.GetRef();
  grow_ = engine::tween::ScaleTo(node, kStartScale, fadeOutTime_).SetEase(easeOut_).OnComplete([this, ref, target] {
    // The node may be gone when the shrink ends, so this check comes before any member is touched.
    if (!ref) return;
    flight_ = FlyTo(*ref, target, timeMoveToPot_, engine::kDefaultEase, [this, ref] {
      // Hidden before it is put back, so the jump home is not seen. lastAction_ stays, so without
      // a Reset the next Show plays the dip.
      ref->SetActive(false);
      ref->SetLocalPosition(startPosition_);
      ref->SetLocalScale(1);
    });
  });
}

// Puts the bubble where a finished flight would leave it, but keeps the action and amount.
void RingActionItem::Dismiss() {
  grow_.Kill();
  flight_.Kill();
  Node& node = GetNode();
  node.SetActive(false);
  node.SetLocalPosition(startPosition_);
  node.SetLocalScale(1);
}

// Touches neither visibility nor running tweens; hiding is left to Dismiss.
void RingActionItem::Reset() {
  lastAction_ = RingAction::NONE;
  amount_ = 0;
  GetNode().SetProperty("action", std::string());
  WriteAmount();
}

}  // namespace baize
