/*
 * Runs a table from its start, through each round's end, to its close. At the start the speed is
 * updated before FirstStart; at a round's end the widgets come to rest, the next round opens, and
 * then the end steps run. The bus listeners and the speed panel's handler call back into the scene
 * through a captured this.
 */
#include "tablekit/round_table_scene.h"

#include <utility>

#include "engine/world.h"
#include "online/ads_manager.h"
#include "online/anal_manager.h"
#include "shell/game_identity.h"
#include "shell/messenger_define.h"
#include "shell/more_game_guide_panel.h"
#include "shell/sound_manager.h"
#include "shell/user_controller.h"
#include "tablekit/speed_panel_controller.h"

namespace baize {

void RoundTableScene::SetSpeedPanelController(SpeedPanelController* panel) {
  speedController_ = panel;
  SetSpeedPanel(panel);
  if (panel == nullptr) return;
  panel->Init();
  // Attached after Init, so that first Init cannot reach ApplySpeed through this handler.
  panel->onChanged = [this](int /*level*/) { ApplySpeed(); };
}

void RoundTableScene::ShowSpeedSelector() const {
  if (speedController_ != nullptr) speedController_->Show(-1);
}

void RoundTableScene::DismissSpeedSelector() const {
  if (speedController_ != nullptr) speedController_->Dismiss();
}

void RoundTableScene::OnTableStart() {
  // The stored speed holds from the first frame: the first start's stages wait on it.
  if (speedController_ != nullptr) speedController_->Init();
  UpdateSpeed();
  FirstStart();
}

void RoundTableScene::FirstStart() {
  ResetHandWidgets();
  ApplySpeed();
  AddFreeChipsListeners();
}

void RoundTableScene::OnTableEnd() {
  // The handlers capture this, so one left on the bus could call into a scene that is gone. The
  // stored names are views, so their text must live until this loop has run.
  for (const auto& [name, id] : listeners_) GetWorld().Bus().RemoveListener(name, id);
  listeners_.clear();
}

void RoundTableScene::AddFreeChipsListeners() {
  engine::Messenger& bus = GetWorld().Bus();
  KeepListener(MessengerDefine::WatchAdsReceiveMoney, bus.AddListener<>(MessengerDefine::WatchAdsReceiveMoney, [this] {
    if (AdsManager* ads = AdsManager::GetInstancce()) ads->CheckAndShowInterstitialAdsNotEnoughMoney();
    RequestFreeChips();
  }));
  KeepListener(
      MessengerDefine::RequestGetMoneyAfterWatchAds,
      bus.AddListener<>(MessengerDefine::RequestGetMoneyAfterWatchAds, [this] { OnBankrollChangedFromOutside(); }));
}

void RoundTableScene::TapSound() { SoundManager::GetInstance().PlaySoundTap(); }

void RoundTableScene::BindTapped(engine::Button* button, std::function<void()> action) {
  if (button == nullptr) return;
  AddAction(*button, [action = std::move(action)] {
    TapSound();
    action();
  });
}

void RoundTableScene::HoldBackCredited() {
  ReleaseAll();
  // With 1000 in the bankroll and a stake of 100, ExpectBankroll gets 900; if the answer leaves
  // 1100, 200 is held back. Earlier holds are dropped first so they do not add up, and a round
  // that credits nothing holds nothing.
  const Money credited = UserController::GetInstance().BankRoll() - expectedBankroll_;
  if (credited > 0) HoldBack(credited);
}

void RoundTableScene::LogFoldTime() const {
  if (foldEnd_.timedAtFold) AnalManager::GetInstance().LogRoundEnd(game_);
}

void RoundTableScene::EndRound(RoundEnd end) {
  // The old hold is released before the opening, so whatever the next round holds back as it opens
  // survives.
  PutRoundAtRest();
  OpenNextRound();
  RunEndSteps(end);
}

void RoundTableScene::PutRoundAtRest() {
  ResetHandWidgets();
  ResetRoundWidgets();
  ReleaseAll();
}

void RoundTableScene::RunEndSteps(RoundEnd end) {
  if (AdsManager* ads = AdsManager::GetInstancce()) {
    ads->HideBannerAds(AdsManager::AdProvider::AUTO);
    if (!end.folded || foldEnd_.adStep) ads->CheckAndShowInterstitialAds();
  }
  if (!end.openedByTable) {
    // LogFoldTime has already logged this hand's end, so only the new start is logged; logging the
    // end here would count the hand twice.
    if (end.folded && foldEnd_.timedAtFold) {
      AnalManager::GetInstance().LogRoundStart();
    } else {
      AnalManager::GetInstance().LogRoundEnd(game_);
    }
    DismissSpeedSelector();
  }
  // Exactly one branch runs: a fold in a game whose foldEnd_ has no rate prompt still announces
  // the round's end.
  if (end.ratePrompt && (!end.folded || foldEnd_.ratePrompt)) {
    RequestShowRatePanel(end.won);
  } else {
    AnnounceRoundEnd();
  }
  UserController& user = UserController::GetInstance();
  if (Utility::IsAllInOneApp() && !user.DidPlayOtherGame() && user.CanShowMoreGameGuide()) Utility::ShowMoreGameGuide();
}

}  // namespace baize
