/*
 * Decides how many of the player's chips are put in play and runs the panel where that is chosen.
 * At game start the stored option is applied first, and the panel opens only if that check asks
 * for it. In the panel, a selected option and a typed amount are stored at once, but chips are put
 * in play only on closing. Every amount passes through one function that keeps it between zero and
 * the player's chips, and a broadcast follows each change of the chips in play.
 */
#include "tablekit/bankroll_setting_panel.h"

#include "engine/widgets.h"
#include "engine/world.h"
#include "shell/bankroll_ledger.h"
#include "shell/dialog_manager.h"
#include "shell/game_identity.h"
#include "shell/game_setting.h"
#include "shell/messenger_define.h"
#include "shell/money_text.h"
#include "shell/my_player_data_saver.h"
#include "shell/on_demand_panel.h"
#include "shell/player_pref_key.h"
#include "shell/popup_animation.h"
#include "shell/popup_maker.h"
#include "shell/resource_define.h"
#include "shell/sound_manager.h"
#include "shell/user_controller.h"
#include "tablekit/part_toggle.h"

namespace baize {

namespace Key = PlayerPrefKey;
using Utility::PartKind;

namespace Bankroll {

// With 1000 chips, options 1, 2 and 3 give 250, 500 and 750, and a typed 1500 gives 1000. An
// option outside the cases means all the chips.
Money ForOption(int option, const Money& money, const Money& typed) {
  Money chosen;
  switch (option) {
    case kTypedOption: chosen = typed; break;
    case 1: chosen = money / 4; break;
    case 2: chosen = money / 2; break;
    case 3: chosen = money * 3 / 4; break;
    default: chosen = money; break;
  }
  chosen = chosen.Round(0);
  if (chosen < 0) return 0;
  // The cap comes after the rounding, because rounding can go above the chips: 10.6 rounds to 11
  // and is brought back to 10.6.
  return chosen > money ? money : chosen;
}

// Text that does not parse counts as 0.
Money ParseTyped(const std::string& text) { return Money::Parse(text).value_or(0); }

int StoredOption() { return MyPlayerDataSaver::GetInt(Key::BankrollUserOption, GameSetting::DEFAULT_BANKROLL_OPTION); }

Money StoredFixedAmount() {
  return MyPlayerDataSaver::GetDecimal(Key::BankrollUserFixedAmount, GameSetting::DEFAULT_MONEY);
}

bool AskAtStart() { return MyPlayerDataSaver::GetBool(Key::AskBankrollGameStartOption, true); }

// Applies the stored choice whether or not the panel will open, and returns whether it should.
bool StartSession() {
  UserController& user = UserController::GetInstance();
  const int option = StoredOption();
  const Money money = user.UserMoney();
  Utility::PutInPlay(ForOption(option, money, StoredFixedAmount()));
  // Chips held back must stay in reach: the label opens the panel while management is on.
  user.EnableBankroll(option != kAllOption);
  if (money == GameSetting::DEFAULT_MONEY || !AskAtStart()) {
    // Even with asking turned off, a fixed amount the chips no longer cover opens the panel: 500
    // stored against 300 chips puts 300 in play and returns true.
    return option == kTypedOption && StoredFixedAmount() > money;
  }
  return true;
}

}  // namespace Bankroll

BankrollSettingPanel& BankrollSettingPanel::GetInstance() {
  return OnDemandPanel<BankrollSettingPanel>::Get(ResourceDefine::BANKROLL_PANEL_PATH);
}

void BankrollSettingPanel::CheckAndShow() {
  if (Utility::IsBaccaratIsolate()) return;
  const bool open = Bankroll::StartSession();
  // Sent after StartSession, so listeners read the new bankroll. The panel itself is fetched only
  // when it has to open.
  engine::World::Current().Bus().Broadcast(MessengerDefine::OnChangeBankroll);
  if (open) GetInstance().Show(false, true);
}

engine::Node& BankrollSettingPanel::Part(std::string_view name) const { return Utility::TemplatePart(GetNode(), name); }

void BankrollSettingPanel::Awake() {
  engine::Node& node = GetNode();
  for (int option = 0; option <= Bankroll::kAllOption; ++option) {
    engine::Node& row = Utility::TemplatePart(node, "option" + std::to_string(option), PartKind::Button);
    row.GetComponent<engine::Button>()->AddOnClick([this, option] { OnClickOptionItem(option); });
  }
  const auto bind = [&node](std::string_view name, std::function<void()> action) {
    Utility::TemplatePart(node, name, PartKind::Button).GetComponent<engine::Button>()->AddOnClick(std::move(action));
  };
  bind("confirm", [this] { OnClickOK(); });
  bind("moreChips", [this] { OnClickGetMoreChip(); });
  bind("help", [this] { OnClickHelp(); });
  bind("helpClose", [this] { OnCloseHelp(); });
  engine::Node& ask = Part("askAtStart");
  ToggleOf(ask).AddOnValueChanged([this](bool /*on*/) { OnClickAskWhenGameStart(); });
  engine::Node& input = Part("input");
  auto* field = input.GetComponent<engine::InputField>();
  // The template's input part may come without a field, so one is added.
  if (field == nullptr) field = &input.AddComponent<engine::InputField>();
  field->AddOnEndEdit([this](const std::string& text) { OnEndInputBankroll(text); });
  // Hidden until Show is called.
  node.SetActive(false);
}

void BankrollSettingPanel::Show(bool showCurrentBankroll, bool isShowFirstTime) {
  isShowFirstTime_ = isShowFirstTime;
  Utility::AnimShow(GetNode());
  // Set before LoadContents, whose UpdateOptionItem call reads and may raise it. Starting at 0
  // when all chips is already stored keeps this opening from warning about a choice made earlier.
  countClickNoBankroll_ = Bankroll::StoredOption() != Bankroll::kAllOption ? 1 : 0;
  askAtStart_ = Bankroll::AskAtStart();
  LoadContents();
  countClickOption_ = 0;
  Part("session").SetActive(showCurrentBankroll);
  Part("askAtStart").SetActive(!isShowFirstTime);
  if (auto* toggle = Part("askAtStart").GetComponent<engine::Toggle>()) toggle->SetIsOnWithoutNotify(askAtStart_);
  Part("cancelLine").SetActive(!isShowFirstTime);
  Part("helpPanel").SetActive(false);
}

void BankrollSettingPanel::LoadContents() {
  const int option = Bankroll::StoredOption();
  typed_ = Bankroll::StoredFixedAmount();
  const Money money = UserController::GetInstance().UserMoney();
  // ShowTyped also replaces typed_ with the capped amount, which is what gets stored below.
  ShowTyped(Bankroll::ForOption(Bankroll::kTypedOption, money, typed_));
  // A stored amount above the chips is lowered once it has been shown, so the start check stops
  // asking for it.
  if (option == Bankroll::kTypedOption) MyPlayerDataSaver::SetDecimal(Key::BankrollUserFixedAmount, typed_);
  UpdateOptionItem(option);
  const UserController& user = UserController::GetInstance();
  Part("currentChip").SetProperty("text", Utility::ConvertMoneyNormal(money));
  for (int row = 1; row < Bankroll::kAllOption; ++row) {
    // The typed amount is passed as 0 because rows 1 to 3 do not use it.
    Part("option" + std::to_string(row))
        .SetProperty("detail", Utility::ConvertMoneyNormal(Bankroll::ForOption(row, money, 0)));
  }
  Part("currentBankroll").SetProperty("text", Utility::ConvertMoneyNormal(user.BankRoll()));
  Part("startBankroll").SetProperty("text", Utility::ConvertMoneyNormal(user.StartBankroll()));
  Part("chipFromFree").SetProperty("text", Utility::ConvertMoneyNormal(user.ChipFromFreeBankroll()));
}

void BankrollSettingPanel::ShowTyped(const Money& amount) {
  typed_ = amount;
  Part("input").SetProperty("text", amount.ToString());
  if (auto* field = Part("input").GetComponent<engine::InputField>()) field->SetText(amount.ToString());
  // A zero amount leaves the row's detail blank.
  Part("option0").SetProperty("detail", amount > 0 ? Utility::ConvertToKM(amount) : std::string());
}

Money BankrollSettingPanel::GetUserChoosedBankroll() const {
  return Bankroll::ForOption(currentOption_, UserController::GetInstance().UserMoney(), typed_);
}

void BankrollSettingPanel::OnClickOptionItem(int option) {
  ++countClickOption_;
  SoundManager::GetInstance().PlaySoundTap();
  UpdateOptionItem(option);
}

// Selects a row and takes effect at once: management is switched and the option stored without
// waiting for the confirm button. The chips in play stay as they are until OnHidden.
void BankrollSettingPanel::UpdateOptionItem(int option) {
  for (int row = 0; row <= Bankroll::kAllOption; ++row) {
    Part("option" + std::to_string(row)).SetProperty("on", row == option);
  }
  if (option == Bankroll::kAllOption) {
    // Warns only while the count is exactly 1, and the count only grows until the next Show, so
    // the warning appears at most once per opening.
    if (countClickNoBankroll_ == 1) {
      DialogManager::Show("Playing without bankroll is not recommended\n We hope you know what you're doing!",
                          kWarningSeconds);
    }
    ++countClickNoBankroll_;
  }
  UserController::GetInstance().EnableBankroll(option != Bankroll::kAllOption);
  currentOption_ = option;
  MyPlayerDataSaver::SetInt(Key::BankrollUserOption, option);
}

// Whatever was typed, the amount shown and stored is one the player can bring: 0..his chips.
void BankrollSettingPanel::OnEndInputBankroll(const std::string& text) {
  ++countClickOption_;
  // Must come first: GetUserChoosedBankroll below works from currentOption_, which has to be the
  // typed row by then. With 1200 chips, typing 5000 shows and stores 1200.
  UpdateOptionItem(Bankroll::kTypedOption);
  const Money money = UserController::GetInstance().UserMoney();
  ShowTyped(Bankroll::ForOption(Bankroll::kTypedOption, money, Bankroll::ParseTyped(text)));
  MyPlayerDataSaver::SetDecimal(Key::BankrollUserFixedAmount, GetUserChoosedBankroll());
}

void BankrollSettingPanel::OnClickGetMoreChip() {
  SoundManager::GetInstance().PlaySoundTap();
  // Counts as a choice, so closing puts chips in play again from the amount the player has by
  // then.
  ++countClickOption_;
  // The dialog may outlast the panel, so its callback holds a ref and reloads only a panel that
  // still exists.
  auto self = engine::MakeRef(*this);
  DialogManager::Show(
      "Watch a 5 seconds ads to receive some chip?", kWarningSeconds,
      [self] {
        engine::World::Current().Bus().Broadcast(MessengerDefine::WatchAdsReceiveMoney);
        if (BankrollSettingPanel* panel = self.get()) panel->LoadContents();
      },
      true);
}

void BankrollSettingPanel::OnClickOK() {
  SoundManager::GetInstance().PlaySoundTap();
  // Zero can come from a typed 0, from having no chips, or from rounding: a quarter of 1 chip is
  // 0.25 and becomes 0. The panel then closes from the dialog's callback, not here.
  if (GetUserChoosedBankroll() == 0) {
    auto self = engine::MakeRef(*this);
    DialogManager::Show("You can change your option every time at setting panel", 0, [self] {
      if (BankrollSettingPanel* panel = self.get()) panel->Hide();
    });
    return;
  }
  Hide();
}

void BankrollSettingPanel::Hide() {
  Utility::AnimHide(GetNode());
  OnHidden();
}

// Closing applies the choice when something was chosen, or always in first-time mode.
void BankrollSettingPanel::OnHidden() {
  MyPlayerDataSaver::SetInt(Key::BankrollUserOption, currentOption_);
  MyPlayerDataSaver::Save();
  // Leaving without touching anything keeps the chips in play as they were; first-time mode has to
  // put some in play either way.
  if (!isShowFirstTime_ && countClickOption_ <= 0) return;
  Utility::PutInPlay(GetUserChoosedBankroll());
  GetWorld().Bus().Broadcast(MessengerDefine::OnChangeBankroll);
}

void BankrollSettingPanel::OnClickAskWhenGameStart() {
  SoundManager::GetInstance().PlaySoundTap();
  // Flips the panel's own flag and ignores the toggle's value. The toggle is then set without
  // notifying, since a notification would call this handler again.
  askAtStart_ = !askAtStart_;
  if (auto* toggle = Part("askAtStart").GetComponent<engine::Toggle>()) toggle->SetIsOnWithoutNotify(askAtStart_);
  MyPlayerDataSaver::SetBool(Key::AskBankrollGameStartOption, askAtStart_);
}

void BankrollSettingPanel::OnClickHelp() {
  SoundManager::GetInstance().PlaySoundTap();
  Utility::AnimShow(Part("helpPanel"));
}

void BankrollSettingPanel::OnCloseHelp() {
  SoundManager::GetInstance().PlaySoundTap();
  Utility::AnimHide(Part("helpPanel"));
}

}  // namespace baize
