// RingActionItem: the bubble in front of a ring-game seat. It names the seat's last action
// (CHECK, CALL, RAISE, ALL IN, FOLD, BET, SB and BB for the blinds) with the chips the seat has
// put in this betting round, and flies its chips to the pot when the round ends. Template:
// ring/ActionBubble (properties action, amount, tone). The dealer button is the seat's.
//
// Interface (for the seat, and through it the table):
//   SetSpeed(timeIn, timeOut, easeIn, easeOut, timeMovePot, potMoneyTrans)
//                                 fade and grow times, the flight time and where it flies
//   SetHome(position)             its place in front of the seat, where it returns after a flight
//   SetPotMoneyTrans(node)        where MoveToPot flies
//   Show(action, money)           shows the action and amount; NONE shows the amount alone; a new
//                                 action replaces the last with a quick shrink and grow
//   UpdateMoneyItem(change, isChange)
//                                 the amount: changed by change (an uncalled bet taken back), or
//                                 replaced by it; 0 leaves it empty
//   MoveToPot()                   shrinks, flies to the pot, hides and comes back to its place
//   Dismiss()                     hides the bubble
//   Reset()                       forgets the action; the next Show is a first one
//   LastAction(), Amount()        what it shows
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/tween.h"
#include "games/ring/ring_records.h"
#include "shell/money.h"

namespace baize {

class RingActionItem : public engine::Component {
 public:
  static constexpr float kStartScale = 0.55F;  // a first action grows from this

  void SetSpeed(float timeIn, float timeOut, engine::Ease easeIn, engine::Ease easeOut, float timeMovePot,
                engine::Node* potMoneyTrans);
  void SetHome(engine::Vec3 position);
  void SetPotMoneyTrans(engine::Node* node) { potMoneyTrans_ = node; }
  void Show(RingAction action, const Money& money);
  void UpdateMoneyItem(const Money& change, bool isChangeMoney);
  void MoveToPot();
  void Dismiss();
  void Reset();

  RingAction LastAction() const { return lastAction_; }
  const Money& Amount() const { return amount_; }
  bool Shown() const { return GetNode().ActiveSelf(); }
  // The word on the bubble, and the colour family the look gives it.
  static std::string ActionText(RingAction action);
  static std::string ActionTone(RingAction action);

 private:
  void WriteAmount();

  float fadeInTime_ = 1;
  float fadeOutTime_ = 1;
  float timeMoveToPot_ = 1;
  engine::Ease easeIn_ = engine::Ease::OutSine;
  engine::Ease easeOut_ = engine::Ease::OutSine;
  engine::Node* potMoneyTrans_ = nullptr;
  engine::Vec3 startPosition_;
  RingAction lastAction_ = RingAction::NONE;
  Money amount_;
  engine::TweenRef grow_;
  engine::TweenRef flight_;
};

}  // namespace baize
