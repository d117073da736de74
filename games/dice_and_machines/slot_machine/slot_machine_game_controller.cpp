#include "games/dice_and_machines/slot_machine/slot_machine_game_controller.h"

#include <string>

#include "engine/tween.h"
#include "engine/widgets.h"
#include "engine/world.h"
#include "games/dice_and_machines/slot_machine/slot_machine_motion.h"
#include "online/ads_manager.h"
#include "online/anal_manager.h"
#include "shell/dialog_manager.h"
#include "shell/game_setting.h"
#include "shell/messenger_define.h"
#include "shell/money_run_animation.h"
#include "shell/on_demand_panel.h"
#include "shell/resource_define.h"
#include "shell/slot_machine_ticket_store.h"

namespace baize {

namespace {

using Panel = OnDemandPanel<SlotMachineGameController>;

// The lamps run clockwise around the cabinet, from its top left corner, inset onto its edge band.
constexpr engine::Vec2 kLampFrame{840 - 2 * 22, 600 - 2 * 22};
constexpr int kLampsAcross = 10;
constexpr int kLampsDown = 6;

std::vector<engine::Vec3> LampPlaces() {
  std::vector<engine::Vec3> places;
  const float w = kLampFrame.x / 2;
  const float h = kLampFrame.y / 2;
  const float across = kLampFrame.x / (kLampsAcross - 1);
  const float down = kLampFrame.y / (kLampsDown + 1);
  for (int i = 0; i < kLampsAcross; ++i) places.push_back({-w + across * static_cast<float>(i), h, 0});
  for (int i = 1; i <= kLampsDown; ++i) places.push_back({w, h - down * static_cast<float>(i), 0});
  for (int i = 0; i < kLampsAcross; ++i) places.push_back({w - across * static_cast<float>(i), -h, 0});
  for (int i = 1; i <= kLampsDown; ++i) places.push_back({-w, -h + down * static_cast<float>(i), 0});
  return places;
}

}  // namespace

void SlotMachineGameController::Show() { Panel::Get(ResourceDefine::SLOT_MACHINE_PATH).Open(); }

SlotMachineGameController* SlotMachineGameController::Instance() { return Panel::Existing(); }

void PlugSlotMachine(engine::World& world) { TopBarController::SetSlotMachine(&world.Singleton<SlotMachineOpener>()); }

void SlotMachineGameController::Bind(const char* part, void (SlotMachineGameController::*action)()) {
  if (auto* button = GetNode().Require(part).GetComponent<engine::Button>()) {
    button->AddOnClick([this, action] { (this->*action)(); });
  }
}

void SlotMachineGameController::Awake() {
  engine::Node& root = GetNode();
  engine::Node& panel = root.Require("panel");
  panel_ = panel.GetRef();
  lights_ = panel.Require("lights").GetRef();
  rulePanel_ = root.Require("rulePanel").GetRef();
  spinLeftDigit_ = panel.Require("spinLeftDigit").GetRef();
  spinRightDigit_ = panel.Require("spinRightDigit").GetRef();
  engine::Node& moneyWin = panel.Require("moneyWin");
  moneyWin_ = moneyWin.GetRef();
  moneyWinText_ = &moneyWin.AddComponent<MoneyRunAnimation>(moneyWin.GetRef());
  moneyWinText_->SetFollowsTableSpeed(false);
  server_ = std::make_unique<SlotMachineServer>(GetWorld(), *this);
  roller_ = std::make_unique<SlotMachineRoller>(
      *this, std::array<engine::Node*, 3>{&panel.Require("reel0"), &panel.Require("reel1"), &panel.Require("reel2")},
      &panel.Require("leftArrow"), &panel.Require("rightArrow"));
  lineEffect_ = std::make_unique<SlotMachineLineEffectController>(*this, panel.Require("effects"));
  puller_ = std::make_unique<SlotMachinePuller>(panel.Require("lever"), [this] { OnClickSpin(); });
  Bind("spin", &SlotMachineGameController::OnClickSpin);
  Bind("close", &SlotMachineGameController::OnClickHideSlot);
  Bind("rules", &SlotMachineGameController::OnClickRules);
  Bind("rulesClose", &SlotMachineGameController::OnClickHideRules);
}

// Once per machine made: showing a hidden one again does not repeat it.
void SlotMachineGameController::Start() {
  StartRoutine(roller_->AnimInit());
  InitLight();
  StartRoutine(AnimLightIdle(), "AnimLightIdle");
  puller_->SetActive(true);
  if (engine::Node* rules = rulePanel_.get()) rules->SetActive(false);
  InitBeforeSpin();
  isSpinning_ = false;
}

// The tickets may have changed while it was hidden (the day's award, say).
void SlotMachineGameController::OnActivated() {
  if (IsSetUp()) UpdateSpinLeft();
}

// The machine's routines end with it: what they leave half-shown goes too.
void SlotMachineGameController::OnDeactivated() {
  closing_ = false;
  puller_->SetActive(true);
  // A spin cut short (its scene left) was booked at the request: the table shows it now.
  if (isSpinning_) {
    isSpinning_ = false;
    SetButtonsReady(true);
    GetWorld().Bus().Broadcast(MessengerDefine::OnChangeBankroll);
  }
  lineEffect_->Dismiss(true);
  if (engine::Node* counter = moneyWin_.get()) counter->SetLocalScale(1);
}

void SlotMachineGameController::InitLight() {
  engine::Node* frame = lights_.get();
  if (frame == nullptr) return;
  int index = 0;
  for (const engine::Vec3& place : LampPlaces()) {
    engine::Node& lamp = engine::Node::Create(*frame, "lamp" + std::to_string(index++));
    lamp.SetLocalPosition(place);
    listLight_.emplace_back(lamp);
  }
}

void SlotMachineGameController::AllLights(bool on) {
  for (SlotMachineLightPub& lamp : listLight_) on ? lamp.SwitchOn() : lamp.SwitchOff();
}

void SlotMachineGameController::InitBeforeSpin() {
  lineEffect_->Dismiss(true);
  moneyWinText_->UpdateMoneyValue(0, false);
  UpdateSpinLeft();
}

// Two digit tiles: a count of 100 or more shows all but its last digit on the left tile, so the
// two read as the whole count.
void SlotMachineGameController::UpdateSpinLeft() {
  const int n = SlotMachineTicketStore::GetTicketCount();
  const std::string digits = std::to_string(n);
  if (engine::Node* left = spinLeftDigit_.get()) left->SetText(n < 10 ? "0" : digits.substr(0, digits.size() - 1));
  if (engine::Node* right = spinRightDigit_.get()) right->SetText(std::to_string(n % 10));
}

void SlotMachineGameController::OnClickSpin() {
  if (isSpinning_) return;
  // Asked from a dialog while the machine was closing or closed: it opens again to play it.
  if (closing_ || !GetNode().ActiveInHierarchy()) Open();
  if (SlotMachineTicketStore::GetTicketCount() > 0) {
    server_->RequestStartGame(SlotMachineServer::kBet);
    return;
  }
  OfferAd("Not enough spin, watch ads to receive some?", kNoTicketDialogSeconds);
}

void SlotMachineGameController::OfferAd(std::string message, float timeHide) {
  engine::NodeRef self = GetNode().GetRef();
  DialogManager::Show(std::move(message), timeHide, [self] {
    if (self) {
      if (auto* machine = self->GetComponent<SlotMachineGameController>()) machine->WatchAdReward();
    }
  });
}

// The tickets come a moment after the ad was asked for, whether or not one showed.
void SlotMachineGameController::WatchAdReward() {
  puller_->SetActive(false);
  if (AdsManager* ads = AdsManager::GetInstancce()) ads->ForceShowInterstitialAds();
  engine::NodeRef self = GetNode().GetRef();
  // The tickets are the player's even if the machine or its table is gone by then.
  constexpr bool kSurvivesTheScene = true;
  GetWorld().Delays().After(
      kAdRewardDelay,
      [self] {
        AnalManager::GetInstance().LogWatchAdsReceiveSpinSlotMachine();
        SlotMachineTicketStore::IncreaseTicket(GameSetting::SLOT_MACHINE_ADS_TICKET, false);
        auto* machine = self ? self->GetComponent<SlotMachineGameController>() : nullptr;
        if (machine == nullptr) return;
        machine->UpdateSpinLeft();
        DialogManager::Show("Received " + std::to_string(GameSetting::SLOT_MACHINE_ADS_TICKET) + " spin", 0, [self] {
          if (auto* again = self ? self->GetComponent<SlotMachineGameController>() : nullptr) again->OnClickSpin();
        });
      },
      kSurvivesTheScene);
}

void SlotMachineGameController::OnResponse(SlotMachineSpinResponse response) {
  StartRoutine(AnimSpin(std::move(response)));
}

// While the reels turn neither spin nor close would do anything; the rules may still be read.
// While the machine fades out, no button takes a tap.
void SlotMachineGameController::SetButtonsReady(bool ready, bool rulesToo) {
  const auto set = [this, ready](const char* part) {
    if (auto* button = GetNode().Require(part).GetComponent<engine::Button>()) button->SetInteractable(ready);
  };
  set("spin");
  set("close");
  if (rulesToo) set("rules");
}

engine::Routine SlotMachineGameController::AnimSpin(SlotMachineSpinResponse response) {
  InitBeforeSpin();
  isSpinning_ = true;
  SetButtonsReady(false, false);
  co_await puller_->AnimatePullLevelStupidVersion();
  puller_->SetActive(false);
  StopRoutine("AnimLightIdle");
  StartRoutine(AnimLightSpin());
  co_await roller_->AnimSpin(response.windows);
  co_await engine::RealSeconds(kAfterReels);
  if (!response.lineWins.empty()) {
    int total = 0;
    for (const auto& [line, win] : response.lineWins) {
      co_await lineEffect_->AnimLineWin(line, response.lineResults[static_cast<size_t>(line)], win);
      total += win;
      moneyWinText_->UpdateMoneyValue(total, true);
      StopRoutine("counterPulse");
      StartRoutine(PulseCounter(), "counterPulse");
    }
    AnalManager::GetInstance().LogSpinSlotMachine(total);
    // The bankroll holds the win since the request: now the table under the machine shows it.
    GetWorld().Bus().Broadcast(MessengerDefine::OnChangeBankroll);
  }
  puller_->SetActive(true);
  isSpinning_ = false;
  SetButtonsReady(true);
}

// The win counter swells and settles back, while the next line plays.
engine::Routine SlotMachineGameController::PulseCounter() {
  engine::NodeRef counter = moneyWin_;
  const float from = counter ? counter->LocalScale().x : 1;
  co_await Animate(kCounterGrowSeconds, engine::Ease::OutBack, [counter, from](float t) {
    if (counter) counter->SetLocalScale(from + (kCounterGrow - from) * t);
  });
  co_await engine::RealSeconds(kCounterBackDelay - kCounterGrowSeconds);
  co_await Animate(kCounterBackSeconds, engine::kDefaultEase, [counter](float t) {
    if (counter) counter->SetLocalScale(kCounterGrow + (1 - kCounterGrow) * t);
  });
}

// All lamps together, every interval, for as long as the machine stands idle.
engine::Routine SlotMachineGameController::AnimLightIdle() {
  AllLights(false);
  while (true) {
    co_await engine::RealSeconds(kLightIdleInterval);
    AllLights(true);
    co_await engine::RealSeconds(kLightIdleInterval);
    AllLights(false);
  }
}

// A group of four lamps runs round, two lamps a frame at first, then one, then ever slower, and
// stays lit where the time runs out.
engine::Routine SlotMachineGameController::AnimLightSpin() {
  const size_t n = listLight_.size();
  float timeLeft = kLightSpinSeconds;
  AllLights(false);
  float stepFactor = 1;
  float frameSkip = 1;
  float frameCount = 0;
  const engine::Clock& clock = GetWorld().GetClock();
  double lastFrame = clock.RealTime();
  while (timeLeft > 0 && n >= 4) {
    for (size_t index = 0; index < n - 3;) {
      frameCount += timeLeft > kLightFastUntil ? 2 : 1;
      if (frameCount >= frameSkip) {
        frameCount = 0;
        AllLights(false);
        for (size_t k = index; k < index + 4; ++k) listLight_[k].SwitchOn();
        frameSkip *= stepFactor;
        index += timeLeft > kLightFastUntil ? 2 : 1;
        if (timeLeft < kLightSlowFrom) stepFactor = kLightSlowing;
      }
      timeLeft -= static_cast<float>(clock.RealTime() - lastFrame);
      lastFrame = clock.RealTime();
      if (timeLeft < 0) co_return;
      co_await engine::NextFrame();
    }
  }
}

void SlotMachineGameController::Open() {
  closing_ = false;
  GetNode().SetActive(true);
  if (!isSpinning_) SetButtonsReady(true);
  StopRoutine("popup");
  StartRoutine(AnimOpen(GetNode().Require("mask").GetRef(), panel_), "popup");
}

void SlotMachineGameController::OnClickHideSlot() {
  if (isSpinning_) return;
  // While it fades out its buttons take no tap, and the mask still holds the table's back.
  SetButtonsReady(false);
  closing_ = true;
  StopRoutine("popup");
  StartRoutine(AnimClose(GetNode().GetRef(), GetNode().Require("mask").GetRef(), panel_), "popup");
}

void SlotMachineGameController::OnClickRules() {
  if (engine::Node* rules = rulePanel_.get()) {
    rules->SetActive(true);
    StopRoutine("rules");
    StartRoutine(AnimOpen({}, rulePanel_), "rules");
  }
}

void SlotMachineGameController::OnClickHideRules() {
  StopRoutine("rules");
  StartRoutine(AnimClose(rulePanel_, {}, rulePanel_), "rules");
}

}  // namespace baize
