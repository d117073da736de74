#include "games/baccarat_war/baccarat/baccarat_game_controller.h"

#include <algorithm>
#include <utility>

#include "engine/world.h"
#include "games/baccarat_war/centred_row_card_view.h"
#include "online/ads_manager.h"
#include "online/anal_manager.h"
#include "shell/dialog_manager.h"
#include "shell/my_player_data_saver.h"
#include "shell/player_pref_key.h"
#include "shell/sound_manager.h"
#include "shell/user_controller.h"
#include "stats/stat_controller.h"
#include "tablekit/game_result_panel.h"
#include "tablekit/hand_rank_item.h"
#include "tablekit/house_chip_view.h"
#include "tablekit/speed_panel_controller.h"
#include "tablekit/wager_slider.h"

namespace baize {

namespace {

constexpr int kDrawOptions = 3;

void SetShown(engine::Node* node, bool shown) {
  if (node != nullptr) node->SetActive(shown);
}
void SetShown(engine::Button* button, bool shown) {
  if (button != nullptr) button->GetNode().SetActive(shown);
}

}  // namespace

BaccaratGameController::BaccaratGameController()
    : RoundTableScene(GameType::BACCARAT, {.adStep = true, .ratePrompt = true}) {}

BaccaratGameController::~BaccaratGameController() = default;

std::string BaccaratGameController::DrawOptionText(int drawOption) {
  switch (drawOption) {
    case 0: return "Pause after each card";
    case 2: return "Deal all cards";
    default: return "Pause after each hand";
  }
}

void BaccaratGameController::Awake() {
  server_ = std::make_unique<BaccaratServer>(GetWorld(), *this);
  BuildWidgets();
  const Widgets& w = widgets_;
  FollowSpeed(w.cards, w.chips, w.playerTotal, w.bankerTotal, w.result);
  ResetEachHand(w.chips, w.playerTotal, w.bankerTotal);
  BindButtons();
}

void BaccaratGameController::BindButtons() {
  BindTapped(widgets_.deal, [this] { OnClickDeal(); });
  BindTapped(widgets_.draw, [this] { OnClickDraw(); });
}

void BaccaratGameController::OnClickChangeDrawOption(int drawOption) {
  drawOption_ = drawOption >= 0 && drawOption < kDrawOptions ? drawOption : 0;
  MyPlayerDataSaver::SetInt(PlayerPrefKey::BaccaratDrawOption, drawOption);
  SetShown(widgets_.drawOptionList, false);
  if (widgets_.drawOptionText != nullptr) widgets_.drawOptionText->SetText(DrawOptionText(drawOption_));
}

void BaccaratGameController::OnClickDrawOptionLabel() {
  if (widgets_.drawOptionList == nullptr) return;
  widgets_.drawOptionList->SetActive(!widgets_.drawOptionList->ActiveSelf());
}

void BaccaratGameController::HideControls() {
  SetShown(widgets_.deal, false);
  SetShown(widgets_.draw, false);
  SetShown(widgets_.wagerBlock, false);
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
  SetShown(widgets_.wagerBlock, true);
  SetShown(widgets_.tieBlock, true);
  SetShown(widgets_.drawOptionLabel, true);
  SetShown(widgets_.deal, true);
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
  if (widgets_.result != nullptr) widgets_.result->HideAllImmediately();
  widgets_.playerTotal->Dissmiss();
  widgets_.bankerTotal->Dissmiss();
  HideControls();
  co_await engine::Seconds(kFirstStartPause);
  if (SpeedPanelController* speed = SpeedController()) speed->Dissmiss();
  ArmWager();
  OnUserMoneyChange();
  if (AdsManager* ads = AdsManager::GetInstancce()) ads->LoadInterstitialAds(AdsManager::AdProvider::AUTO);
  AnalManager::GetInstance().LogRoundStart();
}

// The server deals and settles in the request; a stake the bankroll no longer covers is refused
// there too, and the offer of chips opens for it with the controls left as they are.
void BaccaratGameController::OnClickDeal() {
  const Money bet = widgets_.wager->Amount();
  const bool tieBet = widgets_.tieBet != nullptr && widgets_.tieBet->IsOn();
  const Money stake = BaccaratServer::StakeOf(bet, tieBet);
  answered_ = false;
  if (stake <= GetAvailableMoney()) {
    ExpectBankroll(UserController::GetInstance().BankRoll() - stake);
    server_->RequestStartGame(bet, tieBet);
  }
  if (!answered_) DialogManager::ShowNotEnoughMoney(stake);
  SetReady();
}

void BaccaratGameController::OnResponse(BaccaratDealResponse response) {
  answered_ = true;
  inRound_ = true;
  HoldBackCredited();
  HideControls();
  StartRoutine(AnimRound(std::move(response)), "round");
}

engine::Routine BaccaratGameController::AnimRound(BaccaratDealResponse deal) {
  // No last bet is kept at this table: the round is counted, the remembered bets stay.
  InitStartGame({});
  AnalManager::GetInstance().LogStartGame();
  drawCommandCount_ = 1;
  if (SpeedPanelController* speed = SpeedController()) speed->Show(-1);
  OnUserMoneyChange();
  widgets_.chips->Add(kPlayerSpot, deal.betMoney);
  if (deal.isTieBet) widgets_.chips->Add(kTieSpot, deal.betMoney);
  widgets_.cards->ClearRows();
  co_await Wait(kChipsLaid);
  drawCommandCount_ = CreditsAtStart(drawOption_);

  const auto point = [](int card) { return BaccaratServer::GetPointOfHand({card}); };
  co_await AnimDealCard(deal.playerCards[0], true, point(deal.playerCards[0]));
  co_await AnimDealCard(deal.bankerCards[0], false, point(deal.bankerCards[0]));
  co_await AnimDealCard(deal.playerCards[1], true, deal.playerTwoCardTotal);
  co_await AnimDealCard(deal.bankerCards[1], false, deal.bankerTwoCardTotal);
  if (deal.playerCards.size() > 2) co_await AnimDealCard(deal.playerCards[2], true, deal.playerTotal);
  if (deal.bankerCards.size() > 2) co_await AnimDealCard(deal.bankerCards[2], false, deal.bankerTotal);
  co_await Wait(kBeforeSettle);
  co_await AnimEndGame(std::move(deal));
}

engine::Routine BaccaratGameController::AnimDealCard(int card, bool isPlayerCard, int point) {
  while (drawCommandCount_ < 1) {
    if (widgets_.draw != nullptr && !widgets_.draw->GetNode().ActiveSelf()) {
      widgets_.draw->GetNode().SetActive(true);
      SetReady();
    }
    co_await Wait(kCreditPoll);
  }
  SetShown(widgets_.draw, false);
  co_await widgets_.cards->DealCard(isPlayerCard ? playerRow_ : bankerRow_, card);
  co_await Wait(kAfterCardMove);
  (isPlayerCard ? widgets_.playerTotal : widgets_.bankerTotal)->ShowBaccaratHankRank(point);
  co_await Wait(kTotalShown);
  --drawCommandCount_;
}

engine::Routine BaccaratGameController::AnimEndGame(BaccaratDealResponse deal) {
  HouseChipView& chips = *widgets_.chips;
  const Money win = deal.winMoney;
  if (win > 0) {
    SoundManager::PlayWinSoundEffect();
    if (deal.isTie && deal.isTieWin) {
      StatController::Baccarat().ReportBiggestWin(win);
      widgets_.result->ShowBaccaratTie(GameType::BACCARAT, win, true);
    } else {
      if (deal.isTieBet) {
        chips.MoveSpotTo(kTieSpot, false);
        co_await Wait(kTieStackGone);
      }
      if (deal.isTie) {
        widgets_.result->ShowBaccaratTie(GameType::BACCARAT, win, false);
      } else {
        widgets_.result->ShowWin(GameType::BACCARAT, win, kWinBannerDelay);
      }
    }
    co_await Wait(kResultShown);
    if (!deal.isTie) {
      co_await chips.Spot(kPlayerSpot).Pay(win);
    } else if (deal.isTieWin) {
      // Nine stacks of one bet: one beside the wager, eight over the tie's win places.
      co_await chips.Spot(kPlayerSpot).Pay(deal.betMoney);
      co_await chips.Spot(kTieSpot).Pay(win - deal.betMoney, widgets_.tieWinPlaces);
    }
    co_await Wait(kWinStacksShown);
    chips.MoveSpotTo(kPlayerSpot, true);
    if (deal.isTieWin) chips.MoveSpotTo(kTieSpot, true);
    co_await Wait(kChipsGone);
  } else {
    widgets_.result->ShowLose(GameType::BACCARAT, win);
    SoundManager::PlayLostSound();
    co_await Wait(kResultShown);
    chips.MoveAllChipToDealer();
    co_await Wait(kChipsGone);
  }
  ReleaseAll();
  OnUserMoneyChange();
  co_await widgets_.cards->AnimMoveAllCardToPot();
  widgets_.result->HideAllImmediately();
  co_await Wait(kCleared);
  inRound_ = false;
  OnUserMoneyChange();  // a refill taken meanwhile shows before the next deal
  EndRound({.won = win > 0});
  ArmWager();
}

}  // namespace baize
