// Bankroll management: the player brings only part of his chips to a session. The session
// bankroll is a typed amount (option 0), a quarter, half or three quarters of his chips, or all
// of them (option 4, management off); whatever the source, it lies between 0 and his chips, so no
// choice makes or loses a chip. The panel opens from the start check of a single-game edition,
// from the tap on the bankroll and from the refill dialog.
#pragma once

#include <string>

#include "engine/component.h"
#include "shell/money.h"
#include "shell/ui_hooks.h"
#include "tablekit/table_kit_hooks.h"

namespace baize {

namespace Bankroll {

inline constexpr int kTypedOption = 0;
inline constexpr int kAllOption = 4;

// The session bankroll of an option, in whole chips (half to even), at least 0 and at most money.
Money ForOption(int option, const Money& money, const Money& typed);
// A typed amount: 0 when empty or unreadable.
Money ParseTyped(const std::string& text);
int StoredOption();
Money StoredFixedAmount();
bool AskAtStart();
// The game-start check: starts the session with the stored choice, keeps the management flag in
// step with it, and says whether the panel should open in first-time mode.
bool StartSession();

}  // namespace Bankroll

class BankrollSettingPanel : public engine::Component {
 public:
  static constexpr float kWarningSeconds = 5;

  // The panel of the scene, made from its template on first use.
  static BankrollSettingPanel& GetInstance();
  // The start check of a table in a single-game edition.
  static void CheckAndShow();

  void Show(bool showCurrentBankroll, bool isShowFirstTime);
  Money GetUserChoosedBankroll() const;
  void OnClickOptionItem(int option);
  void UpdateOptionItem(int option);
  // The typed amount, when the person ends an edit.
  void OnEndInputBankroll(const std::string& text);
  void OnClickGetMoreChip();
  void OnClickOK();
  void OnClickAskWhenGameStart();
  void OnClickHelp();
  void OnCloseHelp();
  void Hide();

 protected:
  void Awake() override;

 private:
  void LoadContents();
  void ShowTyped(const Money& amount);
  void OnHidden();
  engine::Node& Part(std::string_view name) const;

  Money typed_;
  int currentOption_ = Bankroll::kAllOption;
  int countClickNoBankroll_ = 0;
  int countClickOption_ = 0;
  bool isShowFirstTime_ = false;
  bool askAtStart_ = true;
};

// Opens the scene's panel, made on first use: what the shell's dialogs and the money label open.
class BankrollPanelOpener final : public BankrollPanel {
 public:
  void Show(bool showCurrentBankroll, bool isShowFirstTime) override {
    BankrollSettingPanel::GetInstance().Show(showCurrentBankroll, isShowFirstTime);
  }
};

// The start check as the base table asks for it.
class BankrollStartOffer final : public BankrollOptionOffer {
 public:
  void CheckAndShow() override { BankrollSettingPanel::CheckAndShow(); }
};

}  // namespace baize
