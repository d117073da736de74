// The chip tray: the row of chips the player stakes from. A tap announces the chip's value
// ("ChipBetClick") unless the table replaces the tap (a table that selects a chip instead); the
// tray never changes a bet or the bankroll. It dims the chips the bankroll cannot cover (they
// still take taps: the table's own check refuses the stake) and scrolls its window of chips to
// the range that suits the bankroll. Its times are fixed: the speed setting does not touch them.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/component.h"
#include "engine/routine.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "shell/money.h"
#include "tablekit/table_widgets.h"

namespace baize {

// One chip of the tray.
class ChipBetItem : public engine::Component {
 public:
  static constexpr float kDimmed = 0.5F;
  static constexpr float kFadeSeconds = 0.35F;

  void SetItemBetAmount(int64_t amount);
  int64_t ItemBetAmount() const { return itemBetAmount_; }
  bool IsEnoughMoneyBet() const { return isEnoughMoneyBet_; }
  // Fades to full when userMoney covers the chip, else to half.
  void UpdateAvailabilityStatus(const Money& userMoney);
  void Init();  // a quarter visible, before the opening fade
  // The selected chip stands scaled up, its glow blinking a few times and then steady (a table
  // waiting for a bet then draws nothing); the others at rest.
  static constexpr float kSelectedScale = 1.3F;
  static constexpr float kGlowBlinkAlpha = 0.5F;
  static constexpr float kGlowBlinkSeconds = 0.35F;
  static constexpr int kGlowBlinks = 6;
  static constexpr int kGlowStepsPerDraw = 3;
  void SetSelected(bool selected);
  bool IsSelected() const { return selected_; }
  // Whether a press shrinks the chip for a moment (a selecting tray's chips do not).
  bool pressShrinks = true;
  // The chip's button, made when first needed: a chip the tray hides while the scene is built
  // is not awake yet.
  engine::Button& Button();
  std::function<void(int64_t)> onTap;

 protected:
  void Awake() override;
  // A chip chosen while the tray was hidden blinks once it shows.
  void OnActivated() override {
    if (selected_) StartRoutine(Blink(), "blink");
  }

 private:
  void OnClick();
  engine::Routine Blink();
  engine::Button* button_ = nullptr;
  bool selected_ = false;
  bool bound_ = false;
  int64_t itemBetAmount_ = 0;
  bool isEnoughMoneyBet_ = false;
};

class ChipBetPanelController : public engine::Component, public ChipTray {
 public:
  static constexpr int kDefaultWindow = 5;
  static constexpr float kScrollSeconds = 0.45F;
  static constexpr double kPopInGap = 0.1;

  // The tray's chips, made as kit chips under row (the dock's tray part), in tray order.
  void SetChips(engine::Node& row, const std::vector<int64_t>& values, int window = kDefaultWindow);
  // Replaces what a tap does, for every chip; the default announces the value.
  void SetOnTap(std::function<void(int64_t)> onTap);

  // The selecting tray of a board table: the player picks a chip once and every tap on a spot
  // stakes it. One chip stays selected, by value; the tray opens on the stored choice (the int
  // under "SicboLastBet", 1 by default) and a tap selects its chip before it is announced.
  void KeepSelected();
  void HighlightItem(int64_t value);
  // The selected chip's value, or the first chip's when none is selected (a stored choice that
  // matches no chip leaves them all unselected); 0 for an empty tray.
  int64_t GetCurrentSelectedChipBetMoney() const;
  // The selected chip's value, 0 when none is.
  int64_t SelectedValue() const { return selected_; }
  // Half alpha while the table holds input off, full again at once; the chips still take taps.
  void DoDisable(bool disabled);

  virtual void Show() { GetNode().SetActive(true); }
  void Dismiss() { GetNode().SetActive(false); }
  void InitListChipBet();
  // Scrolls to the bankroll's range, then marks each chip.
  void UpdateChipBetAvailStatus(const Money& userMoney) override;
  // 1 above a trillion, 0.75 above a billion, 0.5 above a million, 0.25 above a thousand, else 0.
  static float ScrollTarget(const Money& userMoney);
  // A selecting tray keeps the chip a spot tap stakes inside the window.
  void SetScrollValue(float value);
  const std::vector<ChipBetItem*>& Chips() const { return listChipBet_; }

 private:
  engine::Routine AnimInitListChip();
  void Tap(int64_t value);

  std::vector<ChipBetItem*> listChipBet_;
  std::function<void(int64_t)> onTap_;
  bool keepsSelected_ = false;
  int64_t selected_ = 0;
  int window_ = kDefaultWindow;
  float scrollValue_ = 0;
};

}  // namespace baize
