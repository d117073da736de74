// RingSeatList: the seats of a ring table in seat order (0 is the user), laid out by a
// RingLayout, and the per-seat requests the table makes by seat number. The stud, hold'em and
// Omaha tables each own one; their card views and pot views find seats through it.
//
// Interface (for the table):
//   SetLayout(layout)             makes one hidden seat per place of the layout; the old seats go,
//                                 so a table that switches layouts sets the seats' timing again
//   UpdateAllSeat(players, pictures)
//                                 shows exactly as many seats as players, seat i for player i,
//                                 bound to its name, id and chips (anything with name, id and
//                                 moneyLeft); pictures by seat, or the stock faces
//   DismissAllSeat()              every seat empty and hidden, a winner still being shown ended
//   GetSeat(pos)                  a seat; a number past the list gives seat 0
//   SetSpeed(timeIn, timeOut, easeIn, easeOut, timeMovePot, pot), SetEmoticonSpeed(speed)
//   ShowPlayerAction(pos, action, money), UpdatePlayedStackOfSeat(pos, money),
//   UpdateStackLeftOfSeat(pos, money), UpdatePlayerActionMoneyItem(pos, change, isChange),
//   MoveActionItemToPot(pos), ResetActionItemAllSeat()
//   ShowTimelineOfPlayer(pos, timeLeft, total)  that seat's timer, every other seat's off
//   DismissTimeLineOfSeat(pos), ShowDealer(pos)  (the button leaves every other seat)
//   ShowFoldEffect(pos), ShowPlayerAllinEffect(pos), ShowPlayerHandRank(pos, value),
//   ShowPlayerHandText(pos, text), ShowEmoticon(pos, type), AnimEatMoneyWin(pos, won)
//   ClearSeatEffect(pos), ClearAllSeatEffect()
//   ShowLowHandText(digits, seat), DismissLowHand(seat, all)  a seat's low ("Low Hand 75321")
//   GetCardInCardGroupTrans(seat, card), GetAvatarTrans(seat), GetTransOfSeat(seat)
//   AnimFirstStart()              a routine: the seats fade in one after another
//   AnimWinPlayer(seat)           a routine: the table darkens behind the winner, whose seat and
//                                 cards then stand above the dark (the board's cards, the pot and
//                                 its payments stay above it too); a table already dark raises the
//                                 next winner at once
//   ResetWinPlayer()              every seat back under the dark, for the next winner
//   SetWinLook(look)              every seat's winner looks, and the next layout's seats'
//   HideBlackMask()               the dark fades away; DismissAllSeat takes it off
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/component.h"
#include "games/ring/ring_layout.h"
#include "games/ring/ring_seat.h"

namespace baize {

class RingSeatList : public engine::Component {
 public:
  static constexpr float kFadeIn = 0.5F;

  void SetLayout(const RingLayout& layout);
  const RingLayout& Layout() const { return layout_; }
  int SeatCount() const { return static_cast<int>(seats_.size()); }

  template <class Players>
  void UpdateAllSeat(const Players& players, const std::vector<std::string>& pictures = {}) {
    HideAll();
    int i = 0;
    for (const auto& player : players) {
      if (i >= SeatCount()) break;
      RingSeat& seat = *seats_[static_cast<size_t>(i)];
      seat.GetNode().SetActive(true);
      seat.SetData(player.name, player.id, player.moneyLeft, PictureOf(i, pictures));
      ++i;
    }
  }
  void DismissAllSeat();
  RingSeat& GetSeat(int pos) const;

  void SetSpeed(float timeFadeIn, float timeFadeOut, engine::Ease easeIn, engine::Ease easeOut,
                float timeMoveActionItemToPot, engine::Node* potMoneyTrans);
  void SetEmoticonSpeed(float speed);
  void SetPotMoneyTrans(engine::Node* node);

  void ShowPlayerAction(int pos, RingAction action, const Money& money) { GetSeat(pos).ShowAction(action, money); }
  void UpdatePlayedStackOfSeat(int pos, const Money& money) { GetSeat(pos).UpdatePlayedStack(money); }
  void UpdateStackLeftOfSeat(int pos, const Money& money) { GetSeat(pos).UpdateStackLeft(money); }
  void UpdatePlayerActionMoneyItem(int pos, const Money& change, bool isChangeMoney) {
    GetSeat(pos).UpdatePlayerActionMoneyItem(change, isChangeMoney);
  }
  void MoveActionItemToPot(int pos) { GetSeat(pos).MoveActionItemToPot(); }
  void ResetActionItemAllSeat();
  void ShowTimelineOfPlayer(int pos, float timeLeft, float totalDuration);
  void DismissTimeLineOfSeat(int pos) { GetSeat(pos).DismissTimeline(); }
  void ShowDealer(int pos);
  void ShowFoldEffect(int pos) { GetSeat(pos).ShowFoldEffect(); }
  void ShowPlayerAllinEffect(int pos) { GetSeat(pos).ShowAllin(); }
  void ShowPlayerHandRank(int pos, int handRank) { GetSeat(pos).ShowHandRank(handRank); }
  void ShowPlayerHandText(int pos, const std::string& text) { GetSeat(pos).ShowHandText(text); }
  void ShowEmoticon(int pos, EmoticonType type) { GetSeat(pos).ShowEmoticon(type); }
  void AnimEatMoneyWin(int pos, const Money& won) { GetSeat(pos).AnimEatMoneyWin(won); }
  void ClearSeatEffect(int pos) { GetSeat(pos).DismissAllEffect(); }
  void ClearAllSeatEffect();
  void ShowLowHandText(const std::string& digits, int seat) { GetSeat(seat).ShowLowHandText(digits); }
  void DismissLowHand(int seat, bool isAll);
  void SetWinLook(const RingSeat::WinLook& look);

  engine::Node& GetCardInCardGroupTrans(int seat, int cardIndex) const {
    return GetSeat(seat).GetCardInCardGroupTrans(cardIndex);
  }
  engine::Node& GetAvatarTrans(int seat) const { return GetSeat(seat).AvatarTrans(); }
  engine::Node& GetTransOfSeat(int seat) const { return GetSeat(seat).GetNode(); }

  engine::Routine AnimFirstStart();
  engine::Routine AnimWinPlayer(int seat);
  void ResetWinPlayer();
  void HideBlackMask();
  engine::Node& BlackMask() const { return *mask_; }

  static constexpr float kMaskFade = 0.5F;  // fixed
  static constexpr float kMaskAlpha = 0.6F;

  // The stock face of a seat: the user's, then the others' in turn.
  static std::string StockPicture(int seat);
  // The faces the computer seats react with, by reaction (the moves themselves have none).
  static std::map<EmoticonType, std::vector<std::string>> EmoticonPictures();

 private:
  void HideAll();
  static std::string PictureOf(int seat, const std::vector<std::string>& pictures);

  RingLayout layout_;
  std::vector<RingSeat*> seats_;
  RingSeat::WinLook winLook_;
  engine::Node* mask_ = nullptr;
  engine::TweenRef maskFade_;
};

}  // namespace baize
