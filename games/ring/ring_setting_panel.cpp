/*
 * Keeps a ring table's settings in values_, choice_ and switches_ and draws them onto the
 * template's parts, so the widgets are views and never the record. Awake binds the parts and their
 * handlers, and SetValues then fills the rows and sets ready_, which lets slider moves count and
 * lets the panel save when destroyed. User moves end in OnRowChanged, while values set by code do
 * not. The free functions at the top fit a stake and its slider range to the bankroll.
 */
#include "games/ring/ring_setting_panel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/world.h"
#include "shell/audio_name.h"
#include "shell/dialog_manager.h"
#include "shell/game_setting.h"
#include "shell/money_text.h"
#include "shell/popup_maker.h"
#include "shell/sound_manager.h"
#include "shell/user_controller.h"
#include "tablekit/fade.h"
#include "tablekit/part_toggle.h"
#include "tablekit/setting_panel.h"

namespace baize {

using engine::Node;

namespace {
constexpr char kNotEnough[] = "Not Enough Money, watch ads to receive some?";
// Shared by both fitting functions below, so the starting stake and the slider's end follow the
// same measure.
constexpr int kStakesInBankroll = 200;
}  // namespace

SettingRow RingSettingRow(std::string label, int64_t min, int64_t max, bool money, std::string unit) {
  return {.label = std::move(label),
          .min = min,
          .max = max,
          .money = money,
          .unit = std::move(unit),
          .names = {},
          .limit = {}};
}

std::vector<std::string> ComputerLevelNames() { return {kComputerLevelNames.begin(), kComputerLevelNames.end()}; }

// A stake that is kept may use the whole bankroll, but a fitted one must leave something over:
// with 1000, a stake of 5 stays, while 10 comes down to 4, because 5 * 200 is not below 1000.
std::optional<int64_t> FitRingStake(int64_t stake, const Money& bankroll) {
  if (Money(stake) * kStakesInBankroll <= bankroll) return stake;
  for (int64_t fitted = GameSetting::STUD5_MAX_STAKE; fitted >= 1; --fitted) {
    if (Money(fitted) * kStakesInBankroll < bankroll) return fitted;
  }
  return std::nullopt;
}

// The cap is tested before ToInt64, so a huge bankroll is never converted. A bankroll of 1000
// gives 5; one of 150 truncates to 0 and gives 1.
int64_t RingStakeMax(const Money& bankroll) {
  const Money share = (bankroll / kStakesInBankroll).Truncate(0);
  if (share >= GameSetting::STUD5_MAX_STAKE) return GameSetting::STUD5_MAX_STAKE;
  return share < 1 ? 1 : share.ToInt64();
}

// Unused parts are hidden but still pushed, so that a row, choice or switch number indexes its
// part directly. Settings must not name more rows than kRows, since ShowRow looks its part up by
// row number.
void RingSettingPanel::Awake() {
  Node& node = GetNode();
  using Utility::PartKind;
  node.SetProperty("title", settings_.title);
  for (int i = 0; i < kRows; ++i) {
    Node& row = Utility::TemplatePart(node, "row" + std::to_string(i));
    rows_.push_back(&row);
    auto* slider = Utility::TemplatePart(row, "slider", PartKind::Slider).GetComponent<engine::Slider>();
    sliders_.push_back(slider);
    const bool used = static_cast<size_t>(i) < settings_.rows.size();
    row.SetActive(used);
    if (!used) continue;
    const SettingRow& setting = settings_.rows[static_cast<size_t>(i)];
    row.SetProperty("label", setting.label);
    row.SetProperty("limit", setting.limit);
    row.SetProperty("named", !setting.names.empty());
    if (slider != nullptr) {
      slider->SetRange(static_cast<float>(setting.min), static_cast<float>(setting.max), true);
      slider->AddOnValueChanged([this, i](float value) {
        // Drops calls made while the code itself moves the slider, and those before SetValues;
        // without this they would sound a chip and overwrite the stored value.
        if (!ready_) return;
        SoundManager::GetInstance().PlaySoundEffect(AudioName::CHIP_MOVE, 1);
        values_[static_cast<size_t>(i)] = static_cast<int64_t>(value);
        ShowRow(i);
        Changed(i);
      });
    }
    if (auto* minus = Utility::TemplatePart(row, "minus", PartKind::Button).GetComponent<engine::Button>()) {
      minus->AddOnClick([this, i] { OnClickMinus(i); });
    }
    if (auto* plus = Utility::TemplatePart(row, "plus", PartKind::Button).GetComponent<engine::Button>()) {
      plus->AddOnClick([this, i] { OnClickPlus(i); });
    }
  }
  for (int i = 0; i < kChoices; ++i) {
    Node& choice = Utility::TemplatePart(node, "choice" + std::to_string(i), PartKind::Button);
    choices_.push_back(&choice);
    const bool used = static_cast<size_t>(i) < settings_.choice.names.size();
    choice.SetActive(used);
    if (used) choice.SetProperty("text", settings_.choice.names[static_cast<size_t>(i)]);
    if (auto* button = choice.GetComponent<engine::Button>()) button->AddOnClick([this, i] { OnClickChoice(i); });
  }
  for (int i = 0; i < kSwitches; ++i) {
    Node& part = Utility::TemplatePart(node, "switch" + std::to_string(i));
    switchParts_.push_back(&part);
    const bool used = static_cast<size_t>(i) < settings_.switches.size();
    part.SetActive(used);
    if (!used) continue;
    part.SetProperty("text", settings_.switches[static_cast<size_t>(i)]);
    part.AddComponent<SettingPanelToggleItem>();
    ToggleOf(part).AddOnValueChanged([this, i](bool /*on*/) { OnClickSwitch(i); });
  }
  switches_.assign(settings_.switches.size(), false);
  if (auto* play = Utility::TemplatePart(node, "play", PartKind::Button).GetComponent<engine::Button>()) {
    // onPlay is read at the tap, so it can be assigned after Awake.
    play->AddOnClick([this] {
      if (onPlay) onPlay();
    });
  }
  values_.assign(settings_.rows.size(), 0);
  node.SetActive(false);
}

// Shorter input leaves the remaining rows as they were. ready_ is raised last, so a panel that
// never received its values does not save the zeros from Awake.
void RingSettingPanel::SetValues(const std::vector<int64_t>& values, int choice) {
  for (size_t i = 0; i < settings_.rows.size() && i < values.size(); ++i) {
    values_[i] = std::clamp(values[i], settings_.rows[i].min, settings_.rows[i].max);
    ShowRow(static_cast<int>(i));
  }
  OnClickChoice(choice);
  ready_ = true;
}

void RingSettingPanel::SetRow(int row, int64_t value) {
  const SettingRow& setting = settings_.rows.at(static_cast<size_t>(row));
  values_[static_cast<size_t>(row)] = std::clamp(value, setting.min, setting.max);
  ShowRow(row);
}

void RingSettingPanel::SetRowRange(int row, int64_t min, int64_t max) {
  SettingRow& setting = settings_.rows.at(static_cast<size_t>(row));
  setting.min = min;
  // Keeps max from falling below min, which std::clamp requires.
  setting.max = std::max(min, max);
  if (auto* slider = sliders_.at(static_cast<size_t>(row))) {
    const bool wasReady = ready_;
    // Changing the range can make the slider report a new value, which must not pass for a user's
    // move.
    ready_ = false;
    slider->SetRange(static_cast<float>(setting.min), static_cast<float>(setting.max), true);
    ready_ = wasReady;
  }
  // Pulls the present value into the new range: 50 under a range of 1 to 20 becomes 20.
  // OnRowChanged is not called for it.
  SetRow(row, values_.at(static_cast<size_t>(row)));
}

// The tap sounds even at the end of a range, but Changed runs only if clamping left the value
// different.
void RingSettingPanel::Step(int row, int change) {
  SoundManager::GetInstance().PlaySoundTap();
  if (static_cast<size_t>(row) >= values_.size()) return;
  const int64_t before = values_[static_cast<size_t>(row)];
  SetRow(row, before + change);
  if (values_[static_cast<size_t>(row)] != before) Changed(row);
}

void RingSettingPanel::Changed(int row) { OnRowChanged(row, values_[static_cast<size_t>(row)]); }

void RingSettingPanel::ShowRow(int row) {
  const auto at = static_cast<size_t>(row);
  const SettingRow& setting = settings_.rows[at];
  const int64_t value = values_[at];
  std::string text = setting.money ? Utility::ConvertMoneyNormal(Money(value)) : std::to_string(value) + setting.unit;
  // Names are counted from the row's min: with ComputerLevelNames and a min of 0, value 3 shows
  // "Normal". A value past the last name keeps its figure.
  if (const auto name = static_cast<size_t>(value - setting.min); value >= setting.min && name < setting.names.size()) {
    text = setting.names[name];
  }
  rows_[at]->SetProperty("value", text);
  if (sliders_[at] != nullptr) {
    // The earlier state is put back rather than true, because SetValues draws rows before the
    // panel is ready.
    const bool wasReady = ready_;
    ready_ = false;
    sliders_[at]->SetValue(static_cast<float>(value));
    ready_ = wasReady;
  }
}

void RingSettingPanel::OnClickChoice(int index) {
  // An unknown index falls back to the first option, so a stale stored choice still selects one.
  if (index < 0 || static_cast<size_t>(index) >= settings_.choice.names.size()) index = 0;
  choice_ = index;
  for (size_t i = 0; i < choices_.size(); ++i) choices_[i]->SetProperty("on", static_cast<int>(i) == index);
}

void RingSettingPanel::SetSwitches(const std::vector<bool>& on) {
  for (size_t i = 0; i < switches_.size() && i < on.size(); ++i) switches_[i] = on[i];
  ShowSwitches();
}

void RingSettingPanel::OnClickSwitch(int index) {
  if (index < 0 || static_cast<size_t>(index) >= switches_.size()) return;
  SoundManager::GetInstance().PlaySoundTap();
  // Flips the stored state and ignores what the toggle reports; ShowSwitches then brings the
  // toggles into line.
  switches_[static_cast<size_t>(index)] = !switches_[static_cast<size_t>(index)];
  ShowSwitches();
}

void RingSettingPanel::ShowSwitches() {
  for (size_t i = 0; i < switches_.size(); ++i) {
    if (auto* item = switchParts_[i]->GetComponent<SettingPanelToggleItem>()) item->DoChoosen(switches_[i]);
  }
}

// Asks for one stake only, not the 200 used for fitting. A stakeRow outside the rows counts as
// affordable.
bool RingSettingPanel::CanAfford() const {
  const auto stake = static_cast<size_t>(settings_.stakeRow);
  return stake >= values_.size() || UserController::GetInstance().BankRoll() >= Money(values_[stake]);
}

void RingSettingPanel::Show() {
  open_ = true;
  Node& node = GetNode();
  node.SetLocalScale(0.5F);
  Fade::In(node, kTimeShow, 0);
  engine::tween::ScaleTo(node, 1, kTimeShow);
  ShowSwitches();
  if (!CanAfford()) OfferFreeChips();
}

// IsOpen turns false at once, while the panel is still shrinking and fading.
void RingSettingPanel::Dimiss() {
  open_ = false;
  Node& node = GetNode();
  engine::tween::ScaleTo(node, 0.5F, kTimeShow);
  Fade::Out(node, kTimeShow);
}

void RingSettingPanel::OfferFreeChips() {
  // The dialog can outlive the panel, so the node's reference is tested before any member is
  // touched through this.
  engine::NodeRef ref = GetNode().GetRef();
  DialogManager::Show(kNotEnough, GameSetting::DEFAULT_TIME_AUTO_HIDE_DIALOG, [this, ref] {
    if (!ref || !onFreeChips) return;
    onFreeChips(GetWorld().GetRandom().Range(1, kFreeChipStakeMax));
  });
}

}  // namespace baize
