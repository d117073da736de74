// RingSeat: one player at a ring table (five-card stud, hold'em, Omaha). Its plate shows the
// face, the name and the chips in front of the player; round it are the turn timer, the bet
// bubble, the fan of cards, the hand's name, the dealer button, the emoticon, the all-in mark,
// the fold dimming and the swell of a seat that collects a pot. Template: ring/Seat (properties
// name, stack, picture, user, turn, allIn, folded, winText; part avatar). The rest are nodes
// made here and placed by the layout's SeatPlace.
//
// Interface (for the seat list, and through it the table):
//   Create(parent, place, seat, emoticonOutside)
//                                 a seat at its place, hidden until SetData
//   SetData(name, id, stack, picture)
//                                 binds a player: name ("You" for seat 0 when empty), chips,
//                                 the face's picture (a path in the assets)
//   UpdateStackLeft(money)        the chips in front of the player, at once, in whole chips
//   SetSpeed(speed)               the emoticon's life follows the table speed
//   SetSpeedAction(timeIn, timeOut, easeIn, easeOut, timeMovePot, pot)  the bubble's timing
//   SetPotMoneyTrans(node)        where its bubble flies
//   ShowAction(action, money)     CHECK and FOLD always show; any other shows when money > 0
//   UpdatePlayedStack(money)      the bubble's amount without an action word
//   UpdatePlayerActionMoneyItem(change, isChange), MoveActionItemToPot(), ResetActionItem()
//   ShowTimeline(timeLeft, total, seat), DismissTimeline()
//                                 the turn timer; while it runs the plate is lit as the one to act
//   ShowHandRank(value), ShowHandText(text), DismissHandType()
//                                 the hand's name beside the cards
//   ShowLowHandText(digits), DismissLowHand()
//                                 "Low Hand " and the low's digits in the name's place, the name
//                                 back when it goes
//   ShowAllin(), ShowDealer(on), ShowFoldEffect(), ShowBlackMask(), HideBlackMask(), IsDimmed()
//   ShowEmoticon(type)            a folded seat is lit for the emoticon's life, then dimmed again
//   AnimEatMoneyWin(money)        the face swells and the amount won shows over it; the user's
//                                 seat rings the cash sound
//   DismissAllEffect()            bubble, timer, emoticon, all-in mark, hand name and win amount
//                                 off; the dimming, chips, name and cards stay
//   ResetFirstStart()             the empty seat: nothing but its plate, undimmed
//   GetCardInCardGroupTrans(i), CardGroup(), CardCount(), Place()
//                                 the fan's anchors, for the card views
//   AvatarTrans()                 the face, where won pots fly
//   DoHighlightWin(), DoNormalEffect()
//                                 the winner above the table's dark mask with its cards grown,
//                                 and back among the others
//   SetWinLook(look)              how far and how fast the face swells and the cards grow
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/delayed_calls.h"
#include "engine/tween.h"
#include "games/ring/ring_action_item.h"
#include "games/ring/ring_layout.h"
#include "games/ring/ring_records.h"
#include "games/ring/ring_timeline.h"
#include "tablekit/emoticons.h"

namespace baize {

class RingSeat : public engine::Component {
 public:
  // Where the face sits on the plate, from the plate's centre (y up), and its size.
  static constexpr engine::Vec2 kAvatarOffset{0, 47};
  static constexpr float kAvatarSize = 124;
  static constexpr float kRingSize = 144;  // a top seat's ring keeps clear of the top bar
  static constexpr float kWinScale = 1.35F;
  static constexpr float kDimAlpha = 0.5F;
  static constexpr float kWinCardScale = 1.1F;
  static constexpr float kWinCardGrow = 0.5F;

  // A winner's looks: the face's swell (up in a fixed half second, down in a quarter) and its
  // cards' growth, with their eases.
  struct WinLook {
    float avatarScale = kWinScale;
    engine::Ease avatarEase = engine::Ease::OutQuart;
    float cardScale = kWinCardScale;
    float cardGrow = kWinCardGrow;
    engine::Ease cardEase = engine::Ease::OutQuart;
  };

  static RingSeat& Create(engine::Node& parent, const SeatPlace& place, int seat, bool emoticonOutside = false);

  void SetData(const std::string& name, int id, const Money& stack, const std::string& picture = {});
  void UpdateStackLeft(const Money& stack);
  void UpdateMoneyText(const Money& stack) { UpdateStackLeft(stack); }
  void SetSpeed(float speed);
  void SetSpeedAction(float timeFadeIn, float timeFadeOut, engine::Ease easeIn, engine::Ease easeOut,
                      float timeMoveActionItemToPot, engine::Node* potMoneyTrans);
  void SetPotMoneyTrans(engine::Node* node) { bubble_->SetPotMoneyTrans(node); }
  void ShowAction(RingAction action, const Money& money);
  void UpdatePlayedStack(const Money& money) { bubble_->Show(RingAction::NONE, money); }
  void UpdatePlayerActionMoneyItem(const Money& change, bool isChangeMoney) {
    bubble_->UpdateMoneyItem(change, isChangeMoney);
  }
  void MoveActionItemToPot() { bubble_->MoveToPot(); }
  void ResetActionItem() { bubble_->Reset(); }
  void ShowTimeline(float timeLeft, float totalDuration, int seat);
  void DismissTimeline();
  void ShowHandRank(int handRank);
  void ShowHandText(const std::string& text);
  void DismissHandType();
  void ShowLowHandText(const std::string& digits);
  void DismissLowHand();
  void ShowAllin();
  void ShowDealer(bool on = true);
  void ShowFoldEffect() { ShowBlackMask(); }
  void ShowBlackMask();
  void HideBlackMask();
  bool IsDimmed() const { return dimmed_; }
  void ShowEmoticon(EmoticonType type);
  void AnimEatMoneyWin(const Money& won);
  virtual void DismissAllEffect();
  void ResetFirstStart();
  void DoHighlightWin();
  void DoNormalEffect();
  bool IsRaised() const { return raised_; }
  void SetWinLook(const WinLook& look) { look_ = look; }

  engine::Node& GetCardInCardGroupTrans(int cardIndex) const;
  engine::Node& CardGroup() const { return *cards_; }
  int CardCount() const { return static_cast<int>(anchors_.size()); }
  const SeatPlace& Place() const { return place_; }
  engine::Node& AvatarTrans() const { return *avatar_; }
  RingActionItem& Bubble() const { return *bubble_; }
  RingTimeline& Timeline() const { return *timeline_; }
  bool AllInShown() const { return allIn_; }
  const Money& Stack() const { return stack_; }

 private:
  void Build(const SeatPlace& place, int seat, bool emoticonOutside);
  engine::Vec3 Offset(engine::Vec2 canvasPoint) const;

  SeatPlace place_;
  int seatUserID_ = 0;
  Money stack_;
  bool dimmed_ = false;
  bool allIn_ = false;
  engine::Node* avatar_ = nullptr;
  engine::Node* cards_ = nullptr;
  std::vector<engine::Node*> anchors_;
  engine::Node* label_ = nullptr;
  engine::Node* lowLabel_ = nullptr;  // where the layout asks for one
  bool nameUnderLow_ = false;         // the hand's name shows again when the low goes
  engine::Node* dealer_ = nullptr;
  engine::Node* emoticonNode_ = nullptr;
  EmoticonPlayer* emoticon_ = nullptr;
  RingActionItem* bubble_ = nullptr;
  RingTimeline* timeline_ = nullptr;
  engine::TweenRef swell_;
  engine::TweenRef grow_;
  engine::DelayHandle redim_;
  bool raised_ = false;  // above the table's dark mask
  WinLook look_;
};

}  // namespace baize
