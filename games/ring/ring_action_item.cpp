#include "games/ring/ring_action_item.h"

#include "games/ring/ring_flight.h"
#include "shell/money_text.h"

namespace baize {

using engine::Node;

std::string Stud5AcitonItem::ActionText(Stud5Action action) {
  switch (action) {
    case Stud5Action::CHECK: return "CHECK";
    case Stud5Action::CALL: return "CALL";
    case Stud5Action::RAISE: return "RAISE";
    case Stud5Action::ALL_IN: return "ALL IN";
    case Stud5Action::FOLD: return "FOLD";
    case Stud5Action::BET: return "BET";
    case Stud5Action::SMALL_BLIND: return "SB";
    case Stud5Action::BIG_BLIND: return "BB";
    case Stud5Action::NONE: break;
  }
  return {};
}

std::string Stud5AcitonItem::ActionTone(Stud5Action action) {
  switch (action) {
    case Stud5Action::RAISE:
    case Stud5Action::BET: return "raise";
    case Stud5Action::ALL_IN: return "allin";
    case Stud5Action::FOLD: return "fold";
    case Stud5Action::SMALL_BLIND:
    case Stud5Action::BIG_BLIND: return "blind";
    default: return "plain";
  }
}

void Stud5AcitonItem::SetHome(engine::Vec3 position) {
  startPosition_ = position;
  GetNode().SetLocalPosition(position);
}

void Stud5AcitonItem::SetSpeed(float timeIn, float timeOut, engine::Ease easeIn, engine::Ease easeOut,
                               float timeMovePot, Node* potMoneyTrans) {
  fadeInTime_ = timeIn;
  fadeOutTime_ = timeOut;
  easeIn_ = easeIn;
  easeOut_ = easeOut;
  timeMoveToPot_ = timeMovePot;
  potMoneyTrans_ = potMoneyTrans;
}

void Stud5AcitonItem::WriteAmount() {
  GetNode().SetProperty("amount", amount_.IsZero() ? std::string() : Utility::ConvertMoneyNormal(amount_));
}

void Stud5AcitonItem::Show(Stud5Action action, const Money& money) {
  Node& node = GetNode();
  // A bubble still flying to the pot comes back to its place first.
  flight_.Kill();
  node.SetLocalPosition(startPosition_);
  node.SetActive(true);
  const bool first = lastAction_ == Stud5Action::NONE;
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
    dip.Append(engine::tween::ScaleTo(node, kStartScale + (1 - kStartScale) / 2, fadeOutTime_ / 2).SetEase(easeOut_));
    dip.Append(engine::tween::ScaleTo(node, 1, fadeInTime_).SetEase(easeIn_));
    grow_ = dip.Play();
  }
  // A bubble of no action shows its amount alone and stays a first show.
  if (action != Stud5Action::NONE) lastAction_ = action;
}

void Stud5AcitonItem::UpdateMoneyItem(const Money& change, bool isChangeMoney) {
  amount_ = isChangeMoney ? amount_ + change : change;
  WriteAmount();
}

void Stud5AcitonItem::MoveToPot() {
  Node& node = GetNode();
  node.SetActive(true);
  grow_.Kill();
  if (potMoneyTrans_ == nullptr) {
    Dismiss();
    return;
  }
  const engine::Vec2 target = potMoneyTrans_->WorldPosition();
  engine::NodeRef ref = node.GetRef();
  grow_ = engine::tween::ScaleTo(node, kStartScale, fadeOutTime_).SetEase(easeOut_).OnComplete([this, ref, target] {
    if (!ref) return;
    flight_ = FlyTo(*ref, target, timeMoveToPot_, engine::kDefaultEase, [this, ref] {
      ref->SetActive(false);
      ref->SetLocalPosition(startPosition_);
      ref->SetLocalScale(1);
    });
  });
}

void Stud5AcitonItem::Dismiss() {
  grow_.Kill();
  flight_.Kill();
  Node& node = GetNode();
  node.SetActive(false);
  node.SetLocalPosition(startPosition_);
  node.SetLocalScale(1);
}

void Stud5AcitonItem::Reset() {
  lastAction_ = Stud5Action::NONE;
  amount_ = 0;
  GetNode().SetProperty("action", std::string());
  WriteAmount();
}

}  // namespace baize
