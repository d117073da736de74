// The Ban Luck table's seats, wager and waiting label.
//
// BanLuckComputerSeat is one computer seat's view: its name, an info text of three lines (stake,
// points or class, cards), the result from the banker's side, the special-hand banner, its
// reveal button, and its dimming. BanLuckComputerSeatController holds the six in seat order and
// counts a statistics round for every seat it shows settled. BanLuckButtonController is the
// banker's bar: hit, reveal all and the Free Hand escape, or the wager slider with its OK.
// BanLuckComTurnTextAnimation walks its dots while the seats play.
#pragma once

#include <array>
#include <string>

#include "engine/component.h"
#include "engine/routine.h"
#include "engine/widgets.h"
#include "games/blackjack/ban_luck/ban_luck_records.h"
#include "shell/money.h"
#include "tablekit/table_widgets.h"
#include "tablekit/wager_slider.h"

namespace baize {

class RichTextLabelItem;

class BanLuckComputerSeat : public engine::Component {
 public:
  static constexpr float kFade = 0.25F;
  static constexpr float kBlackout = 0.5F;
  static constexpr double kBannerLead = 0.2;
  static constexpr double kBannerShown = 1.0;
  static constexpr const char* kPointRed = "<color=#FF8C7A>";

  struct Parts {
    engine::Node* name = nullptr;
    engine::Node* info = nullptr;
    engine::Node* win = nullptr;
    engine::Node* lose = nullptr;
    engine::Node* draw = nullptr;
    engine::Node* special = nullptr;  // holds a RichTextLabelItem
    engine::Button* reveal = nullptr;
    engine::Node* shade = nullptr;  // what dims: the plate and the name, not the figures or result
  };
  explicit BanLuckComputerSeat(Parts parts) : parts_(parts) {}

  int comID = 0;

  void Reset();
  void SetName(const std::string& name);
  void ShowBet(const Money& money, int id);
  void ShowCards(int count);
  void ShowHandRank(const BanLuckHandInfo& hand);
  void DoNormalEffect();
  void DoHighlight() { DoNormalEffect(); }
  void DoBlackout();
  void ShowRevealButton();
  void HideRevealButton();
  void ShowResult(BanLuckHandCompareResult result);
  // Types the banner of a special hand, paced by the speed; nothing for any other hand.
  engine::Routine ShowSpecialHandItem(BanLuckHandInfo hand, float speed);
  engine::Button* RevealButton() const { return parts_.reveal; }
  const std::string& InfoText() const { return info_; }
  // The info text as the plate draws it.
  static std::string Shown(std::string info);
  const std::string& Banner() const { return banner_; }

  // The banner's text of a hand: empty for a hand that has none.
  static std::string SpecialHandText(const BanLuckHandInfo& hand);
  // The point line of a hand.
  static std::string PointText(const BanLuckHandInfo& hand);

 private:
  void UpdateData();
  engine::Node& Dimmed() const;

  Parts parts_;
  std::string currentBet_;
  std::string currentPoint_;
  std::string currentCards_;
  std::string info_;
  std::string banner_;
};

class BanLuckComputerSeatController : public engine::Component, public SpeedWidget {
 public:
  static constexpr int kSeats = 6;
  static constexpr double kSeatAppears = 0.1;

  explicit BanLuckComputerSeatController(std::array<BanLuckComputerSeat*, kSeats> seats) : seats_(seats) {}

  void SetSpeed(float speed) override { speed_ = speed; }
  // The seats reappear one by one with their names.
  void Init();
  void Reset();
  BanLuckComputerSeat& Seat(int seat) const { return *seats_[static_cast<size_t>(seat)]; }

  void UpdateSeatBetMoney(int seat, const Money& money) { Seat(seat).ShowBet(money, seat); }
  void UpdateSeatCardCount(int seat, int count) { Seat(seat).ShowCards(count); }
  void UpdateSeatHandRank(int seat, const BanLuckHandInfo& hand) { Seat(seat).ShowHandRank(hand); }
  void BlackoutAllSeat();
  void ShowSeatHighlight(int seat) { Seat(seat).DoHighlight(); }
  void ShowSeatNormal(int seat) { Seat(seat).DoNormalEffect(); }
  void ShowSeatBlackout(int seat);
  void ShowSeatRevealButton(int seat) { Seat(seat).ShowRevealButton(); }
  void HideSeatRevealButton(int seat) { Seat(seat).HideRevealButton(); }
  engine::Routine ShowSpecialHandItem(int seat, BanLuckHandInfo hand);
  // The seat's settlement shown, and counted first: a win, loss or draw of the banker, and a round.
  void ShowGameResultOfSeat(int seat, BanLuckHandCompareResult result);

 private:
  engine::Routine AnimateInit();

  std::array<BanLuckComputerSeat*, kSeats> seats_;
  float speed_ = 1;
};

class BanLuckButtonController : public engine::Component {
 public:
  static constexpr float kCaptionTyping = 1.3F;
  static constexpr double kFirstStartStep = 0.1;  // plain seconds
  static constexpr const char* kCaption = "Select min wager";
  static constexpr const char* kFirstCaption = "select min wager";

  struct Parts {
    engine::Button* hit = nullptr;
    engine::Button* revealAll = nullptr;
    engine::Button* freeHand = nullptr;
    engine::Button* ok = nullptr;
    engine::Node* wager = nullptr;  // the panel: caption, slider, amount
    WagerSlider* slider = nullptr;  // the slider with its amount
    RichTextLabelItem* caption = nullptr;
  };
  explicit BanLuckButtonController(Parts parts) : parts_(parts) {}

  void HideAll();
  void ShowFlopButton(bool showFreeHand);
  void ShowWager(const Money& minimum, const Money& maximum);
  // The wager phase opened: the slider at the last share of its range the player chose, or the
  // last wager, or the middle.
  void AnimateFirstStart(const Money& minimum, const Money& maximum, const Money& lastWager);
  Money GetCurrentWagerAmount() const;
  bool WagerShown() const;
  const WagerSlider* Slider() const { return parts_.slider; }

 private:
  engine::Routine AnimFirstStart();

  Parts parts_;
};

class BanLuckComTurnTextAnimation : public engine::Component {
 public:
  static constexpr float kDefaultSpeed = 1.5F;  // progress a second

  explicit BanLuckComTurnTextAnimation(std::string defaultText) : defaultText_(std::move(defaultText)) {}

  void SetSpeed(float factor) { currentSpeed_ = kDefaultSpeed * factor; }
  void AnimWaiting();
  void Dismiss();

 private:
  engine::Routine AnimateWaitingPlayer();

  std::string defaultText_;
  float currentSpeed_ = kDefaultSpeed;
};

}  // namespace baize
