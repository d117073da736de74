/*
 * Connects the betting flow with the table's widgets in both directions: taps on chips and buttons
 * go into flow_, and the flow works the buttons, stakes, tray and trail through the host methods
 * and asks for the deal. The first start is a routine that resets the widgets, reads the settings
 * and shows the money before it opens the betting. Bets added during a hand pass the flow's test
 * first, then lower the expected bankroll. Panels, tray and trail may be absent, so they are
 * tested for null before use.
 */
#include "tablekit/house_table_scene.h"

#include <utility>

#include "engine/world.h"
#include "online/ads_manager.h"
#include "online/anal_manager.h"
#include "shell/dialog_manager.h"
#include "shell/game_identity.h"
#include "shell/messenger_define.h"
#include "shell/user_controller.h"
#include "tablekit/chip_tray.h"
#include "tablekit/first_round.h"
#include "tablekit/jackpot_panel_controller.h"
#include "tablekit/speed_panel_controller.h"
#include "tablekit/trail_controller.h"

namespace baize {

// The flow receives this scene while it is still under construction: members declared after flow_
// are not initialised yet and a derived table's overrides are not in effect, so the flow's
// constructor must not call its host.
HouseTableScene::HouseTableScene(GameType game, HouseBettingRules rules, FoldEndSteps foldEnd)
    : RoundTableScene(game, foldEnd), flow_(std::move(rules), *this) {}

void HouseTableScene::SetTrail(BaseTrailController* trail, std::vector<const engine::Node*> spots) {
  trail_ = trail;
  trailSpots_ = std::move(spots);
}

// The tray has two roles: tray_ is what this class shows, dismisses and fills, and the base gets
// the same object as its chip bet panel.
void HouseTableScene::SetTray(ChipBetPanelController* tray) {
  tray_ = tray;
  SetChipBetPanel(tray);
}

std::vector<Money> HouseTableScene::InitialRemembered() const {
  UserController& user = UserController::GetInstance();
  std::vector<Money> remembered;
  // Slot 0 is the ante and side bet i sits in slot i + 1, so two side bets make three slots. The
  // loop also stops at kLastBetSlots, so the result can be shorter than the number of spots.
  const int spots = static_cast<int>(flow_.Rules().sideBets.size()) + 1;
  for (int slot = 0; slot < spots && slot < UserController::kLastBetSlots; ++slot) {
    // A side bet never stored that takes the ante's amount when skipped starts at the last ante.
    const bool fromAnte = slot > 0 && !StoresSideBets() &&
                          flow_.Rules().sideBets[slot - 1].skipped == HouseSideBet::WhenSkipped::RemembersAnte;
    remembered.push_back(user.LastBet(fromAnte ? 0 : slot));
  }
  return remembered;
}

void HouseTableScene::OnTableStart() {
  BindBetButtons();
  RoundTableScene::OnTableStart();
}

void HouseTableScene::OnTableEnd() {
  RoundTableScene::OnTableEnd();
  // Only the ante goes back to the player's last bets here, in slot 0; the side bets' slots are
  // left as they are.
  UserController::GetInstance().LastBet(0, flow_.Remembered()[0]);
}

// The kit's first start, in its unscaled stages; chips reach the table only at its end.
engine::Routine HouseTableScene::AnimateFirstStart() {
  if (Utility::IsAllInOneApp()) AdsManager::SetAdsId(GameType::ALL_IN_ONE);
  // Only panels derived from BaseJackpotPanelController have an Init to run; for another kind the
  // cast gives null and the step is skipped.
  if (auto* jackpot = dynamic_cast<BaseJackpotPanelController*>(jackPotPanel_)) jackpot->Init();
  if (trail_ != nullptr) trail_->Dismiss();
  if (tray_ != nullptr) tray_->Dismiss();
  HideButtons();
  if (stakeLabel_ != nullptr) stakeLabel_->UpdateMoneyValue(0, false);
  ResetTableWidgets();
  ResetHandWidgets();
  co_await engine::Seconds(kStartResetPause);

  ReadTableSettings();
  if (SpeedPanelController* speed = SpeedController()) {
    speed->Init();
    speed->Dismiss();
  }
  // Comes after both the table's settings and the selector's Init, so that a speed set by either
  // reaches the widgets.
  ApplySpeed();
  if (tray_ != nullptr) {
    tray_->Show();
    tray_->InitListChipBet();
  }
  co_await engine::Seconds(kStartWidgetsPause);

  if (userMoneyPanel_ != nullptr) userMoneyPanel_->UpdateMoneyValue(Bankroll(), false);
  co_await engine::Seconds(kStartMoneyPause);

  // Until this point a tapped chip has no listener to reach the flow. The flow opens with its
  // remembered stakes before OnBettingOpened, because a table that rebets there needs them.
  AddListeners();
  flow_.Open(InitialRemembered());
  OpenFirstRound();
  OnBettingOpened();
}

void HouseTableScene::AddListeners() {
  KeepListener(MessengerDefine::ChipBetClick,
               GetWorld().Bus().AddListener<int64_t>(MessengerDefine::ChipBetClick,
                                                     [this](int64_t value) { flow_.OnChip(value); }));
  AddFreeChipsListeners();
}

// Buttons are bound once, at table start, so SetBetButtons must come before it. `bind` calls the
// flow directly, while `repeat` passes through RepeatBets, which lets a table clear the last hand
// off the felt first. The deal button and every ok share OnOk.
void HouseTableScene::BindBetButtons() {
  auto bind = [this](engine::Button* button, void (HouseBettingFlow::*action)()) {
    BindTapped(button, [this, action] { (flow_.*action)(); });
  };
  auto repeat = [this](engine::Button* button, void (HouseBettingFlow::*action)()) {
    BindTapped(button, [this, action] { RepeatBets([this, action] { (flow_.*action)(); }); });
  };
  bind(betButtons_.clear, &HouseBettingFlow::OnClear);
  repeat(betButtons_.lastBet, &HouseBettingFlow::OnLastBet);
  repeat(betButtons_.rebet, &HouseBettingFlow::OnRebet);
  bind(betButtons_.deal, &HouseBettingFlow::OnOk);
  for (engine::Button* ok : betButtons_.ok) bind(ok, &HouseBettingFlow::OnOk);
  for (engine::Button* enter : betButtons_.enter) bind(enter, &HouseBettingFlow::OnEnter);
  for (engine::Button* skip : betButtons_.skip) bind(skip, &HouseBettingFlow::OnSkip);
}

namespace {
// Gives null for a spot outside the list, which Show ignores, so a table needs no entry for a
// button it lacks.
engine::Button* AtSpot(const std::vector<engine::Button*>& buttons, int spot) {
  return spot >= 0 && spot < static_cast<int>(buttons.size()) ? buttons[spot] : nullptr;
}
void Show(engine::Button* button) {
  if (button != nullptr) button->GetNode().SetActive(true);
}
}  // namespace

void HouseTableScene::ShowBettingButtons(const Buttons& buttons) {
  // Starting from nothing shown keeps a button of the previous phase from staying on.
  HideButtons();
  const bool placed = flow_.Stake(buttons.spot) > 0;
  switch (buttons.phase) {
    case HousePhase::Ante:
    case HousePhase::Side:
      if (buttons.showLastBet) Show(betButtons_.lastBet);
      if (buttons.showRebet) Show(betButtons_.rebet);
      if (placed) {
        Show(betButtons_.clear);
        // Only a side bet can swap its own ok for the deal button; in the ante phase the ante's ok
        // shows even when confirmDeals is set.
        const bool deals = buttons.phase == HousePhase::Side && buttons.confirmDeals;
        Show(deals ? betButtons_.deal : AtSpot(betButtons_.ok, buttons.spot));
      }
      break;
    case HousePhase::Ask:
      Show(AtSpot(betButtons_.enter, buttons.spot));
      Show(AtSpot(betButtons_.skip, buttons.spot));
      break;
    default: break;
  }
  // Runs in every phase, also in one that shows no buttons.
  SetReady();
}

void HouseTableScene::HideButtons() {
  auto hide = [](engine::Button* button) {
    if (button != nullptr) button->GetNode().SetActive(false);
  };
  for (engine::Button* button : {betButtons_.clear, betButtons_.lastBet, betButtons_.rebet, betButtons_.deal}) {
    hide(button);
  }
  for (const auto* set : {&betButtons_.ok, &betButtons_.enter, &betButtons_.skip}) {
    for (engine::Button* button : *set) hide(button);
  }
}

void HouseTableScene::ShowTray(bool shown) {
  if (tray_ == nullptr) return;
  if (shown) {
    tray_->Show();
  } else {
    tray_->Dismiss();
  }
}

void HouseTableScene::TrailTo(int spot) {
  // A spot out of range, or one without a node, leaves the trail where it is, shown or hidden.
  if (trail_ == nullptr || spot < 0 || spot >= static_cast<int>(trailSpots_.size())) return;
  if (const engine::Node* at = trailSpots_[spot]) {
    trail_->GetNode().SetActive(true);
    trail_->MoveToPos(*at);
  }
}

void HouseTableScene::ShowStakes(const Money& onTable, const Money& available) {
  if (stakeLabel_ != nullptr) stakeLabel_->UpdateMoneyValue(onTable, false);
  // The panel takes its figure from GetAvailableMoney(); the `available` argument only sets which
  // tray chips can be used.
  if (userMoneyPanel_ != nullptr) userMoneyPanel_->UpdateMoneyValue(GetAvailableMoney(), false);
  if (chipBetPanel_ != nullptr) chipBetPanel_->UpdateChipBetAvailStatus(available);
}

void HouseTableScene::ShowHandMoney() { flow_.Refresh(); }

bool HouseTableScene::ExpectHandBet(const Money& bet) {
  if (!flow_.CanBet(bet)) {
    SetReady();
    return false;
  }
  HideButtons();
  // Must run before the bet is taken from the bankroll: with 1000 and a bet of 200 it expects 800,
  // but after the debit it would count the bet twice and expect 600.
  ExpectBankroll(Bankroll() - bet);
  return true;
}

bool HouseTableScene::LayHandBet(const Money& bet, const std::function<void()>& lay) {
  if (!ExpectHandBet(bet)) return false;
  // The chips are laid only once the bet has passed the test, and the flow counts the bet before
  // the refresh, so that the figures shown include it.
  lay();
  flow_.AddHandBet(bet);
  ShowHandMoney();
  return true;
}

// A refused tap shows no new buttons: the tapped ones take taps again at once.
void HouseTableScene::NotEnoughMoney(const Money& needed) {
  SetReady();
  DialogManager::ShowNotEnoughMoney(needed);
}

void HouseTableScene::After(double seconds, std::function<void()> step) {
  // Speed() multiplies the wait, so a smaller value shortens it: 2 seconds at 0.5 last 1 second.
  GetWorld().Delays().After(seconds * Speed(), GetNode(), std::move(step));
}

void HouseTableScene::AfterUnscaled(double seconds, std::function<void()> step) {
  GetWorld().Delays().After(seconds, GetNode(), std::move(step));
}

Money HouseTableScene::Bankroll() const { return UserController::GetInstance().BankRoll(); }

void HouseTableScene::TakeFee() {
  if (jackPotPanel_ != nullptr) jackPotPanel_->BetJackpot();
}

void HouseTableScene::Deal(std::span<const Money> stakes, bool byRebet) {
  // What is stored may be less than what is dealt: with stakes of 100 and 25 and StoresSideBets()
  // false, InitStartGame gets only the 100, while RequestDeal gets both. The ante must be present,
  // since first(1) needs a non-empty span.
  InitStartGame(StoresSideBets() ? stakes : stakes.first(1));
  SpeedPanelController* speed = ShowsSpeedAtDeal() ? SpeedController() : nullptr;
  if (speed != nullptr) speed->Show(-1);
  RequestDeal(stakes);
  const HouseDealPath path = flow_.LastDealPath();
  // A rebet is not logged as a start; any other deal is logged if it came by the deal button or
  // the rules set shortStartLogs.
  if (!byRebet && (path == HouseDealPath::DealButton || flow_.Rules().shortStartLogs)) {
    AnalManager::GetInstance().LogStartGame();
  }
}

void HouseTableScene::OnBankrollChangedFromOutside() { flow_.Refresh(); }

}  // namespace baize
