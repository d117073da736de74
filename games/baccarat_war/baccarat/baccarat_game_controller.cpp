#include "games/baccarat_war/baccarat/baccarat_game_controller.h"

#include <array>
#include <span>
#include <utility>

#include "games/baccarat_war/baccarat/baccarat_rules.h"
#include "games/baccarat_war/centred_row_card_view.h"
#include "games/baccarat_war/felt_places.h"
#include "games/baccarat_war/table_parts.h"
#include "online/anal_manager.h"
#include "shell/dialog_manager.h"
#include "shell/my_player_data_saver.h"
#include "shell/player_pref_key.h"
#include "shell/sound_manager.h"
#include "shell/user_controller.h"
#include "stats/stat_controller.h"
#include "tablekit/first_round.h"
#include "tablekit/game_result_panel.h"
#include "tablekit/hand_rank_item.h"
#include "tablekit/option_rows.h"
#include "tablekit/round_outcome.h"
#include "tablekit/wager_slider.h"

namespace baize {

namespace {

constexpr std::array<const char*, BaccaratGameController::kDrawOptions> kDrawOptionTexts = {
    "Pause after each card", "Pause after each hand", "Deal all cards"};

}  // namespace

BaccaratGameController::BaccaratGameController()
    : OwnFeltTable(GameType::BACCARAT, {.adStep = true, .ratePrompt = true}) {}

void BaccaratGameController::OnClickChangeDrawOption(int drawOption) {
  const bool known = drawOption >= 0 && drawOption < kDrawOptions;
  drawOption_ = known ? drawOption : 0;  // an unknown option deals as the first
  MyPlayerDataSaver::SetInt(PlayerPrefKey::BaccaratDrawOption, drawOption);
  SetShown(widgets_.drawOptionList, false);
  // An unknown option leaves the label as it stands and marks no item.
  if (known) widgets_.drawOptionText->SetText(kDrawOptionTexts[static_cast<size_t>(drawOption_)]);
  MarkOptionRow(widgets_.drawOptionItems, drawOption);
}

void BaccaratGameController::HideControls() {
  StopRoutine("arm");
  SetShown(widgets_.deal, false);
  SetShown(widgets_.draw, false);
  SetShown(&widgets_.wager->GetNode(), false);
  SetShown(widgets_.tieBlock, false);
  SetShown(widgets_.drawOptionLabel, false);
  SetShown(widgets_.drawOptionList, false);
}

void BaccaratGameController::ArmWager() {
  HideControls();
  const Money bankroll = GetAvailableMoney();
  if (bankroll < kLowestBankroll) {
    DialogManager::ShowNotEnoughMoney(kLowestBankroll);
    SetReady();
    return;
  }
  widgets_.wager->SetRange(1, (bankroll / kWagerShare).Truncate());
  StartRoutine(AnimRevealWager(), "arm");
}

// The controls come one by one, in fixed steps: the wager at once, the deal button (still
// disabled), the tie switch, the chosen option, then the option label and a deal that takes taps.
engine::Routine BaccaratGameController::AnimRevealWager() {
  widgets_.deal->SetInteractable(false);
  SetShown(&widgets_.wager->GetNode(), true);
  co_await engine::Seconds(kRevealStep * 2);
  SetShown(widgets_.deal, true);
  co_await engine::Seconds(kRevealStep);
  SetShown(widgets_.tieBlock, true);
  co_await engine::Seconds(kRevealStep);
  // The chosen option first, its caption after it.
  SetShown(widgets_.drawOptionCaption, false);
  SetShown(widgets_.drawOptionLabel, true);
  co_await engine::Seconds(kRevealStep);
  SetShown(widgets_.drawOptionCaption, true);
  widgets_.deal->SetInteractable(true);
  SetReady();
}

void BaccaratGameController::FirstStart() {
  RoundTableScene::FirstStart();
  StartRoutine(AnimFirstStart(), "round");
}

// A refill: the money panel at once (less what the show holds back), and between rounds the wager
// re-armed for the new bankroll.
void BaccaratGameController::OnBankrollChangedFromOutside() {
  OnUserMoneyChange();
  if (!inRound_) ArmWager();
}

engine::Routine BaccaratGameController::AnimFirstStart() {
  OnClickChangeDrawOption(MyPlayerDataSaver::GetInt(PlayerPrefKey::BaccaratDrawOption, kDefaultDrawOption));
  // The totals went with the widgets a hand leaves behind, as the base table started.
  widgets_.result->HideAllImmediately();
  HideControls();
  co_await engine::Seconds(kFirstStartPause);
  DismissSpeedSelector();
  ArmWager();
  OnUserMoneyChange();
  OpenFirstRound();
}

// The server deals and settles in the request; a stake the bankroll no longer covers is refused
// there too, and the offer of chips opens for it with the controls left as they are.
void BaccaratGameController::OnClickDeal() {
  const Money bet = widgets_.wager->Amount();
  const bool tieBet = widgets_.tieBet->IsOn();
  const Money stake = BaccaratServer::StakeOf(bet, tieBet);
  if (stake <= GetAvailableMoney()) {
    ExpectBankroll(UserController::GetInstance().BankRoll() - stake);
    server_->RequestStartGame(bet, tieBet);
  }
  if (!inRound_) DialogManager::ShowNotEnoughMoney(stake);
  SetReady();
}

void BaccaratGameController::OnResponse(BaccaratDealResponse response) {
  inRound_ = true;
  HideControls();
  PlayAnswer(AnimRound(std::move(response)), "round");
}

engine::Routine BaccaratGameController::AnimRound(BaccaratDealResponse deal) {
  // No last bet is kept at this table: the round is counted, the remembered bets stay.
  InitStartGame({});
  AnalManager::GetInstance().LogStartGame();
  ShowSpeedSelector();
  OnUserMoneyChange();
  widgets_.chips->Add(kPlayerSpot, deal.betMoney);
  if (deal.isTieBet) widgets_.chips->Add(kTieSpot, deal.betMoney);
  co_await Wait(kChipsLaid);
  drawCommandCount_ = CreditsAtStart(drawOption_);

  // Player and Banker in turn, as drawn: two cards each, then the thirds.
  for (size_t i = 0; i < 3; ++i) {
    if (i < deal.playerCards.size()) co_await AnimDealCard(deal.playerCards, i, true);
    if (i < deal.bankerCards.size()) co_await AnimDealCard(deal.bankerCards, i, false);
  }
  co_await Wait(kBeforeSettle);
  co_await AnimEndGame(std::move(deal));
}

// The hand's card of that index, then the hand's total so far.
engine::Routine BaccaratGameController::AnimDealCard(std::vector<int> hand, size_t index, bool isPlayerCard) {
  while (drawCommandCount_ < 1) {
    if (!widgets_.draw->GetNode().ActiveSelf()) {
      widgets_.draw->GetNode().SetActive(true);
      SetReady();
    }
    co_await Wait(kCreditPoll);
  }
  SetShown(widgets_.draw, false);
  // The deal runs on by itself; the total shows a fixed pause after the card has flown.
  widgets_.cards->StartDeal(isPlayerCard ? playerRow_ : bankerRow_, hand[index]);
  co_await Wait(widgets_.cards->timeCardMove);
  co_await Wait(kAfterCardMove);
  (isPlayerCard ? widgets_.playerTotal : widgets_.bankerTotal)
      ->ShowBaccaratHankRank(baccarat::HandTotal(std::span(hand).first(index + 1)));
  co_await Wait(kTotalShown);
  --drawCommandCount_;
}

// The win stacks, each followed by half a chip's flight: a Player win's one stack beside the wager;
// a tie win's nine stacks of one bet, one beside the wager and one on each tie win place, with a
// last pause after them.
engine::Routine BaccaratGameController::AnimAddChipWin(const BaccaratDealResponse& deal) {
  PrewarmedChipView& chips = *widgets_.chips;
  const double afterStack = BaseChipController::kTimeChipMove * 0.5;
  const Money beside = deal.isTie ? deal.winMoney / (kTieWinPlaces + 1) : deal.winMoney;
  co_await chips.Spot(kPlayerSpot).Pay(beside);
  co_await Wait(afterStack);
  if (!deal.isTie) co_return;
  co_await PayOverPlaces(chips.Spot(kTieSpot), beside, widgets_.tieWinPlaces, kTieWinPlaces, afterStack * Speed());
  co_await Wait(kAfterTieStacks);
}

engine::Routine BaccaratGameController::AnimEndGame(BaccaratDealResponse deal) {
  PrewarmedChipView& chips = *widgets_.chips;
  const Money win = deal.winMoney;
  if (win > 0) {
    SoundManager::PlayWinSoundEffect();
    // A won tie keeps the tie bet on the felt; otherwise it leaves first.
    if (deal.isTieWin) {
      StatController::Baccarat().ReportBiggestWin(win);
    } else if (deal.isTieBet) {
      chips.MoveSpotTo(kTieSpot, false);
      co_await Wait(kTieStackGone);
    }
    if (deal.isTie) {
      widgets_.result->ShowBaccaratTie(GameType::BACCARAT, win, deal.isTieWin);
    } else {
      widgets_.result->ShowWin(GameType::BACCARAT, win, kWinBannerDelay);
    }
    co_await Wait(kResultShown);
    if (!deal.isTie || deal.isTieWin) co_await AnimAddChipWin(deal);
    co_await Wait(kWinStacksShown);
    chips.MoveSpotTo(kPlayerSpot, true);
    if (deal.isTieWin) chips.MoveSpotTo(kTieSpot, true);
    co_await Wait(kChipsGone);
  } else {
    ShowRoundOutcome(widgets_.result, Game(), CardHandCompareResult::Lose, Money(), 0);
    co_await Wait(kResultShown);
    chips.MoveAllChipToDealer();
    co_await Wait(kChipsGone);
  }
  ReleaseAll();
  OnUserMoneyChange();
  co_await widgets_.cards->AnimMoveAllCardToPot();
  widgets_.result->HideAllImmediately();
  widgets_.playerTotal->Dismiss();
  widgets_.bankerTotal->Dismiss();
  co_await Wait(kCleared);
  inRound_ = false;
  OnUserMoneyChange();  // a refill taken meanwhile shows before the next deal
  EndRound({.won = win > 0});
  ArmWager();
}

}  // namespace baize
