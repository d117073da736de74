/*
 * Runs the row of chips a player taps to bet, from building the buttons to scrolling, dimming and
 * highlighting them. A tap goes from the chip's button through onTap to the panel's Tap, which
 * hands the value to the table's callback or, without one, to the message bus. The panel can also
 * keep one chip selected; the scroll window then shifts as needed to keep that chip visible.
 * SetChips comes first, because the other steps work on the chips it has made.
 */
#include "tablekit/chip_tray.h"

#include <algorithm>
#include <cmath>

#include "engine/world.h"
#include "shell/game_setting.h"
#include "shell/messenger_define.h"
#include "shell/my_player_data_saver.h"
#include "shell/player_pref_key.h"
#include "shell/scene_object_utils_new_ver.h"
#include "shell/user_controller.h"
#include "tablekit/fade.h"

namespace baize {

namespace {

constexpr float kPressScale = 0.6F;
constexpr float kPressSeconds = 0.1F;
constexpr float kOpeningAlpha = 0.25F;

// The suffix is used only when nothing is cut off: 25,000 reads 25K and 1,500,000 reads 1500K,
// while 2,500 stays 2500.
std::string Label(int64_t value) {
  if (value >= 1'000'000 && value % 1'000'000 == 0) return std::to_string(value / 1'000'000) + "M";
  if (value >= 1'000 && value % 1'000 == 0) return std::to_string(value / 1'000) + "K";
  return std::to_string(value);
}

}  // namespace

// The press's animator is made with the tray, so that the first press grows no scene.
void ChipBetItem::Awake() {
  Button();
  SceneObjectUtilsNewVer::GetInstance();
}

engine::Button& ChipBetItem::Button() {
  if (button_ == nullptr) button_ = GetNode().GetComponent<engine::Button>();
  if (button_ == nullptr) button_ = &GetNode().AddComponent<engine::Button>();
  // Button is called from several places, so this flag keeps the click handler from being added
  // twice and one tap from counting as two.
  if (!bound_) {
    bound_ = true;
    button_->AddOnClick([this] { OnClick(); });
  }
  return *button_;
}

void ChipBetItem::SetItemBetAmount(int64_t amount) {
  itemBetAmount_ = amount;
  GetNode().SetProperty("value", amount);
  GetNode().SetProperty("label", Label(amount));
}

void ChipBetItem::OnClick() {
  if (pressShrinks)
    SceneObjectUtilsNewVer::ScaleTo(GetNode(), {kPressScale, kPressScale, 1}, kPressSeconds, 0,
                                    [ref = GetNode().GetRef()] {
                                      // The chip may be destroyed while it shrinks, so the way
                                      // back up goes through a reference that is tested first.
                                      if (ref) SceneObjectUtilsNewVer::ScaleTo(*ref, {1, 1, 1}, kPressSeconds);
                                    });
  // A dimmed chip announces its value all the same.
  if (onTap) onTap(itemBetAmount_);
}

void ChipBetItem::Init() { GetNode().SetGroupAlpha(kOpeningAlpha); }

void ChipBetItem::SetSelected(bool selected) {
  // Tapping the chip that is already selected stops here, so its blink does not start over.
  if (selected == selected_) return;
  selected_ = selected;
  GetNode().SetProperty("selected", selected);
  GetNode().SetLocalScale(selected ? kSelectedScale : 1);
  // A blink stopped midway leaves the glow partly down, hence the reset to full that follows.
  StopRoutine("blink");
  GetNode().SetProperty("glow", 1.0);
  if (selected) StartRoutine(Blink(), "blink");
}

// Down to kGlowBlinkAlpha and back, kGlowBlinks halves in all. A soft glow looks as smooth drawn
// every few steps as every step, and a table waiting on a bet then draws a fraction of the frames.
engine::Routine ChipBetItem::Blink() {
  const engine::Clock& clock = GetWorld().GetClock();
  const double start = clock.GameTime();
  const double end = start + kGlowBlinks * static_cast<double>(kGlowBlinkSeconds);
  while (clock.GameTime() < end) {
    co_await engine::Seconds(kGlowStepsPerDraw * engine::Clock::kStep);
    const double half = std::fmod((clock.GameTime() - start) / kGlowBlinkSeconds, 2.0);
    // This folds the 0 to 2 cycle into a triangle: 0.5 gives 0.5, 1 gives 1, the dimmest point,
    // and 1.5 gives 0.5 again.
    const double down = half < 1 ? half : 2 - half;
    GetNode().SetProperty("glow", 1 - (1 - kGlowBlinkAlpha) * down);
  }
  // The loop ends by the clock, so its last draw can fall short of the full glow.
  GetNode().SetProperty("glow", 1.0);
}

void ChipBetItem::UpdateAvailabilityStatus(const Money& userMoney) {
  // Owning exactly the chip's value is enough: 100 lights the 100 chip, 99 dims it.
  isEnoughMoneyBet_ = userMoney >= itemBetAmount_;
  Fade::To(GetNode(), isEnoughMoneyBet_ ? 1 : kDimmed, kFadeSeconds);
}

void ChipBetPanelController::SetChips(engine::Node& row, const std::vector<int64_t>& values, int window) {
  window_ = window;
  for (const int64_t value : values) {
    engine::Node& node = engine::Node::Instantiate(row, "kit/ChipButton", "chip" + std::to_string(value));
    ChipBetItem& item = node.AddComponent<ChipBetItem>();
    item.SetItemBetAmount(value);
    item.onTap = [this](int64_t tapped) { Tap(tapped); };
    listChipBet_.push_back(&item);
  }
  SetScrollValue(scrollValue_);
}

void ChipBetPanelController::SetOnTap(std::function<void(int64_t)> onTap) { onTap_ = std::move(onTap); }

void ChipBetPanelController::KeepSelected() {
  keepsSelected_ = true;
  // A press ends by scaling the chip back to 1, which would undo the scale of a selected chip.
  // Chips made after this call keep shrinking, so the row has to exist by now.
  for (ChipBetItem* item : listChipBet_) item->pressShrinks = false;
  HighlightItem(MyPlayerDataSaver::GetInt(PlayerPrefKey::SicboLastBet, 1));
}

void ChipBetPanelController::HighlightItem(int64_t value) {
  // Cleared first, so a value that no chip carries leaves 0, and GetCurrentSelectedChipBetMoney
  // falls back to the first chip.
  selected_ = 0;
  for (ChipBetItem* item : listChipBet_) {
    item->SetSelected(item->ItemBetAmount() == value);
    if (item->ItemBetAmount() == value) selected_ = value;
  }
  SetScrollValue(scrollValue_);
}

void ChipBetPanelController::DoDisable(bool disabled) { GetNode().SetGroupAlpha(disabled ? 0.5F : 1); }

int64_t ChipBetPanelController::GetCurrentSelectedChipBetMoney() const {
  if (selected_ != 0) return selected_;
  return listChipBet_.empty() ? 0 : listChipBet_.front()->ItemBetAmount();
}

void ChipBetPanelController::Tap(int64_t value) {
  // The highlight moves before the callback runs, so a callback that asks for the selected chip
  // gets the new one.
  if (keepsSelected_) HighlightItem(value);
  if (onTap_) {
    onTap_(value);
    return;
  }
  GetWorld().Bus().Broadcast<int64_t>(MessengerDefine::ChipBetClick, value);
}

// The comparisons are strict: a bankroll exactly at a limit still gets the step below it.
float ChipBetPanelController::ScrollTarget(const Money& userMoney) {
  if (userMoney > GameSetting::OneTrillion) return 1;
  if (userMoney > GameSetting::OneBillion) return 0.75F;
  if (userMoney > GameSetting::OneMillion) return 0.5F;
  if (userMoney > GameSetting::OneThousand) return 0.25F;
  return 0;
}

// The row shows a window of chips; the scroll value picks where the window starts.
void ChipBetPanelController::SetScrollValue(float value) {
  scrollValue_ = value;
  const int count = static_cast<int>(listChipBet_.size());
  const int spare = std::max(0, count - window_);
  // With 9 chips and a window of 5 there are 4 spare places, so a value of 0.5 starts at index 2
  // and shows 2 to 6.
  int first = static_cast<int>(std::lround(value * static_cast<float>(spare)));
  if (keepsSelected_ && count > 0) {
    const int64_t staked = GetCurrentSelectedChipBetMoney();
    for (int i = 0; i < count; ++i) {
      if (listChipBet_[static_cast<size_t>(i)]->ItemBetAmount() != staked) continue;
      // Moves the window no further than the selected chip needs: for index 8 and a window of 5, a
      // start of 2 becomes 4. The window must be at least 1, or the lower bound would pass the
      // upper one.
      first = std::clamp(first, std::max(0, i - window_ + 1), i);
      break;
    }
  }
  for (int i = 0; i < count; ++i)
    listChipBet_[static_cast<size_t>(i)]->GetNode().SetActive(i >= first && i < first + window_);
}

void ChipBetPanelController::UpdateChipBetAvailStatus(const Money& userMoney) {
  engine::tween::Value(scrollValue_, ScrollTarget(userMoney), kScrollSeconds,
                       [ref = engine::MakeRef(*this)](float value) {
                         // The tween can outlast the panel, so each step looks the panel up again.
                         if (ChipBetPanelController* tray = ref.get()) tray->SetScrollValue(value);
                       });
  for (ChipBetItem* item : listChipBet_) item->UpdateAvailabilityStatus(userMoney);
}

void ChipBetPanelController::InitListChipBet() { StartRoutine(AnimInitListChip()); }

// The chips pop in one by one and take no tap until the last is in.
engine::Routine ChipBetPanelController::AnimInitListChip() {
  for (ChipBetItem* item : listChipBet_) item->GetNode().SetActive(false);
  co_await engine::RealSeconds(kPopInGap);
  const Money bankroll = UserController::GetInstance().BankRoll();
  // Only the chips of the row's start pop in: the rest would spill past the window.
  size_t shown = 0;
  for (ChipBetItem* item : listChipBet_) {
    item->GetNode().SetActive(shown++ < static_cast<size_t>(window_));
    item->Init();
    item->UpdateAvailabilityStatus(bankroll);
    item->Button().SetInteractable(false);
    // Chips outside the window stay hidden and cost no wait.
    if (item->GetNode().ActiveSelf()) co_await engine::RealSeconds(kPopInGap);
  }
  for (ChipBetItem* item : listChipBet_) item->Button().SetInteractable(true);
  // The start of the row is what has just popped in; the update below then slides from there to
  // the place that suits the bankroll.
  SetScrollValue(0);
  UpdateChipBetAvailStatus(bankroll);
}

}  // namespace baize
