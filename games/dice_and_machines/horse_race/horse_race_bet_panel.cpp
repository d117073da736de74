#include "games/dice_and_machines/horse_race/horse_race_bet_panel.h"

#include <string>

#include "engine/world.h"
#include "shell/audio_name.h"
#include "shell/custom_slider.h"
#include "shell/dialog_manager.h"
#include "shell/popup_animation.h"
#include "shell/sound_manager.h"
#include "shell/user_controller.h"

namespace baize {

namespace {

Money Bankroll() { return UserController::GetInstance().BankRoll(); }

std::string OddsText(int odds) { return std::to_string(odds) + ":1"; }

}  // namespace

HorseRaceBetPanel::HorseRaceBetPanel(Parts parts) : parts_(parts) {}

void HorseRaceBetPanel::Awake() {
  if (parts_.tabs != nullptr) {
    parts_.tabs->AddOnValueChanged([this](float value) {
      const bool multi = value >= 0.5F;
      if (multi == multi_) return;
      SoundManager::GetInstance().PlaySoundTap();
      OnClickTab(multi);
    });
  }
  parts_.single->SetStepsOfMaximum(kSingleSteps);
  parts_.single->SetSounds({.typingOnChange = false, .tapOnStep = true});
  parts_.single->onChanged = [this](const Money&, bool byPlayer) { OnSingleChanged(byPlayer); };
  for (size_t s = 0; s < parts_.multi.size(); ++s) {
    parts_.multi[s]->SetStepsOfMaximum(kMultiSteps);
    parts_.multi[s]->SetSounds({.typingOnChange = false, .tapOnStep = true});
    parts_.multi[s]->SetPlainAmount(true);
    parts_.multi[s]->onChanged = [this, s](const Money&, bool) { LimitOthers(s); };
  }
}

// Only the player's own moves type, and a drag at most every tenth of a second.
void HorseRaceBetPanel::OnSingleChanged(bool byPlayer) {
  if (!byPlayer) return;
  const double now = GetWorld().GetClock().GameTime();
  if (lastWagerSound_ >= 0 && now - lastWagerSound_ <= kWagerSoundGap) return;
  lastWagerSound_ = now;
  SoundManager::GetInstance().PlaySoundEffect(AudioName::KEYBOARD_TYPING2, 1);
}

void HorseRaceBetPanel::UpdatePanel(const SuitOdds& odds) {
  ResetBet();
  UpdateBetMoneySlider();
  for (size_t s = 0; s < odds.size(); ++s) {
    parts_.pickOdds[s]->SetText(OddsText(odds[s]));
    parts_.multiOdds[s]->SetText(OddsText(odds[s]));
  }
  OnClickChooseCardButton(CardSuit::Spades);
}

// One horse: half the bankroll, from 1 chip to all of it. Short of the least, the offer; what it
// does not bring in leaves the amount within the bankroll (the least bet of 1 stays, and the
// table refuses it while the bankroll cannot cover it).
void HorseRaceBetPanel::UpdateBetMoneySlider() {
  if (Bankroll() < kSingleLeast) DialogManager::ShowNotEnoughMoney(kSingleLeast);
  const Money bankroll = Bankroll().Truncate();
  if (bankroll < kSingleLeast) {
    parts_.single->InitThenShow(1, bankroll < 1 ? Money(1) : bankroll, 1);
    return;
  }
  parts_.single->InitThenShow(1, bankroll, bankroll / 2);
}

// Several horses: every amount at none, each reaching to the bankroll.
void HorseRaceBetPanel::ResetBet() {
  if (Bankroll() < kMultiLeast) DialogManager::ShowNotEnoughMoney(kMultiLeast);
  const Money bankroll = Bankroll().Truncate();
  for (CustomSlider* slider : parts_.multi) {
    slider->InitThenShow(0, bankroll < 0 ? Money(0) : bankroll, 0);
    slider->SetValue(0);  // InitThenShow opens a zero default halfway
  }
}

void HorseRaceBetPanel::ReUpdateBetMoney() {
  UpdateBetMoneySlider();
  for (size_t s = 0; s < parts_.multi.size(); ++s) LimitOthers(s);
}

void HorseRaceBetPanel::LimitOthers(size_t changed) {
  const Money bankroll = Bankroll().Truncate();
  for (size_t s = 0; s < parts_.multi.size(); ++s) {
    if (s == changed) continue;
    Money others;
    for (size_t o = 0; o < parts_.multi.size(); ++o) {
      if (o != s) others += parts_.multi[o]->GetCurrentValue();
    }
    const Money room = bankroll - others;
    parts_.multi[s]->SetMaximum(room < 0 ? Money(0) : room);
  }
}

void HorseRaceBetPanel::Show() {
  OnClickTab(false);
  Utility::AnimShow(*parts_.popup);
}

void HorseRaceBetPanel::Dismiss() {
  if (parts_.popup->ActiveSelf()) Utility::AnimHide(*parts_.popup);
}

void HorseRaceBetPanel::HideNow() { parts_.popup->SetActive(false); }

bool HorseRaceBetPanel::Shown() const { return parts_.popup->ActiveSelf(); }

void HorseRaceBetPanel::OnClickTab(bool multi) {
  multi_ = multi;
  if (parts_.tabs != nullptr) parts_.tabs->SetValue(multi ? 1 : 0);
  parts_.singlePanel->SetActive(!multi);
  parts_.multiPanel->SetActive(multi);
}

void HorseRaceBetPanel::OnClickChooseCardButton(CardSuit suit) {
  picked_ = suit;
  for (size_t s = 0; s < parts_.picks.size(); ++s)
    parts_.picks[s]->SetProperty("highlighted", s == static_cast<size_t>(suit));
}

HorseRaceBets HorseRaceBetPanel::GetListBet() const {
  HorseRaceBets bets;
  if (!multi_) {
    bets.push_back({picked_, parts_.single->GetCurrentValue()});
    return bets;
  }
  // The several bets go in this order, as the game has always listed them.
  for (const CardSuit suit : {CardSuit::Spades, CardSuit::Hearts, CardSuit::Clubs, CardSuit::Diamonds}) {
    const CustomSlider* slider = parts_.multi[static_cast<size_t>(suit)];
    if (slider->GetCurrentValue() > 0) bets.push_back({suit, slider->GetCurrentValue()});
  }
  return bets;
}

}  // namespace baize
