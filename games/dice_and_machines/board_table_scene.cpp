#include "games/dice_and_machines/board_table_scene.h"

#include <algorithm>
#include <utility>

#include "engine/tween.h"
#include "engine/world.h"
#include "online/ads_manager.h"
#include "online/anal_manager.h"
#include "shell/dialog_manager.h"
#include "shell/game_identity.h"
#include "shell/messenger_define.h"
#include "shell/money_text.h"
#include "shell/my_player_data_saver.h"
#include "shell/user_controller.h"
#include "tablekit/bet_spot.h"
#include "tablekit/chip_tray.h"
#include "tablekit/chip_view.h"
#include "tablekit/first_round.h"
#include "tablekit/jackpot_panel_controller.h"
#include "tablekit/part_tap.h"
#include "tablekit/speed_panel_controller.h"
#include "tablekit/table_frame.h"
#include "tablekit/user_money_panel.h"

namespace baize {

BoardTableScene::BoardTableScene(GameType game, BoardBettingRules rules, FoldEndSteps foldEnd,
                                 BoardTableOptions options)
    : RoundTableScene(game, foldEnd), flow_(std::move(rules), *this), options_(options) {}

BoardTableScene::~BoardTableScene() = default;

void BoardTableScene::SetSpots(BaseChipController& chips, std::vector<engine::Node*> spots) {
  chips_ = &chips;
  spotNodes_ = std::move(spots);
  spots_.clear();
  for (size_t i = 0; i < spotNodes_.size(); ++i) {
    spots_.push_back(MakeSpot(chips, *spotNodes_[i], static_cast<int>(i)));
    OnPartTap(*spotNodes_[i], [this, spot = static_cast<int>(i)] { OnSpotTapped(spot); });
  }
}

void BoardTableScene::LayBoardOn(BaseChipController& chips, engine::Node& felt,
                                 const std::function<std::string(int)>& spotName) {
  chips.SetPlayerAnchor(&felt.Require("playerChips"));
  chips.SetDealerAnchor(&felt.Require("dealerChips"));
  std::vector<engine::Node*> spots;
  for (int spot = 0; spot < flow_.Rules().spotCount; ++spot) spots.push_back(&felt.Require(spotName(spot)));
  SetSpots(chips, std::move(spots));
  SetStakeLabel(&felt.Require("stakeLabel").AddComponent<UserMoneyPanel>());
}

void BoardTableScene::FinishBoard(const TableFrame& frame, BaseGameServer* server, BoardButtons buttons) {
  SetController(server, chips_, frame.jackpot);
  SetUserMoneyPanel(frame.money);
  SetTray(frame.tray);
  SetBoardButtons(buttons);
}

std::vector<Money> BoardTableScene::StoredBoardBet(const std::string& key, int spots) {
  std::vector<Money> stored;
  for (int spot = 0; spot < spots; ++spot) stored.push_back(MyPlayerDataSaver::GetDecimal(key + std::to_string(spot)));
  return stored;
}

bool BoardTableScene::HasStoredBet() const {
  const std::vector<Money> stored = StoredBoardBet(options_.lastBetKey, flow_.Rules().spotCount);
  return std::any_of(stored.begin(), stored.end(), [](const Money& stake) { return stake > 0; });
}

std::vector<Money> BoardTableScene::InitialRemembered() const {
  if (options_.openingBet.empty() || HasStoredBet())
    return StoredBoardBet(options_.lastBetKey, flow_.Rules().spotCount);
  std::vector<Money> opening(static_cast<size_t>(flow_.Rules().spotCount));
  std::copy_n(options_.openingBet.begin(), std::min(options_.openingBet.size(), opening.size()), opening.begin());
  return opening;
}

std::vector<int> BoardTableScene::InitialRememberedOrder() const {
  return HasStoredBet() ? std::vector<int>() : options_.openingOrder;
}

void BoardTableScene::StoreLastBet(std::span<const Money> remembered) {
  const bool replaced = flow_.Rules().lastBet == BoardBettingRules::LastBet::Replaced;
  for (int spot = 0; spot < flow_.Rules().spotCount; ++spot) {
    const auto at = static_cast<size_t>(spot);
    const Money stake = at < remembered.size() ? remembered[at] : Money();
    if (replaced || stake > 0) MyPlayerDataSaver::SetDecimal(options_.lastBetKey + std::to_string(spot), stake);
  }
}

std::unique_ptr<BetSpot> BoardTableScene::MakeSpot(BaseChipController& chips, engine::Node& place, int /*spot*/) {
  return std::make_unique<BetSpot>(chips, place);
}

void BoardTableScene::SetTray(ChipBetPanelController* tray) {
  tray_ = tray;
  SetChipBetPanel(tray);
  if (tray != nullptr) tray->SetOnTap([this](int64_t value) { ChooseChip(value); });
}

void BoardTableScene::ChooseChip(int64_t value) {
  if (!options_.chipMustFit) return;
  if (!flow_.Covers(Money(value))) {
    tray_->HighlightItem(chosenChip_);
    return;
  }
  chosenChip_ = value;
  flow_.LeaveModes();
}

int64_t BoardTableScene::SelectedChip() const { return tray_ != nullptr ? tray_->GetCurrentSelectedChipBetMoney() : 0; }

void BoardTableScene::OnSpotTapped(int spot) {
  if (flow_.Phase() != BoardPhase::Betting) return;
  if (flow_.IsLocked() && !options_.tapSoundWhileLocked) return;
  TapSound();
  flow_.OnSpot(spot, Money(SelectedChip()));
}

void BoardTableScene::SetSpotLook(int spot, const std::string& look) { SpotNode(spot).SetProperty("look", look); }

void BoardTableScene::SetSpotAmount(int spot, const std::string& text) { SpotNode(spot).SetProperty("amount", text); }

void BoardTableScene::RestSpot(int spot) {
  SetSpotLook(spot, Look::kRest);
  SetSpotAmount(spot, {});
}

engine::Routine BoardTableScene::AnimSweepLost(std::vector<int> spots, std::string look, double pause,
                                               std::function<void(int)> onSwept) {
  for (const int spot : spots) {
    if (onSwept) onSwept(spot);
    if (Spot(spot).Total() > 0) Spot(spot).SweepToDealer();
    SetSpotLook(spot, look);
    SetSpotAmount(spot, {});
    co_await Wait(pause);
  }
}

void BoardTableScene::OnTableStart() {
  BindBoardButtons();
  RoundTableScene::OnTableStart();
}

// The first start: the widgets reset at once, then the table's moments in time order (ties in
// the order written); betting opens at its moment.
engine::Routine BoardTableScene::AnimateFirstStart() {
  if (Utility::IsAllInOneApp()) AdsManager::SetAdsId(GameType::ALL_IN_ONE);
  if (tray_ != nullptr) tray_->Dismiss();
  HideButtons();
  if (stakeLabel_ != nullptr) stakeLabel_->UpdateMoneyValue(0, false);
  for (int spot = 0; spot < SpotCount(); ++spot) RestSpot(spot);
  // A shared jackpot's panel starts closed, its pot read from the cloud.
  if (auto* jackpot = dynamic_cast<BaseJackpotPanelController*>(jackPotPanel_)) jackpot->Init();
  ResetTableWidgets();
  ResetHandWidgets();
  ReadTableSettings();
  if (SpeedPanelController* speed = SpeedController()) {
    speed->Init();
    speed->Dismiss();
  }
  ApplySpeed();

  struct Moment {
    double at;
    int written;
    std::function<void()> step;
  };
  std::vector<Moment> moments = {
      {options_.trayAt, 0,
       [this] {
         if (tray_ == nullptr) return;
         tray_->Show();
         tray_->InitListChipBet();
         tray_->KeepSelected();
       }},
      {options_.moneyAt, 1,
       [this] {
         if (userMoneyPanel_ != nullptr) userMoneyPanel_->UpdateMoneyValue(Bankroll(), false);
       }},
      {options_.openAt, 2,
       [this] {
         AddFreeChipsListeners();
         entrancePending_ = true;
         flow_.Open(InitialRemembered(), InitialRememberedOrder());
       }},
      {options_.clockAt, 3,
       [this] {
         OpenFirstRound();
         // The stored choice may name no chip of the tray: none is then shown chosen, and a tap on
         // a spot stakes the first.
         if (tray_ != nullptr) chosenChip_ = tray_->SelectedValue();
         OnBettingOpened();
       }},
  };
  std::sort(moments.begin(), moments.end(),
            [](const Moment& a, const Moment& b) { return a.at != b.at ? a.at < b.at : a.written < b.written; });
  double now = 0;
  for (const Moment& moment : moments) {
    if (moment.at > now) co_await engine::Seconds(moment.at - now);
    now = std::max(now, moment.at);
    moment.step();
  }
}

// A tap switches every button off until the table is ready. A tap the board refuses, or one that
// leaves the buttons as they were, re-arms them at once; one under a lock, when the lock ends.
void BoardTableScene::BindBoardButtons() {
  const auto bind = [this](engine::Button* button, std::function<void()> action) {
    BindTapped(button, [this, action = std::move(action)] {
      action();
      if (flow_.TakesInput() && !IsReady()) SetReady();
    });
  };
  bind(buttons_.start, [this] { flow_.OnStart(); });
  bind(buttons_.clear, [this] { flow_.OnClearAll(); });
  bind(buttons_.deleteMode, [this] { flow_.OnDeleteMode(); });
  bind(buttons_.doubleMode, [this] { flow_.OnDoubleMode(Money(SelectedChip())); });
  bind(buttons_.doubleAll, [this] { flow_.OnDoubleAll(Money(SelectedChip())); });
  bind(buttons_.lastBet, [this] { flow_.OnLastBet(); });
}

std::vector<engine::Button*> BoardTableScene::AllButtons() const {
  return {buttons_.start,      buttons_.clear,     buttons_.deleteMode,
          buttons_.doubleMode, buttons_.doubleAll, buttons_.lastBet};
}

void BoardTableScene::LockChanged(bool locked) {
  if (options_.dimsWhileLocked) Dim(locked);
  if (!locked && flow_.TakesInput() && !IsReady()) SetReady();
}

// The buttons and the tray dim at once and take their taps all the same: the board refuses them.
void BoardTableScene::Dim(bool dimmed) {
  const float alpha = dimmed ? kDimmed : 1;
  for (engine::Button* button : AllButtons()) {
    if (button != nullptr) button->GetNode().SetGroupAlpha(alpha);
  }
  if (tray_ != nullptr) tray_->DoDisable(dimmed);
}

// The buttons shown fade in one after another, in a fixed order.
engine::Routine BoardTableScene::AnimEntrance(std::vector<engine::Button*> buttons) {
  for (engine::Button* button : buttons) button->GetNode().SetGroupAlpha(0);
  for (engine::Button* button : buttons) {
    engine::tween::GroupFadeTo(button->GetNode(), 1, options_.entranceFade);
    co_await engine::Seconds(options_.entranceFade / 2);
  }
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
  const bool modes = !empty || options_.modesWhileEmpty;
  Show(buttons_.deleteMode, modes);
  Show(buttons_.doubleMode, modes);
  Show(buttons_.doubleAll, modes);
  Mark(buttons_.start, mode == BoardMode::Place);
  Mark(buttons_.deleteMode, mode == BoardMode::Delete);
  Mark(buttons_.doubleMode, mode == BoardMode::Double);
  ShowModeLooks();
  SetReady();
  if (entrancePending_) {
    entrancePending_ = false;
    if (options_.entranceFade <= 0) return;
    std::vector<engine::Button*> shown;
    for (engine::Button* button : {buttons_.lastBet, buttons_.clear, buttons_.deleteMode, buttons_.doubleMode,
                                   buttons_.doubleAll, buttons_.start}) {
      if (button != nullptr && button->GetNode().ActiveSelf()) shown.push_back(button);
    }
    StartRoutine(AnimEntrance(std::move(shown)), "entrance");
  }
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
  for (engine::Button* button : AllButtons()) Show(button, false);
}

// Each spot prints its stake while betting; the play-back writes its own amounts, and its own
// stake label, once started.
void BoardTableScene::ShowStakes(const Money& onBoard, const Money& available) {
  if (userMoneyPanel_ != nullptr) userMoneyPanel_->UpdateMoneyValue(GetAvailableMoney(), false);
  if (chipBetPanel_ != nullptr) chipBetPanel_->UpdateChipBetAvailStatus(available);
  if (flow_.Phase() == BoardPhase::Round) return;
  if (stakeLabel_ != nullptr) stakeLabel_->UpdateMoneyValue(onBoard, false);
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
  // Unless it follows the chips, the panel shows at once the money the placement holds.
  if (!options_.moneyFollowsChips) OnUserMoneyChange();
  StartRoutine(AnimPlaceInTurn(std::move(placements), step, std::move(done)));
}

// A step of 0 places the next spot one frame later; a longer one shows a spot's figures halfway
// to the next. The spots' amounts and the stake label follow the spots as they land.
engine::Routine BoardTableScene::AnimPlaceInTurn(std::vector<BoardPlacement> placements, double step,
                                                 std::function<void()> done) {
  Money onBoard = flow_.Total();
  for (const BoardPlacement& placement : placements) onBoard -= placement.added;
  for (const BoardPlacement& placement : placements) {
    PlaceChips(placement);
    onBoard += placement.added;
    if (step > 0) co_await Wait(step / 2);
    ShowLanded(placement, onBoard);
    co_await Wait(step > 0 ? step / 2 : 0);
  }
  if (done) done();
}

void BoardTableScene::ShowLanded(const BoardPlacement& placement, const Money& onBoard) {
  if (placement.spot < SpotCount()) SetSpotAmount(placement.spot, Utility::ConvertMoneyNormal(placement.total));
  if (stakeLabel_ != nullptr) stakeLabel_->UpdateMoneyValue(onBoard, false);
  // The flow's total holds the whole placement already; what has not landed is still shown.
  if (options_.moneyFollowsChips && userMoneyPanel_ != nullptr) {
    userMoneyPanel_->UpdateMoneyValue(GetAvailableMoney() + flow_.Total() - onBoard, false);
  }
}

void BoardTableScene::ClearChips(int spot) {
  if (spot < SpotCount()) Spot(spot).Clear();
}

void BoardTableScene::ClearAllChips() {
  for (const auto& spot : spots_) {
    if (spot->Total() > 0) spot->Clear();
  }
}

// A refused action shows no new buttons: the tapped ones take taps again at once.
void BoardTableScene::NotEnoughMoney(const Money& needed) {
  SetReady();
  DialogManager::ShowNotEnoughMoney(needed);
}

void BoardTableScene::NoBet() {
  SetReady();
  DialogManager::Show(kNoBetText, kNoBetDialogSeconds);
}

void BoardTableScene::After(double seconds, std::function<void()> step) {
  GetWorld().Delays().After(seconds * Speed(), GetNode(), std::move(step));
}

void BoardTableScene::AfterUnscaled(double seconds, std::function<void()> step) {
  GetWorld().Delays().After(seconds, GetNode(), std::move(step));
}

Money BoardTableScene::Bankroll() const { return UserController::GetInstance().BankRoll(); }

// The last bet is stored before the server takes the stakes; the staked spots leave the modes'
// looks for the plain staked one.
void BoardTableScene::Start(std::span<const Money> stakes) {
  if (options_.logsStart) AnalManager::GetInstance().LogStartGame();
  StoreLastBet(flow_.Remembered());
  for (int spot = 0; spot < SpotCount() && spot < flow_.Rules().spotCount; ++spot) {
    if (flow_.Stake(spot) > 0) SetSpotLook(spot, Look::kStaked);
  }
  if (tray_ != nullptr) tray_->Dismiss();
  ShowSpeedSelector();
  // The server answers inside the request: what it credits beyond the stakes is held back.
  ExpectBankroll(Bankroll() - flow_.Total());
  RequestStart(stakes);
  // The fee of a shared jackpot follows the start, and the money shown takes it.
  if (jackPotPanel_ != nullptr) {
    jackPotPanel_->BetJackpot();
    OnUserMoneyChange();
  }
}

void BoardTableScene::OpenNextRound() {
  if (chips_ != nullptr) chips_->Reset();
  for (const auto& spot : spots_) spot->Forget();
  if (tray_ != nullptr) tray_->Show();
  entrancePending_ = true;
  flow_.EndRound();
}

}  // namespace baize
