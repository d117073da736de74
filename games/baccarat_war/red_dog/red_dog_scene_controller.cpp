#include "games/baccarat_war/red_dog/red_dog_scene_controller.h"

#include <string>
#include <utility>

#include "games/baccarat_war/house_card_betting.h"
#include "shell/sound_manager.h"
#include "stats/stat_controller.h"
#include "tablekit/game_result_panel.h"
#include "tablekit/wager_slider.h"

namespace baize {

namespace {

HouseBettingRules TableRules() {
  HouseBettingRules rules = HouseCardBetting(false);
  rules.chipRemembersAnte = true;
  return rules;
}

}  // namespace

RedDogSceneController::RedDogSceneController() : HouseCardTable(GameType::RED_DOG, TableRules()) {}

// The deal.

void RedDogSceneController::OnResponse(RedDogDealResponse response) {
  // A push or a pair's third card is booked already: the credit waits for its show.
  HideButtons();
  PlayAnswer(AnimStartGame(std::move(response)));
}

engine::Routine RedDogSceneController::AnimStartGame(RedDogDealResponse deal) {
  DealCard(deal.card0);
  co_await Wait(kSecondCard);
  DealCard(deal.card1);
  co_await Wait(kDealt - kSecondCard);
  switch (deal.kind) {
    case RedDogDeal::Pair: co_await AnimPair(std::move(deal)); break;
    case RedDogDeal::Consecutive: co_await AnimPush("No card spread", kNoCardSpreadShown); break;
    case RedDogDeal::Spread: {
      ShowHandText(std::to_string(deal.spread) + " cards spread");
      co_await Wait(kSpreadShown);
      widgets_.payTable->LightSpread(deal.spread);
      TrailToSpot(Chips::kRaise);
      co_await Wait(kRowLit);
      // The raise offer: from nothing to the ante, the slider at half of it.
      widgets_.wager->SetRange(0, deal.ante);
      widgets_.wager->ShowAtMiddle();
      ShowDecisions();
      SetReady();
      break;
    }
  }
}

engine::Routine RedDogSceneController::AnimPair(RedDogDealResponse deal) {
  ShowHandText("Duplicated");
  co_await Wait(kDuplicatedShown);
  DealCard(deal.card2);
  co_await Wait(kThirdCardDealt);
  if (deal.winMoney <= 0) {
    co_await AnimPush("No match", kNoMatchShown);
    co_return;
  }
  // The message says it; the pay table keeps its row unlit, as for every pair.
  ShowHandText("3 cards match");
  StatController::RedDog().Report3CardMatch();
  co_await Wait(kMatchShown);
  co_await AnimWin(deal.ante, Money(), deal.winMoney, deal.factor, true);
}

// The raise.

void RedDogSceneController::OnClickRaise() {
  if (server_->GetCurrentRound() != RedDogRound::Raise) return;
  // The bankroll must hold a whole ante, whatever the slider shows: the offer opens and stays.
  if (!Flow().CanBet(server_->BetMoney())) {
    SetReady();
    return;
  }
  const Money raise = widgets_.wager->Amount();
  if (raise <= 0) {
    OnClickDontRaise();
    return;
  }
  if (!LayHandBetAt(Chips::kRaise, raise)) return;
  DismissTrail();
  server_->RequestConsecutiveCard(raise);
}

void RedDogSceneController::OnClickDontRaise() {
  if (server_->GetCurrentRound() != RedDogRound::Raise) return;
  DecideUnstaked();
  server_->RequestConsecutiveCard(0);
}

void RedDogSceneController::OnResponse(RedDogThirdCardResponse response) {
  PlayAnswer(AnimThirdCard(std::move(response)));
}

engine::Routine RedDogSceneController::AnimThirdCard(RedDogThirdCardResponse result) {
  co_await Wait(kBeforeThirdCard);
  DealCard(result.card2);
  co_await Wait(kThirdCardDealt + kThirdCardSeen);
  if (result.winMoney > 0) {
    StatController::RedDog().ReportSpreadCount(result.spread);
    co_await AnimWin(result.ante, result.raise, result.winMoney, result.factor, false);
    co_return;
  }
  ShowHandText("No spread");
  co_await Wait(kNoSpreadShown);
  co_await ShowMainResult({.outcome = CardHandCompareResult::Lose, .shown = kLoseShown});
  co_await AnimRestart(false);
}

// The endings.

// The banner names stake and win together; the win lies as factor stacks of each stake. After a
// spread the banner comes while the message still shows; three of a kind, told already, goes
// straight to the chips and home.
engine::Routine RedDogSceneController::AnimWin(Money ante, Money raise, Money win, int factor, bool trips) {
  if (!trips) {
    ShowOutcome(CardHandCompareResult::Win, win + ante + raise, kWinBannerDelay);
    co_await Wait(kWinBanner);
  }
  DismissLabels();
  if (trips) ShowOutcome(CardHandCompareResult::Win, win + ante + raise, kWinBannerDelay);
  // The win stacks cover the stakes' pills; the credit stays held back.
  SetPaying(true);
  ShowHandMoney();
  // The stacks land within the pause, which counts from the first of them.
  Chips& chips = *widgets_.chips;
  chips.StartRoutine(chips.AnimAddChipWin(ante, raise, factor));
  co_await Wait(kWinChips);
  chips.MoveSpotTo(Chips::kAnte, true);
  chips.MoveSpotTo(Chips::kRaise, true);
  SetPaying(false);
  if (!trips) co_await Wait(kWinPaid);
  co_await AnimRestart(true);
}

engine::Routine RedDogSceneController::AnimPush(const char* text, double named) {
  ShowHandText(text);
  co_await Wait(named);
  SoundManager::PlayDrawSound();
  co_await engine::NextFrame();
  widgets_.result->ShowDraw(Game());
  co_await Wait(kPushShown);
  widgets_.chips->Spot(Chips::kAnte).SweepToPlayer(false);
  // A push counts as won for the rate prompt.
  co_await AnimRestart(true);
}

engine::Routine RedDogSceneController::AnimRestart(bool didWin) {
  co_await widgets_.cards->AnimMoveAllCardToPot();
  // The stake stays on the label until here, and the credit, held back until the chips went home,
  // reaches the bankroll.
  Flow().SettledMainBets();
  Reveal();
  widgets_.result->HideAllImmediately();
  DismissLabels();
  co_await Wait(kClearing);
  EndRound({.won = didWin});
}

}  // namespace baize
