#include "games/dice_and_machines/sicbo/sicbo_game_controller.h"

#include <string>
#include <utility>

#include "engine/tween.h"
#include "engine/world.h"
#include "games/dice_and_machines/sicbo/sicbo_bet_spot.h"
#include "games/dice_and_machines/sicbo/sicbo_dice_shaker.h"
#include "shell/dialog_manager.h"
#include "shell/money_text.h"
#include "shell/my_player_data_saver.h"
#include "shell/player_pref_key.h"
#include "shell/sound_manager.h"
#include "shell/user_controller.h"
#include "stats/stat_controller.h"
#include "tablekit/bet_spot.h"

namespace baize {

namespace {

BoardBettingRules TableRules() {
  return {.spotCount = kSicboSpotCount,
          .lastBet = BoardBettingRules::LastBet::Merged,
          .hasDoubleMode = true,
          .offerCountsBoard = false,
          // The blocker after a delete or a clear stands in real time, whatever the speed.
          .deleteLock = {SicboGameController::kDeleteLock, false},
          .everyDeleteLocks = true,
          .clearLock = {SicboGameController::kDeleteLock, false},
          .repeatStep = [](int spots) {
            return spots < SicboGameController::kSpreadFrom ? 0.0 : SicboGameController::kRepeatSpread / spots;
          }};
}

// Betting opens as the blocker lowers, the buttons' entrance with it; the money panel follows. A
// fresh store opens with 3 on each of the first fourteen spots.
BoardTableOptions TableOptions() {
  return {.trayAt = 0.21,
          .moneyAt = 0.41,
          .openAt = 0.21,
          .clockAt = 1.41,
          .logsStart = true,
          .tapSoundWhileLocked = false,
          .dimsWhileLocked = true,
          .moneyFollowsChips = true,
          .entranceFade = SicboGameController::kButtonFade,
          .lastBetKey = SicboGameController::kLastBetKey,
          .openingBet = std::vector<int>(14, 3)};
}

StatReporter::StatReportSicbo& Reporter() { return StatController::Sicbo(); }

}  // namespace

SicboGameController::SicboGameController()
    : BoardSceneTable(GameType::SICBO, TableRules(), {.adStep = true, .ratePrompt = true}, TableOptions()) {}

void SicboGameController::ResetTableWidgets() {
  chips_->Prewarm(kPrewarmedChips);
  shakerPlace_->SetActive(false);
  widgets_.winLabel->SetActive(false);
}

void SicboGameController::OnBettingOpened() {
  if (Bankroll() < kLeastBankroll) DialogManager::ShowNotEnoughMoneyAutoAward(kLeastBankroll);
}

// The board's clear sweeps every spot's chips at once; the spots only drop their stakes.
void SicboGameController::ClearAllChips() {
  chips_->ClearChipBet();
  for (int spot = 0; spot < SpotCount(); ++spot) Spot(spot).Forget();
}

void SicboGameController::OpenNextRound() {
  chips_->ClearData();
  BoardTableScene::OpenNextRound();
}

// The biggest bet is the board's total as the start takes it.
void SicboGameController::RequestStart(std::span<const Money> stakes) {
  Reporter().ReportRound();
  Reporter().ReportBiggestBet(Flow().Total());
  Reporter().Save();
  MyPlayerDataSaver::SetBool(PlayerPrefKey::DidPlayNewGame, true);
  BoardSceneTable::RequestStart(stakes);
}

// The stake label shows the board's stakes through the roll, and is cleared as the result shows.
engine::Routine SicboGameController::PlayAnswer(SicboStartGameResponse result) {
  OnUserMoneyChange();
  // The chips stand over the felt's own parts: they dim with the shaker's mask.
  engine::Node& chips = Chips()->GetNode();
  engine::tween::GroupFadeTo(chips, kChipsUnderMask, SicboDiceShaker::kMaskFall);
  co_await Shaker().DoShakeEffect(result.dice);
  engine::tween::GroupFadeTo(chips, 1, SicboDiceShaker::kMaskLift);
  StakeLabel()->UpdateMoneyValue(0, false);

  // Each spot lights as won with a stake, won without one, or lost.
  for (int spot = 0; spot < SpotCount(); ++spot) {
    if (result.Won(SpotType(spot))) {
      SetSpotLook(spot, Look::kWon);
      SoundManager::PlayMyTurnSound();
      co_await Wait(kWinLit + kSpotLit);
    } else if (result.Winning(SpotType(spot))) {
      SetSpotLook(spot, Look::kUnplayed);
      co_await Wait(kSpotLit);
    } else {
      SetSpotLook(spot, Look::kLost);
      co_await Wait(kSpotDark);
    }
  }
  co_await Wait(kBeforeSweep);

  // The lost stakes go to the dealer; every other spot is back at rest.
  std::vector<int> rested;
  for (int spot = 0; spot < SpotCount(); ++spot) {
    if (!result.Won(SpotType(spot))) rested.push_back(spot);
  }
  co_await AnimSweepLost(rested, Look::kRest, 0);
  co_await Wait(kAfterSweep);

  if (result.paidBack > 0) {
    for (const SicboWin& win : result.wins) {
      StartRoutine(Spot(SpotIndex(win.slot)).Pay(win.win));
      SetSpotAmount(SpotIndex(win.slot), SpotAmountText(win.stake + win.win));
      co_await Wait(kWinLaid);
    }
    co_await Wait(kAfterWins);
    for (const SicboWin& win : result.wins) {
      Spot(SpotIndex(win.slot)).SweepToPlayer(true);
      co_await Wait(kWinBack);
    }
    co_await Wait(kAfterBack);
    co_await AnimWinMoney(result.paidBack);
    for (const SicboWin& win : result.wins) {
      RestSpot(SpotIndex(win.slot));
      co_await Wait(kSpotReset);
    }
  }
  co_await engine::NextFrame();

  // The round's end: every chip shown, the table open for the next bet.
  ReleaseAll();
  OnUserMoneyChange();
  SoundManager::PlayStartGameSound();
  widgets_.shaker->HideResultPanel();
  EndRound({.won = result.winning.size() > 4});
  co_await Wait(kShakerLeaves);
  widgets_.shaker->ShowNow(false);
}

// The amount's label holds a 32-bit count: a larger one prints as its largest but one.
std::string SicboGameController::SpotAmountText(const Money& amount) {
  constexpr int64_t kLargest = 2'147'483'646;
  if (amount > kLargest + 1) return Utility::ConvertToKM(Money(kLargest));
  return Utility::ConvertToKM(amount);
}

float SicboGameController::WinLabelGrowth(const Money& total) {
  float growth = 1;
  for (const int above : {1'444, 5'000, 12'000, 19'000}) {
    if (total > above) growth += 0.175F;
  }
  return growth;
}

// The total paid back: into the money panel as a win, and risen over the board from a fixed rest.
engine::Routine SicboGameController::AnimWinMoney(Money total) {
  ReleaseAll();
  if (userMoneyPanel_ != nullptr) userMoneyPanel_->UpdateMoneyValue(GetAvailableMoney(), true);
  Reporter().ReportBiggestWin(total.Truncate());
  Reporter().Save();
  if (engine::Node* label = widgets_.winLabel) {
    namespace tween = engine::tween;
    widgets_.winText->SetProperty("text", "+" + Utility::ConvertMoneyNormal(total));
    label->SetActive(true);
    label->SetGroupAlpha(0);
    label->SetLocalScale(1);
    // Each display starts from the same place, a little left of the rest, and rises to it.
    const engine::Vec3 top{winRest_.x - kWinLeft, winRest_.y, winRest_.z};
    label->SetLocalPosition({top.x, top.y - kWinRise, top.z});
    tween::GroupFadeTo(*label, 1, kWinFadeIn * Speed());
    tween::MoveTo(*label, top, Speed()).SetEase(engine::Ease::OutBounce);
    const float growth = WinLabelGrowth(total);
    tween::ScaleTo(*label, engine::Vec3{1.24F * growth, 1.15F * growth, 1}, Speed()).SetEase(engine::Ease::OutElastic);
    tween::GroupFadeTo(*label, 0, kWinFadeIn * Speed())
        .SetDelay(kWinFadeOutDelay * Speed())
        .OnComplete([label = label->GetRef()] {
          if (label) label->SetActive(false);
        });
  }
  co_await Wait(kWinShown);
}

}  // namespace baize
