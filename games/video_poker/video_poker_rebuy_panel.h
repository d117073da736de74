// VideoPokerRebuyPanel: where the collection's player turns chips into credits. A price per credit
// is picked among the chip denominations the bankroll can afford (all but the dearest of those, so
// a purchase always leaves a choice of count), the count on a slider from 1 to what the bankroll
// pays at that price, the money left shown as it moves. Confirming hands count and price to the
// table, which buys only what the bankroll now covers. More chips offers the free chips.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "engine/component.h"
#include "engine/node.h"
#include "engine/widgets.h"
#include "shell/money.h"
#include "tablekit/chip_stack.h"

namespace baize {

class CustomSlider;

class VideoPokerRebuyPanel final : public engine::Component {
 public:
  static constexpr auto& kPrices = kChipDenominations;
  // The need the not-enough-money offer names when no price can be bought.
  static constexpr int64_t kNeedWhenNoPrice = 9999;
  static constexpr const char* kMoreChipsQuestion = "Watch an 5 second ad for some chip?";

  // The prices the bankroll enables: those below the first it cannot pay, less the last of them,
  // at most all but the dearest. 0: nothing can be bought.
  static int EnabledPrices(const Money& bankroll);
  // The count a price starts at, and its most: half of what the bankroll pays, rounded up.
  static Money MostCredits(const Money& bankroll, int64_t price);
  static Money StartCredits(const Money& most) { return ((most + 1) / 2).Truncate(); }

  struct Parts {
    engine::Node* root = nullptr;
    std::array<engine::Node*, 9> prices{};
    CustomSlider* slider = nullptr;
    engine::Node* moneyLeft = nullptr;
    engine::Node* chosenPrice = nullptr;
    engine::Node* moreChips = nullptr;
    engine::Node* close = nullptr;
    engine::Node* confirm = nullptr;
  };
  explicit VideoPokerRebuyPanel(Parts parts) : parts_(parts) {}

  // count, price: what the player confirmed.
  std::function<void(const Money& count, int64_t price)> onConfirm;
  std::function<void()> onClose;

  void Show();
  void Dismiss();
  bool IsShown() const { return shown_; }
  int CurrentIndex() const { return current_; }
  int64_t GetCreditPrice() const { return kPrices[static_cast<size_t>(current_)]; }
  Money GetCreditCount() const;
  void OnClickPrice(int index);
  void OnClickMoreChip();

 protected:
  void Awake() override;

 private:
  void UpdateSlider(int index);
  void ShowMoneyLeft();

  Parts parts_;
  int enabled_ = 0;
  int current_ = 0;
  bool shown_ = false;
};

}  // namespace baize
