// BaseMiscController, the result strip of a table beside its chips: a win panel with a running
// counter, a flying win amount, the no-win and push signs, the win, lose and push texts. Every
// duration is multiplied by the widget's speed.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/routine.h"
#include "shell/base_ui_controller.h"
#include "shell/money.h"
#include "tablekit/table_widgets.h"

namespace baize {

class BaseTrailController;
class MoneyRunAnimation;

class BaseMiscController : public BaseUiController, public SpeedWidget, public HandWidget {
 public:
  // Every part is a node of the table's template; absent ones are skipped.
  struct Parts {
    engine::Node* moneyWinPanel = nullptr;
    MoneyRunAnimation* moneyWinText = nullptr;
    engine::Node* moneyWinTmp = nullptr;  // the flying amount (a label)
    engine::Node* dockStart = nullptr;
    engine::Node* dockFinish = nullptr;
    engine::Node* noWinObject = nullptr;
    engine::Node* noWinText = nullptr;  // the no-win sign's own words; none: the lose text holds them
    engine::Node* pushObject = nullptr;
    BaseTrailController* trail = nullptr;
    engine::Node* winText = nullptr;  // each text's parent is what shows, hides and fades
    engine::Node* loseText = nullptr;
    engine::Node* pushText = nullptr;
  };
  static constexpr float kTextFade = 0.5F;
  static constexpr float kFlySeconds = 0.5F;
  static constexpr float kFlownStay = 1.75F;
  static constexpr float kCountSeconds = 0.35F;  // a counting win text's run, not scaled

  BaseMiscController(Parts parts, float timeFadeIn) : parts_(parts), timeFadeIn_(timeFadeIn) {}

  void SetSpeed(float speed) override { BaseUiController::SetSpeed(speed); }
  virtual void Reset();
  void ResetForNextHand() override { Reset(); }
  void AnimReset();
  void ShowWinPanel();
  // The win panel shown counting to `money`.
  void ShowWinPanel(const Money& money) {
    ShowWinPanel();
    UpdateWinPanelMoney(money);
  }
  void HideWinPanel();
  void UpdateWinPanelMoney(const Money& money);
  void ShowTempWinObject(const Money& money);
  void ShowTextWin(const std::string& text);
  // The win text as its words followed by an amount counting up from 0.
  void ShowTextWinCounting(const std::string& words, const Money& amount);
  void HideTextWin();
  // Words in the lose text, such as the name of a hand that won nothing.
  void ShowTextLose(const std::string& text);
  // The hand's name in the win or the lose text.
  void ShowPokerHand(int handValue, bool isWin, bool isFiveCard);
  void ShowPushObject(const std::string& text, bool isActive);
  void ShowNoWinObject(const std::string& text, bool isActive);
  void HideNoWinObject();
  void MoveTrailTo(const engine::Node& destination);
  void DismissTrail();

 protected:
  void Start() override;
  float Scaled(float seconds) const { return seconds * speed_; }

 private:
  void ShowSign(engine::Node* sign, engine::Node* text, const std::string& words, bool isActive);
  static engine::Node* Holder(engine::Node* text) { return text != nullptr ? text->Parent() : nullptr; }

  Parts parts_;
  float timeFadeIn_;
  engine::RoutineHandle count_;
};

}  // namespace baize
