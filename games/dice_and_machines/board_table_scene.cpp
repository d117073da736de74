#include "games/dice_and_machines/board_table_scene.h"

#include <utility>

#include "engine/world.h"
#include "online/ads_manager.h"
#include "online/anal_manager.h"
#include "shell/dialog_manager.h"
#include "shell/game_identity.h"
#include "shell/messenger_define.h"
#include "shell/money_text.h"
#include "shell/user_controller.h"
#include "tablekit/bet_spot.h"
#include "tablekit/chip_tray.h"
#include "tablekit/chip_view.h"
#include "tablekit/part_tap.h"
#include "tablekit/speed_panel_controller.h"

namespace baize {

BoardTableScene::BoardTableScene(GameType game, BoardBettingRules rules, FoldEndSteps foldEnd)
    : RoundTableScene(game, foldEnd), flow_(std::move(rules), *this) {}

BoardTableScene::~BoardTableScene() = default;

void BoardTableScene::SetSpots(BaseChipController& chips, std::vector<engine::Node*> spots) {
  chips_ = &chips;
  spotNodes_ = std::move(spots);
  spots_.clear();
  for (size_t i = 0; i < spotNodes_.size(); ++i) {
    engine::Node& node = *spotNodes_[i];
    spots_.push_back(std::make_unique<BetSpot>(chips, node));
    OnPartTap(node, [this, spot = static_cast<int>(i)] { OnSpotTapped(spot); });
  }
}

void BoardTableScene::SetTray(ChipBetPanelController* tray) {
  tray_ = tray;
  SetChipBetPanel(tray);
  if (tray != nullptr) tray->SetOnTap([this](int64_t value) { OnChipChosen(value); });
}

int64_t BoardTableScene::SelectedChip() const { return tray_ != nullptr ? tray_->GetCurrentSelectedChipBetMoney() : 0; }

void BoardTableScene::OnSpotTapped(int spot) {
  if (!flow_.TakesInput()) return;
  TapSound();
  flow_.OnSpot(spot, Money(SelectedChip()));
}

void BoardTableScene::SetSpotLook(int spot, const std::string& look) { SpotNode(spot).SetProperty("look", look); }

void BoardTableScene::SetSpotAmount(int spot, const std::string& text) { SpotNode(spot).SetProperty("amount", text); }

void BoardTableScene::OnTableStart() {
  BindBoardButtons();
  RoundTableScene::OnTableStart();
}

// The kit's first start, in its unscaled stages; betting opens at its end.
engine::Routine BoardTableScene::AnimateFirstStart() {
  if (Utility::IsAllInOneApp()) AdsManager::SetAdsId(GameType::ALL_IN_ONE);
  if (tray_ != nullptr) tray_->Dissmiss();
  HideButtons();
  if (stakeLabel_ != nullptr) stakeLabel_->UpdateMoneyValue(0, false);
  for (int spot = 0; spot < SpotCount(); ++spot) {
    SetSpotLook(spot, Look::kRest);
    SetSpotAmount(spot, {});
  }
  ResetTableWidgets();
  ResetHandWidgets();
  co_await engine::Seconds(kStartResetPause);

  ReadTableSettings();
  if (SpeedPanelController* speed = SpeedController()) {
    speed->Init();
    speed->Dissmiss();
  }
  ApplySpeed();
  if (tray_ != nullptr) {
    tray_->Show();
    tray_->InitListChipBet();
    tray_->KeepSelected();
  }
  co_await engine::Seconds(kStartWidgetsPause);

  if (userMoneyPanel_ != nullptr) userMoneyPanel_->UpdateMoneyValue(Bankroll(), false);
  co_await engine::Seconds(kStartMoneyPause);

  AddFreeChipsListeners();
  flow_.Open(InitialRemembered());
  if (AdsManager* ads = AdsManager::GetInstancce()) ads->LoadInterstitialAds(AdsManager::AdProvider::AUTO);
  AnalManager::GetInstance().LogRoundStart();
  OnBettingOpened();
}

void BoardTableScene::BindBoardButtons() {
  BindTapped(buttons_.start, [this] { flow_.OnStart(); });
  BindTapped(buttons_.clear, [this] { flow_.OnClearAll(); });
  BindTapped(buttons_.deleteMode, [this] { flow_.OnDeleteMode(); });
  BindTapped(buttons_.doubleMode, [this] { flow_.OnDoubleMode(Money(SelectedChip())); });
  BindTapped(buttons_.doubleAll, [this] { flow_.OnDoubleAll(Money(SelectedChip())); });
  BindTapped(buttons_.lastBet, [this] { flow_.OnLastBet(); });
}

namespace {
void Show(engine::Button* button, bool shown) {
  if (button != nullptr) button->GetNode().SetActive(shown);
}
void Mark(engine::Button* button, bool on) {
  if (button != nullptr) button->GetNode().SetProperty("gold", on);
}
}  // namespace

// One gold button at a time: start, unless a mode is on, when that mode's button is.
void BoardTableScene::ShowBoardButtons(bool empty, BoardMode mode) {
  HideButtons();
  Show(buttons_.lastBet, empty);
  Show(buttons_.start, !empty);
  Show(buttons_.clear, !empty);
  Show(buttons_.deleteMode, true);
  Show(buttons_.doubleMode, true);
  Show(buttons_.doubleAll, true);
  Mark(buttons_.start, mode == BoardMode::Place);
  Mark(buttons_.deleteMode, mode == BoardMode::Delete);
  Mark(buttons_.doubleMode, mode == BoardMode::Double);
  ShowModeLooks();
  SetReady();
}

void BoardTableScene::ShowModeLooks() {
  const char* staked = Look::kStaked;
  if (flow_.Mode() == BoardMode::Double) staked = Look::kDouble;
  if (flow_.Mode() == BoardMode::Delete) staked = Look::kDelete;
  for (int spot = 0; spot < SpotCount(); ++spot) {
    SetSpotLook(spot, flow_.Stake(spot) > 0 ? staked : Look::kRest);
  }
}

void BoardTableScene::HideButtons() {
  for (engine::Button* button : {buttons_.start, buttons_.clear, buttons_.deleteMode, buttons_.doubleMode,
                                 buttons_.doubleAll, buttons_.lastBet}) {
    Show(button, false);
  }
}

// Each spot prints its stake while betting; the play-back writes its own amounts once started.
void BoardTableScene::ShowStakes(const Money& onBoard, const Money& available) {
  if (stakeLabel_ != nullptr) stakeLabel_->UpdateMoneyValue(onBoard, false);
  if (userMoneyPanel_ != nullptr) userMoneyPanel_->UpdateMoneyValue(GetAvailableMoney(), false);
  if (chipBetPanel_ != nullptr) chipBetPanel_->UpdateChipBetAvailStatus(available);
  if (flow_.Phase() == BoardPhase::Round) return;
  for (int spot = 0; spot < SpotCount() && spot < flow_.Rules().spotCount; ++spot) {
    const Money& stake = flow_.Stake(spot);
    SetSpotAmount(spot, stake > 0 ? Utility::ConvertMoneyNormal(stake) : std::string());
  }
}

void BoardTableScene::PlaceChips(const BoardPlacement& placement) {
  if (placement.spot < SpotCount()) Spot(placement.spot).Add(placement.added);
}

void BoardTableScene::PlaceChipsInTurn(std::vector<BoardPlacement> placements, double step,
                                       std::function<void()> done) {
  StartRoutine(AnimPlaceInTurn(std::move(placements), step, std::move(done)));
}

// A step of 0 places the next spot one frame later.
engine::Routine BoardTableScene::AnimPlaceInTurn(std::vector<BoardPlacement> placements, double step,
                                                 std::function<void()> done) {
  for (const BoardPlacement& placement : placements) {
    PlaceChips(placement);
    co_await Wait(step);
  }
  if (done) done();
}

void BoardTableScene::ClearChips(int spot) {
  if (spot < SpotCount()) Spot(spot).Clear();
}

void BoardTableScene::ClearAllChips() {
  for (const auto& spot : spots_) {
    if (spot->Total() > 0) spot->Clear();
  }
}

void BoardTableScene::NotEnoughMoney(const Money& needed) { DialogManager::ShowNotEnoughMoney(needed); }

void BoardTableScene::NoBet() { DialogManager::Show(kNoBetText, kNoBetDialogSeconds); }

void BoardTableScene::After(double seconds, std::function<void()> step) {
  GetWorld().Delays().After(seconds * Speed(), GetNode(), std::move(step));
}

Money BoardTableScene::Bankroll() const { return UserController::GetInstance().BankRoll(); }

// The round is counted and the last bet stored before the server takes the stakes.
void BoardTableScene::Start(std::span<const Money> stakes) {
  AnalManager::GetInstance().LogStartGame();
  InitStartGame({});
  StoreLastBet(flow_.Remembered());
  if (tray_ != nullptr) tray_->Dissmiss();
  if (SpeedPanelController* speed = SpeedController()) speed->Show(-1);
  RequestStart(stakes);
}

void BoardTableScene::OpenNextRound() {
  for (const auto& spot : spots_) spot->Forget();
  if (tray_ != nullptr) tray_->Show();
  flow_.EndRound();
}

}  // namespace baize
