// RingRaisePanel: the panel where the user sets a bet or raise. The amount is Money
// throughout: the slider only says how far along the range it stands, so every amount between
// the smallest raise and the range's end is exact, and the far end is exactly that end.
// Template: ring/RaisePanel (parts slider, minus, plus, amount, low, high, quarter, half,
// threeQuarters, fullPot, cancel; minus, plus and the pot buttons show only where the options ask).
//
// Interface (for the button bar and the table):
//   SetOptions(options)           the game's own: steps of minus and plus, pot buttons, snapping,
//                                 the opening amount
//   SetFoot(point)                where its foot stands (on the dock); each show places it there,
//                                 however tall the options make it
//   SetSpeed(show, hide)
//   Show(minBet, maxBet, pot, stake, userChips, potLimit)
//                                 the range from minBet (the stake when nobody has bet) to maxBet,
//                                 which the caller has already held to the seat's chips and round
//                                 bet; a pot share shows only below the seat's chips (userChips)
//   ChangeSliderValue(money)      moves to an amount, kept in range and on an allowed amount
//   ValidateRaiseSliderValue()    snaps: below the minimum to it; else up to minimum + whole
//                                 steps of twice the stake, the range's end at most
//   OnClickMinus(), OnClickPlus(), OnClickPotShare(i)   (i: 0 a quarter, 1 half, 2 three quarters,
//                                 3 the pot)
//   GetCurrentRaiseValue()        the amount in whole chips; at either end of the range exactly
//                                 that end, so a half-chip minimum or stack is what is sent
//   OpeningAmount(min, max), StepOf(max, userChips, potLimit)   the options' rules, by themselves
//   Dismiss(), IsOpen()
//   onChange                      hears each new amount (the confirm button's caption)
//   onCancel                      its cancel was tapped: the table takes the panel down
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <optional>

#include "engine/component.h"
#include "engine/widgets.h"
#include "shell/money.h"

namespace baize {

struct RaisePanelOptions {
  bool plusMinus = false;  // minus and plus buttons, a twentieth of the range's end a step
  bool potButtons = false;
  bool snapToSteps = true;  // allowed amounts: minimum + whole steps of twice the stake
  // Opens at the minimum rounded to tens (37 opens at 40) where that stays inside the range;
  // otherwise at the minimum itself.
  bool roundedOpening = false;
  // Minus and plus step by the pot limit: a twentieth of the range's end under one, else a
  // fortieth, or a fiftieth for a seat of more than a million.
  bool stepsByLimit = false;
};

class RingRaisePanel : public engine::Component {
 public:
  static constexpr int kPositions = 1000;  // slider positions from the minimum to the end

  void SetOptions(RaisePanelOptions options);
  void SetFoot(engine::Vec2 foot);
  void SetSpeed(float show, float hide) {
    showTime_ = show;
    hideTime_ = hide;
  }
  void Show(const Money& minBet, const Money& maxBet, const Money& potMoney, const Money& stake, const Money& userChips,
            bool potLimit = false);
  void ChangeSliderValue(const Money& value);
  void ValidateRaiseSliderValue();
  void OnClickMinus();
  void OnClickPlus();
  void OnClickPotShare(int index);
  Money GetCurrentRaiseValue() const { return value_ >= max_ ? max_ : std::max(value_.Truncate(0), min_); }
  const Money& Value() const { return value_; }
  const Money& Minimum() const { return min_; }
  const Money& Maximum() const { return max_; }
  const Money& Step() const { return step_; }
  static Money OpeningAmount(const Money& min, const Money& max);
  Money StepOf(const Money& max, const Money& userChips, bool potLimit) const;
  void Dismiss();
  bool IsOpen() const { return open_; }

  std::function<void(const Money&)> onChange;
  std::function<void()> onCancel;

 protected:
  void Awake() override;

 private:
  void SetValue(const Money& value, bool snap);
  void OnSlider(float position);
  void ShowValue();
  Money PotShare(int index) const;

  void PlaceOnFoot();

  RaisePanelOptions options_;
  std::optional<engine::Vec2> foot_;
  engine::Slider* slider_ = nullptr;
  engine::Node* amount_ = nullptr;
  std::array<engine::Node*, 4> potButtons_{};
  engine::Node* minus_ = nullptr;
  engine::Node* plus_ = nullptr;
  float showTime_ = 0.25F;
  float hideTime_ = 0.25F;
  Money min_;
  Money max_;
  Money value_;
  Money stake_;
  Money pot_;
  Money currentMinRaise_;
  Money step_;
  bool open_ = false;
  bool moving_ = false;
};

}  // namespace baize
