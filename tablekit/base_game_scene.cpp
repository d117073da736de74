/*
 * Ties a table to the bus and the shell for its lifetime, and keeps the money the player sees in
 * step with the money booked. Start connects everything before it hands over to OnTableStart, and
 * OnDestroyed lets OnTableEnd run before it disconnects. Jackpot chips are credited at once but
 * shown later: WinJackpotPoker adds the prize to unshownJackpot_, GetAvailableMoney leaves that
 * amount out, and AnimWinJackpotPoker gives it back after the show. Button actions share one ready
 * flag, which a tap clears and SetReady restores, so an action has to lead to SetReady sooner or
 * later.
 */
#include "tablekit/base_game_scene.h"

#include <algorithm>
#include <memory>

#include "cards/card_hand_ranker.h"
#include "cards/card_search.h"
#include "engine/world.h"
#include "shell/bankroll_ledger.h"
#include "shell/dialog_manager.h"
#include "shell/game_identity.h"
#include "shell/game_setting.h"
#include "shell/messenger_define.h"
#include "shell/my_player_data_saver.h"
#include "shell/player_pref_key.h"
#include "shell/slot_machine_ticket_store.h"
#include "shell/user_controller.h"
#include "tablekit/table_kit_hooks.h"

namespace baize {

namespace {

// The level at which the speed factor is exactly 1.
constexpr int kDefaultSpeedLevel = 2;
constexpr float kSpeedStep = 0.3F;
constexpr float kSelfCloseSeconds = GameSetting::DEFAULT_TIME_AUTO_HIDE_DIALOG;
constexpr double kDialogPoll = 0.1;

// One slot per world, overwritten by each table that starts. The reference reads as null once its
// table has gone, and Start stores a BaseGameScene in it, which is what makes the downcast in
// Instance valid.
struct OpenTable {
  engine::Ref<engine::Component> table;
};

engine::World& World() { return engine::World::Current(); }

}  // namespace

BaseGameScene* BaseGameScene::Instance() {
  return static_cast<BaseGameScene*>(World().Singleton<OpenTable>().table.get());
}

void BaseGameScene::SetController(BaseGameServer* server, JackpotChips* chipController, JackpotPanel* jackPotPanel) {
  server_ = server;
  chipController_ = chipController;
  jackPotPanel_ = jackPotPanel;
}

void BaseGameScene::Start() {
  UserController::GetInstance().UpdateMoney();
  if (TableAnalytics* analytics = TableKitHooks::Get().analytics) analytics->LogSessionStart();
  AddCommonListeners();
  // Set before OnTableStart, so that code run from there already finds this table through
  // Instance.
  World().Singleton<OpenTable>().table = engine::MakeRef<engine::Component>(*this);
  UiHooks::Get().table = this;
  TableNotices* notices = TableKitHooks::Get().notices;
  if (notices != nullptr && !Utility::IsAllInOneApp()) notices->CheckChangeLogIsolate();
  StartRoutine(ConfigCheck());
  StartRoutine(BankrollOptionStep());
  // The factor has to be read before OnTableStart, or waits begun there would run at the initial
  // speed of 1.
  UpdateSpeed();
  OnTableStart();
}

// The shell's hook is cleared only while it still names this table, because a table started later
// may already have put itself there.
void BaseGameScene::OnDestroyed() {
  OnTableEnd();
  RemoveCommonListeners();
  // The shell's dialogs and counters must not ask a table that has gone for its speed.
  if (UiHooks::Get().table == this) UiHooks::Get().table = nullptr;
}

void BaseGameScene::AddCommonListeners() {
  if (!commonListeners_.empty()) return;
  engine::Messenger& bus = GetWorld().Bus();
  const auto add = [&](std::string_view name, std::function<void()> handler) {
    commonListeners_.push_back({name, bus.AddListener<>(name, std::move(handler))});
  };
  // This path refreshes the money panel and tells the table, but leaves the chip tray alone;
  // OnChangeBankroll updates the tray as well.
  add(MessengerDefine::OnUserMoneyChange, [this] {
    OnUserMoneyChange();
    OnBankrollChangedFromOutside();
  });
  add(MessengerDefine::OnSlotMachineFinishCountReceiveTicket, [this] { OnSlotMachineFinishCountReceiveTicket(); });
  add(MessengerDefine::OnClickGameRulePanel, [this] { OnClickGameRulePanel(); });
  commonListeners_.push_back(
      {MessengerDefine::HigherHandRankPanelWatchResult,
       bus.AddListener<bool>(MessengerDefine::HigherHandRankPanelWatchResult,
                             [this](bool accepted) { HigherHandRankPanelWatchResult(accepted); })});
  add(MessengerDefine::OnChangeBankroll, [this] { OnChangeBankroll(); });
  // A refill or a watched reward: every table refreshes what the player sees of his chips.
  add(MessengerDefine::RequestGetMoneyAfterWatchAds, [this] { OnChangeBankroll(); });
}

void BaseGameScene::RemoveCommonListeners() {
  // An empty list means the session was already closed, so a second call logs no second session
  // end.
  if (commonListeners_.empty()) return;
  if (TableAnalytics* analytics = TableKitHooks::Get().analytics) analytics->LogSessionEnd();
  for (const CommonListener& listener : commonListeners_) GetWorld().Bus().RemoveListener(listener.name, listener.id);
  commonListeners_.clear();
}

float BaseGameScene::GetGameSpeed() const {
  if (speedPanel_ == nullptr) return 1;
  return 1 + static_cast<float>(kDefaultSpeedLevel - speedPanel_->GetCurrentSpeed()) * kSpeedStep;
}

void BaseGameScene::ApplySpeed() {
  UpdateSpeed();
  // The widget pointer is raw and valid only while its component lives, so alive is tested before
  // each use here and in ResetHandWidgets.
  for (const Registered<SpeedWidget>& entry : speedWidgets_) {
    if (entry.alive) entry.widget->SetSpeed(speed_);
  }
}

void BaseGameScene::ResetHandWidgets() {
  for (const Registered<HandWidget>& entry : handWidgets_) {
    if (entry.alive) entry.widget->ResetForNextHand();
  }
}

Money BaseGameScene::GetAvailableMoney() const {
  // With a bankroll of 1,000, stakes of 200 not yet debited and a booked jackpot of 300 not yet
  // shown, the player sees 500.
  return UserController::GetInstance().BankRoll() - GetPendingStakes() - unshownJackpot_;
}

void BaseGameScene::OnUserMoneyChange() {
  if (userMoneyPanel_ != nullptr) userMoneyPanel_->UpdateMoneyValue(GetAvailableMoney(), false);
}

void BaseGameScene::OnChangeBankroll() {
  OnUserMoneyChange();
  if (chipBetPanel_ != nullptr) chipBetPanel_->UpdateChipBetAvailStatus(GetAvailableMoney());
  OnBankrollChangedFromOutside();
}

void BaseGameScene::InitStartGame(std::span<const Money> bets) {
  ++sessionRoundCount_;
  UserController& user = UserController::GetInstance();
  // Bets beyond the last slot are ignored. A slot whose bet is 0 keeps the last bet stored for it
  // earlier.
  const size_t slots = std::min(bets.size(), static_cast<size_t>(UserController::kLastBetSlots));
  for (size_t slot = 0; slot < slots; ++slot) {
    if (bets[slot] > 0) user.LastBet(static_cast<int>(slot), bets[slot]);
  }
  MyPlayerDataSaver::Save();
}

void BaseGameScene::RequestShowRatePanel(bool didWin) {
  if (RatePrompt* rate = TableKitHooks::Get().rate) {
    // Lost rounds count too, but only a won round asks for the prompt.
    rate->IncreaseCounter();
    if (didWin) rate->RequestShow();
  }
  AnnounceRoundEnd();
}

// Every table ends its rounds here: whoever audits rounds hears it once a round.
void BaseGameScene::AnnounceRoundEnd() { GetWorld().Bus().Broadcast(MessengerDefine::RoundEnded); }

void BaseGameScene::AddAction(engine::Button& button, std::function<void()> action) {
  actions_.push_back(engine::MakeRef(button));
  button.AddOnClick([this, action = std::move(action)] {
    // The flag decides, not the look of the button: one bound while the table is busy has not been
    // disabled, yet its tap does nothing.
    if (!ready_) return;
    // Locked before the action runs, so an action that calls SetReady straight away leaves the
    // table ready rather than locked.
    ready_ = false;
    for (const auto& bound : actions_) {
      if (bound) bound->SetInteractable(false);
    }
    action();
  });
}

void BaseGameScene::SetReady() {
  ready_ = true;
  for (const auto& bound : actions_) {
    if (bound) bound->SetInteractable(true);
  }
}

void BaseGameScene::OnSlotMachineFinishCountReceiveTicket() {
  SlotMachineTicketStore::IncreaseTicket(GameSetting::SLOT_MACHINE_DAILY_TICKET, true);
}

void BaseGameScene::HigherHandRankPanelWatchResult(bool accepted) {
  if (accepted) {
    OnSuccessWatchAdsHigherHandRankPanel();
    return;
  }
  DialogManager::Show("You canceled", kSelfCloseSeconds);
}

// The award is booked when it is granted, as every win is; the dialog only tells of it.
void BaseGameScene::CheckPlayNewGame() {
  const std::string key = std::string(PlayerPrefKey::PlayNewGame) + std::to_string(GameSetting::currentAppVersionCode);
  if (MyPlayerDataSaver::GetInt(key) == 1 || Utility::GetCurrentGameType() != GameType::POKER_WAR) return;
  Utility::MoveChips(ChipFlow::Gift, GameSetting::CHIP_AWARD_PLAY_NEW_GAME);
  MyPlayerDataSaver::SetInt(key, 1);
  MyPlayerDataSaver::Save();
  GetWorld().Bus().Broadcast(MessengerDefine::OnReceiveNewGamePlayed);
  // Captures nothing of the table, so it can still run if the dialog is closed after the table has
  // gone.
  const auto shown = [] { World().Bus().Broadcast(MessengerDefine::OnChangeBankroll); };
  DialogManager::Show(
      "You've received " + std::to_string(GameSetting::CHIP_AWARD_PLAY_NEW_GAME) + " chips for playing new game",
      kSelfCloseSeconds, shown, false, shown);
}

BaseGameScene::PokerJackpotWin BaseGameScene::WinJackpotPoker() {
  if (server_ == nullptr || jackPotPanel_ == nullptr) return {};
  PokerJackpotWin win;
  win.type = server_->GetPokerJackpotType();
  if (win.type == PokerJackpotType::None) return {};
  // Prize and message are both read before ReduceBy takes the prize out of the pot.
  const int64_t prize = jackPotPanel_->GetPokerJackpotWinMoney(win.type);
  win.win = prize;
  win.message = jackPotPanel_->GetDescriptionPoker(win.type);
  Utility::MoveChips(ChipFlow::Payout, win.win);
  jackPotPanel_->ReduceBy(prize);
  // Balances the credit above: a bankroll of 5,000 with a prize of 2,000 becomes 7,000, while the
  // available money stays at 5,000. Only the hold in AnimWinJackpotPoker takes this amount off
  // again, so the returned win must be passed to that routine, and only once.
  unshownJackpot_ += win.win;
  if (TableAnalytics* analytics = TableKitHooks::Get().analytics) analytics->LogJackPotWin(win.type);
  return win;
}

BaseGameScene::JackpotShowTimes BaseGameScene::GetJackpotShowTimes(PokerJackpotType type, const Money& win) {
  // These three types have fixed times whatever the prize; the other types are timed by the size
  // of the win.
  switch (type) {
    case PokerJackpotType::Flush: return {1, 0};
    case PokerJackpotType::FullHouse: return {1.1, 0.2};
    case PokerJackpotType::FourOfKind: return {1.2, 0.4};
    default: break;
  }
  constexpr double kTopWait = 1.3;
  if (win > GameSetting::OneMillion) return {9, kTopWait};
  if (win > 100'000) return {5, kTopWait};
  return {4 + (win / 10'000).ToDouble(), kTopWait};
}

// Takes over an amount that WinJackpotPoker has already added; constructing it adds nothing.
// Copying is deleted because two holds would subtract the same amount twice.
class BaseGameScene::UnshownJackpotHold {
 public:
  UnshownJackpotHold(BaseGameScene& table, Money amount) : table_(engine::MakeRef(table)), amount_(amount) {}
  UnshownJackpotHold(const UnshownJackpotHold&) = delete;
  UnshownJackpotHold& operator=(const UnshownJackpotHold&) = delete;
  ~UnshownJackpotHold() { Release(); }
  void Release() {
    if (BaseGameScene* table = table_.get()) table->unshownJackpot_ -= amount_;
    // Dropping the reference makes a second Release do nothing, so the destructor is harmless
    // after a release by hand.
    table_.reset();
  }

 private:
  engine::Ref<BaseGameScene> table_;
  Money amount_;
};

engine::Routine BaseGameScene::AnimWinJackpotPoker(PokerJackpotWin win) {
  if (win.type == PokerJackpotType::None) co_return;
  // A show cut short (its routine stopped) must still give the chips back to the table.
  UnshownJackpotHold hold(*this, win.win);
  // Shared with the dialog's callbacks, which may still be called after this routine has been
  // stopped and its frame destroyed.
  auto closed = std::make_shared<bool>(false);
  const auto close = [closed] { *closed = true; };
  DialogManager::Show(win.message, 0, close, false, close);
  while (!*closed) co_await Wait(kDialogPoll);
  const JackpotShowTimes times = GetJackpotShowTimes(win.type, win.win);
  if (chipController_ != nullptr) co_await chipController_->AddChipJackPot(win.type, win.win);
  // For four of a kind at speed 1 this waits 0.5 + 0.4 = 0.9 seconds, and the wait after the chips
  // set off lasts 1 + 1.2 = 2.2.
  co_await Wait(0.5 + times.extraWait);
  if (chipController_ != nullptr) chipController_->MoveJackpotChip(static_cast<float>(times.chipTime));
  co_await Wait(1 + times.chipTime);
  // Released before the panel counts up, so that GetAvailableMoney already includes the win if
  // anything refreshes the panel from then on.
  hold.Release();
  if (userMoneyPanel_ != nullptr) userMoneyPanel_->Inc(win.win);
}

// The cards come by value: the routine sorts its own copy, and both lists stay alive in its frame
// across the awaits.
engine::Routine BaseGameScene::ShowCanHaveHigherHandPanel(std::vector<int> listCard, std::vector<int> listCardLeft,
                                                          BaseGameServer* server) {
  const TableKitHooks& hooks = TableKitHooks::Get();
  if (hooks.higherHand == nullptr || server == nullptr) co_return;
  CardHandRanker::SortHandRank(listCard, true);
  // A hand that cannot get above a straight ends here, before the server is asked to search.
  if (!CardUtils::CanHaveHigherRankThanStraight(listCard)) co_return;
  HigherHands higherHands;
  co_await server->GetHaveHigherRankThanStraight(listCard, listCardLeft,
                                                 [&higherHands](const HigherHands& found) { higherHands = found; });
  const BaseGameServer::HigherHandMoney money = server->GetHigherHandRankWinMoney();
  co_await hooks.higherHand->SetInfo(std::move(higherHands), money.winMoney, money.loseMoney, listCard, listCardLeft);
  // The routine ends without waiting for an answer; that reaches the table through the
  // HigherHandRankPanelWatchResult listener.
  hooks.higherHand->Show();
}

}  // namespace baize
