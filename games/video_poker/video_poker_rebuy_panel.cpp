/*
 * Lets the player choose a price and a count, and reports both without moving any chips itself.
 * Show works out from the bankroll how many prices are enabled and picks a middle one;
 * UpdateSlider sets the count's range for it, and each slider change refreshes the money left.
 * Confirming closes the panel and passes the choice to onConfirm. enabled_ and current_ carry the
 * state, and an enabled_ of 0 means the count reads as 0.
 */
#include "games/video_poker/video_poker_rebuy_panel.h"

#include <algorithm>
#include <array>

#include "engine/world.h"
#include "shell/custom_slider.h"
#include "shell/dialog_manager.h"
#include "shell/messenger_define.h"
#include "shell/money_text.h"
#include "shell/popup_animation.h"
#include "shell/sound_manager.h"
#include "shell/user_controller.h"
#include "tablekit/part_tap.h"

namespace baize {

namespace {

Money Bankroll() { return UserController::GetInstance().BankRoll(); }

// Only dims: a dimmed price still takes taps, and OnClickPrice answers them with the offer of more
// money.
constexpr float kDisabledAlpha = 0.5F;
// Matched by index with kPrices and Parts::prices, so the three must keep the same order and
// length.
constexpr std::array<const char*, 9> kPriceLabels = {"1", "5", "10", "25", "100", "1K", "1M", "1B", "1T"};

}  // namespace

// Relies on prices in rising order. If the first one out of reach is at index 3, k drops to 2 and
// indices 0 and 1 are enabled; if all nine are within reach, eight are.
int VideoPokerRebuyPanel::EnabledPrices(const Money& bankroll) {
  int k = static_cast<int>(kPrices.size());
  for (size_t i = 0; i < kPrices.size(); ++i) {
    if (Money(kPrices[i]) > bankroll) {
      k = static_cast<int>(i);
      break;
    }
  }
  if (k > 0) --k;
  return std::min(k, static_cast<int>(kPrices.size()) - 1);
}

// Whole credits only: 1234 chips at a price of 100 pay for 12. An empty or negative bankroll gives
// 0.
Money VideoPokerRebuyPanel::MostCredits(const Money& bankroll, int64_t price) {
  return bankroll > 0 ? (bankroll / Money(price)).Truncate() : Money(0);
}

void VideoPokerRebuyPanel::Awake() {
  for (size_t i = 0; i < parts_.prices.size(); ++i) {
    parts_.prices[i]->SetProperty("text", kPriceLabels[i]);
    OnPartTap(*parts_.prices[i], [this, i] { OnClickPrice(static_cast<int>(i)); });
  }
  parts_.slider->SetPlainAmount(true);
  parts_.slider->SetSoundGap(0.1);
  parts_.slider->onChanged = [this](const Money&, bool) { ShowMoneyLeft(); };
  OnPartTap(*parts_.moreChips, [this] { OnClickMoreChip(); });
  OnPartTap(*parts_.close, [this] {
    SoundManager::GetInstance().PlaySoundTap();
    Dismiss();
    if (onClose) onClose();
  });
  OnPartTap(*parts_.confirm, [this] {
    SoundManager::GetInstance().PlaySoundTap();
    // Count and price are read before the panel closes and before the handler runs.
    const Money count = GetCreditCount();
    const int64_t price = GetCreditPrice();
    Dismiss();
    if (onConfirm) onConfirm(count, price);
  });
  parts_.root->SetActive(false);
}

Money VideoPokerRebuyPanel::GetCreditCount() const {
  if (enabled_ == 0) return 0;
  return parts_.slider->GetCurrentValue();
}

void VideoPokerRebuyPanel::Show() {
  shown_ = true;
  parts_.root->SetActive(true);
  Utility::AnimShow(*parts_.root);
  const Money bankroll = Bankroll();
  enabled_ = EnabledPrices(bankroll);
  for (size_t i = 0; i < parts_.prices.size(); ++i) {
    parts_.prices[i]->SetGroupAlpha(static_cast<int>(i) < enabled_ ? 1 : kDisabledAlpha);
  }
  current_ = 0;
  if (enabled_ == 0) {
    // Nothing to buy: the slider stands at 0 and the confirm buys nothing.
    parts_.slider->InitThenShow(0, 0, 0);
    ShowMoneyLeft();
    DialogManager::ShowNotEnoughMoney(kNeedWhenNoPrice);
    return;
  }
  // Halving keeps the index below enabled_: 1 enabled price gives index 0, 4 give index 2.
  current_ = enabled_ / 2;
  UpdateSlider(current_);
}

void VideoPokerRebuyPanel::Dismiss() {
  shown_ = false;
  Utility::AnimHide(*parts_.root);
}

void VideoPokerRebuyPanel::OnClickPrice(int index) {
  SoundManager::GetInstance().PlaySoundTap();
  if (index >= enabled_) {
    DialogManager::ShowNotEnoughMoney(kNeedWhenNoPrice);
    return;
  }
  current_ = index;
  UpdateSlider(index);
}

// With 1234 chips at 100 the slider runs from 1 to 12 and starts at 6. Its upper end is kept at 1
// or more, so the range stays valid even if the bankroll has dropped since Show.
void VideoPokerRebuyPanel::UpdateSlider(int index) {
  const Money most = MostCredits(Bankroll(), kPrices[static_cast<size_t>(index)]);
  parts_.chosenPrice->SetProperty(
      "text", "Price per credit: " + Utility::ConvertMoneyNormal(kPrices[static_cast<size_t>(index)]));
  for (size_t i = 0; i < parts_.prices.size(); ++i) {
    parts_.prices[i]->SetProperty("selected", static_cast<int>(i) == index);
  }
  parts_.slider->InitThenShow(1, std::max(most, Money(1)), StartCredits(most));
  ShowMoneyLeft();
}

void VideoPokerRebuyPanel::ShowMoneyLeft() {
  const Money left = Bankroll() - GetCreditCount() * Money(GetCreditPrice());
  parts_.moneyLeft->SetProperty("text", "Money left: " + Utility::ConvertMoneyNormal(left));
}

void VideoPokerRebuyPanel::OnClickMoreChip() {
  SoundManager::GetInstance().PlaySoundTap();
  // The dialog's callback holds the world and not the panel, so the answer does not depend on the
  // panel still being there.
  engine::World& world = GetWorld();
  DialogManager::Show(
      kMoreChipsQuestion, 0, [&world] { world.Bus().Broadcast(MessengerDefine::WatchAdsReceiveMoney); }, true);
}

}  // namespace baize
