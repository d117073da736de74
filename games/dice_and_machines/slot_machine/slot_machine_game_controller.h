// SlotMachineGameController: the slot machine that opens over any table from its top bar. It shows
// the tickets held, takes a spin from the lever or the spin button, spends a ticket through the
// server or, with none left, offers three for watching an ad, and plays each spin: the pull, the
// lamps' chase, the reels, then one effect per winning line while the win counter adds up. The
// server has credited the win before any of it shows; the table's money panel hears of it once
// the last line has been shown, and only after a win.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/component.h"
#include "engine/node.h"
#include "engine/routine.h"
#include "games/dice_and_machines/slot_machine/slot_machine_light_pub.h"
#include "games/dice_and_machines/slot_machine/slot_machine_line_effect_controller.h"
#include "games/dice_and_machines/slot_machine/slot_machine_puller.h"
#include "games/dice_and_machines/slot_machine/slot_machine_roller.h"
#include "games/dice_and_machines/slot_machine/slot_machine_server.h"
#include "shell/top_bar_controller.h"

namespace baize {

class MoneyRunAnimation;

class SlotMachineGameController final : public engine::Component, public SlotMachineListener {
 public:
  static constexpr float kLightIdleInterval = 0.5F;
  static constexpr float kLightSpinSeconds = 4.15F;
  static constexpr float kLightFastUntil = 3.0F;  // time left: the chase jumps two lamps a frame above it
  static constexpr float kLightSlowFrom = 2.5F;   // time left: below it each move waits longer
  static constexpr float kLightSlowing = 1.55F;
  static constexpr float kAfterReels = 0.25F;
  static constexpr float kNoTicketDialogSeconds = 5;
  static constexpr double kAdRewardDelay = 1;
  static constexpr float kCounterGrow = 2;
  static constexpr float kCounterGrowSeconds = 1;
  static constexpr float kCounterBackDelay = 1.05F;
  static constexpr float kCounterBackSeconds = 0.3F;

  // Makes the machine on its first use in a scene, then opens it; a machine only hidden keeps its
  // state.
  static void Show();
  // The machine of the current scene, if one has been made.
  static SlotMachineGameController* Instance();

  // Shows this machine, growing in over the table.
  void Open();
  void OnClickSpin();
  void OnClickHideSlot();
  void OnClickRules();
  void OnClickHideRules();

  void OnResponse(SlotMachineSpinResponse response) override;

  bool IsSpinning() const { return isSpinning_; }
  bool IsSetUp() const { return roller_ != nullptr && roller_->Ready(); }
  const SlotMachineRoller& Roller() const { return *roller_; }
  const SlotMachinePuller& Puller() const { return *puller_; }
  const SlotMachineLineEffectController& LineEffect() const { return *lineEffect_; }
  const std::vector<SlotMachineLightPub>& Lights() const { return listLight_; }

 protected:
  void Awake() override;
  void OnActivated() override;
  void Start() override;
  void OnDeactivated() override;

 private:
  engine::Routine AnimSpin(SlotMachineSpinResponse response);
  engine::Routine AnimLightIdle();
  engine::Routine AnimLightSpin();
  engine::Routine PulseCounter();
  void InitBeforeSpin();
  void UpdateSpinLeft();
  void InitLight();
  void AllLights(bool on);
  void OfferAd(std::string message, float timeHide);
  void WatchAdReward();
  void Bind(const char* part, void (SlotMachineGameController::*action)());
  void SetButtonsReady(bool ready, bool rulesToo = true);

  std::unique_ptr<SlotMachineServer> server_;
  std::unique_ptr<SlotMachineRoller> roller_;
  std::unique_ptr<SlotMachineLineEffectController> lineEffect_;
  std::unique_ptr<SlotMachinePuller> puller_;
  std::vector<SlotMachineLightPub> listLight_;
  engine::NodeRef panel_;
  engine::NodeRef lights_;
  engine::NodeRef rulePanel_;
  engine::NodeRef spinLeftDigit_;
  engine::NodeRef spinRightDigit_;
  engine::NodeRef moneyWin_;
  MoneyRunAnimation* moneyWinText_ = nullptr;
  bool isSpinning_ = false;
  bool closing_ = false;
};

// What the top bar of every table opens.
class SlotMachineOpener final : public SlotMachineOverlay {
 public:
  void Show() override { SlotMachineGameController::Show(); }
};

// Plugs the machine into the top bars of the world's tables.
void PlugSlotMachine(engine::World& world);

}  // namespace baize
