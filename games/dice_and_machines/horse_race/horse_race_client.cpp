#include "games/dice_and_machines/horse_race/horse_race_client.h"

#include <string>
#include <utility>

#include "engine/tween.h"
#include "engine/world.h"
#include "games/dice_and_machines/horse_race/horse_race_bet_panel.h"
#include "games/dice_and_machines/horse_race/horse_race_views.h"
#include "online/ads_manager.h"
#include "online/anal_manager.h"
#include "shell/dialog_manager.h"
#include "shell/money_text.h"
#include "shell/user_controller.h"
#include "stats/stat_controller.h"
#include "tablekit/fade.h"
#include "tablekit/game_result_panel.h"
#include "tablekit/house_chip_view.h"
#include "tablekit/speed_panel_controller.h"

namespace baize {

namespace {

constexpr std::array kSpotNames = {"spades", "clubs", "diamonds", "hearts"};
constexpr float kIconLift = 50;
constexpr std::array kSuitGlyphs = {"\u2660", "\u2663", "\u2666", "\u2665"};

const char* SpotOf(CardSuit suit) { return kSpotNames[static_cast<size_t>(suit)]; }

StatReporter::BaseStatReporter& Reporter() { return StatController::HorseRace(); }

}  // namespace

HorseRaceClient::HorseRaceClient() : RoundTableScene(GameType::HORSE_RACE, {.adStep = true, .ratePrompt = true}) {}

HorseRaceClient::~HorseRaceClient() = default;

void HorseRaceClient::Awake() {
  server_ = std::make_unique<HorseRaceServer>(GetWorld(), *this);
  BuildWidgets();
  const Widgets& w = widgets_;
  FollowSpeed(w.cards, w.track, w.chips, w.result);
  ResetEachHand(w.cards, w.track, w.chips);
  BindButtons();
}

void HorseRaceClient::BindButtons() {
  BindTapped(widgets_.deal, [this] { OnClickDeal(); });
  BindTapped(widgets_.skip, [this] { OnClickSkipIconAnimate(); });
  BindTapped(widgets_.startBet, [this] { OnClickStartBet(); });
  BindTapped(widgets_.okBet, [this] { OnClickOkBet(); });
  BindTapped(widgets_.pause, [this] { OnClickPause(); });
  BindTapped(widgets_.resume, [this] { OnClickResume(); });
}

void HorseRaceClient::HideButtons() {
  for (engine::Button* button : {widgets_.deal, widgets_.skip, widgets_.startBet, widgets_.pause, widgets_.resume}) {
    if (button != nullptr) button->GetNode().SetActive(false);
  }
}

void HorseRaceClient::ShowOnly(engine::Button* button) {
  HideButtons();
  if (button != nullptr) button->GetNode().SetActive(true);
  SetReady();
}

void HorseRaceClient::FirstStart() {
  RoundTableScene::FirstStart();
  StartRoutine(AnimFirstStart(), "round");
}

void HorseRaceClient::OnTableEnd() {
  // A table left while paused never freezes the next scene.
  GetWorld().GetClock().SetTimeScale(1);
  if (widgets_.pauseMask) widgets_.pauseMask->Destroy();
  RoundTableScene::OnTableEnd();
}

void HorseRaceClient::OnBankrollChangedFromOutside() {
  if (widgets_.betPanel != nullptr) widgets_.betPanel->ReUpdateBetMoney();
}

engine::Routine HorseRaceClient::AnimFirstStart() {
  HideButtons();
  if (widgets_.betPanel != nullptr) widgets_.betPanel->HideNow();
  if (widgets_.result != nullptr) widgets_.result->HideAllImmediately();
  if (SpeedPanelController* speed = SpeedController()) speed->Dissmiss();
  ShowOddsTexts(false);
  OnUserMoneyChange();
  co_await Wait(kFirstStartPause);
  if (AdsManager* ads = AdsManager::GetInstancce()) ads->LoadInterstitialAds(AdsManager::AdProvider::AUTO);
  AnalManager::GetInstance().LogRoundStart();
  co_await engine::Seconds(kFirstStartDeal);
  ShowOnly(widgets_.deal);
}

// The lanes' texts: before the icons land, every lane at none and 1:1; at the end, the deal's.
void HorseRaceClient::ShowOddsTexts(bool final) {
  for (size_t s = 0; s < 4; ++s) {
    const int count = final ? startCounts_[s] : iconCounts_[s];
    if (widgets_.counts[s] != nullptr) widgets_.counts[s]->SetText("Start cards: " + std::to_string(count));
    if (widgets_.odds[s] != nullptr) {
      widgets_.odds[s]->SetText(std::to_string(HorseRaceServer::GetPayoutOfCount(count)) + ":1");
    }
  }
}

void HorseRaceClient::OnClickDeal() {
  HideButtons();
  inRound_ = true;
  server_->RequestStartGame();
}

void HorseRaceClient::OnResponse(HorseRaceStartResponse response) {
  StartRoutine(AnimStartGame(std::move(response)), "round");
}

engine::Routine HorseRaceClient::AnimStartGame(HorseRaceStartResponse response) {
  isBetting_ = true;
  isWaitingBet_ = true;
  listBetInfo_.clear();
  odds_ = response.payoutRate;
  race_ = response.listCardRace;
  startCounts_ = {};
  for (const int card : response.listCardBet) ++startCounts_[static_cast<size_t>(card % 4)];
  iconCounts_ = {};
  ShowOddsTexts(false);
  AnalManager::GetInstance().LogStartGame();
  co_await widgets_.cards->AnimDealStart(response.listCardBet);
  StartRoutine(AnimIcons(response.listCardBet), "icons");
  co_await Wait(kAfterStartCards);
  ShowOnly(widgets_.skip);
  widgets_.betPanel->UpdatePanel(odds_);
  while (isWaitingBet_) co_await Wait(kPoll);
  widgets_.betPanel->Show();
  while (isBetting_) co_await Wait(kPoll);

  widgets_.betPanel->Dismiss();
  HideButtons();
  server_->RequestBet(listBetInfo_);
  co_await Wait(kAfterBet);
  for (const HorseRaceBet& bet : listBetInfo_) {
    widgets_.chips->Add(SpotOf(bet.suit), bet.bet);
    if (engine::Node* stake = widgets_.stakes[static_cast<size_t>(bet.suit)]) {
      stake->SetText("Bet " + Utility::ConvertMoneyNormal(bet.bet));
    }
    co_await Wait(kBetChips);
  }
  OnUserMoneyChange();
  co_await Wait(kBetShown);
  co_await widgets_.cards->AnimStartToTrap();
  co_await Wait(kBeforeRace);
  ShowOnly(widgets_.pause);
  if (SpeedPanelController* speed = SpeedController()) speed->Show(-1);
  co_await AnimRace(race_);
  server_->RequestResult(listBetInfo_);
}

// Each start card's suit rises from it and flies to its lane, which then counts it.
engine::Routine HorseRaceClient::AnimIcons(std::vector<int> startCards) {
  co_await engine::NextFrame();
  for (size_t i = 0; i < startCards.size() && i < icons_.size() && i < widgets_.startPlaces.size(); ++i) {
    const size_t suit = static_cast<size_t>(startCards[i] % 4);
    engine::Node& icon = *icons_[i];
    const engine::Vec3 from = widgets_.startPlaces[i]->LocalPosition();
    icon.SetLocalPosition(from);
    icon.SetGroupAlpha(1);
    icon.SetActive(true);
    icon.Require("glyph").SetText(kSuitGlyphs[suit]);
    engine::tween::MoveTo(icon, {from.x, from.y + kIconLift, 0}, static_cast<float>(kIconFlight * Speed()));
    widgets_.cards->Blackout(i);
    co_await Wait(kIconRise);
    engine::tween::MoveTo(icon, widgets_.tokenPlaces[suit], static_cast<float>(kIconFlight * Speed()));
    co_await Wait(kIconFlight);
    Fade::To(icon, 0, static_cast<float>(kIconFade * Speed()));
    co_await Wait(kIconFade);
    icon.SetActive(false);
    ++iconCounts_[suit];
    ShowOddsTexts(false);
  }
}

void HorseRaceClient::StopIcons() {
  StopRoutine("icons");
  for (engine::Node* icon : icons_) icon->SetActive(false);
  widgets_.cards->BlackoutAll();
  iconCounts_ = startCounts_;
  ShowOddsTexts(true);
}

void HorseRaceClient::OnClickSkipIconAnimate() {
  StopIcons();
  ShowOnly(widgets_.startBet);
}

void HorseRaceClient::OnClickStartBet() {
  HideButtons();
  isWaitingBet_ = false;
  SetReady();
}

void HorseRaceClient::OnClickOkBet() {
  HorseRaceBets bets = widgets_.betPanel->GetListBet();
  if (bets.empty()) {
    DialogManager::Show(kNoBet, kNoBetShown);
    SetReady();
    return;
  }
  Money total;
  for (const HorseRaceBet& bet : bets) total += bet.bet;
  if (total < 1 || total > UserController::GetInstance().BankRoll()) {
    // Betting goes on: the offer of chips, and the player's amounts as they stand.
    DialogManager::ShowNotEnoughMoney(total);
    SetReady();
    return;
  }
  listBetInfo_ = std::move(bets);
  isBetting_ = false;
  SetReady();
}

void HorseRaceClient::OnResponse(HorseRaceBetResponse response) {
  heldBack_ = response.credited;
  HoldBack(heldBack_);
}

engine::Routine HorseRaceClient::AnimRace(std::vector<int> race) {
  for (const int card : race) {
    co_await widgets_.cards->AnimRaceCard(card);
    co_await widgets_.track->AnimStride(static_cast<CardSuit>(card % 4));
  }
}

void HorseRaceClient::OnClickPause() {
  GetWorld().GetClock().SetTimeScale(0);
  HideButtons();
  if (widgets_.pauseMask) {
    widgets_.pauseMask->SetAsLastSibling();
    widgets_.pauseMask->SetActive(true);
  }
  if (widgets_.resume != nullptr) widgets_.resume->GetNode().SetActive(true);
  SetReady();
}

void HorseRaceClient::OnClickResume() {
  GetWorld().GetClock().SetTimeScale(1);
  if (widgets_.pauseMask) widgets_.pauseMask->SetActive(false);
  ShowOnly(widgets_.pause);
}

void HorseRaceClient::OnResponse(HorseRaceResultResponse response) {
  StartRoutine(AnimEndGame(std::move(response)), "round");
}

engine::Routine HorseRaceClient::AnimEndGame(HorseRaceResultResponse response) {
  HideButtons();
  if (SpeedPanelController* speed = SpeedController()) speed->Dissmiss();
  widgets_.track->ShowWinner(response.winCardSuit);
  co_await Wait(kWinnerShown);
  Reporter().ReportRound();
  Money won;
  for (const HorseRaceResult& record : response.result) {
    if (record.winMoney > 0) continue;
    widgets_.chips->MoveSpotTo(SpotOf(record.suitCard), false);
    if (engine::Node* stake = widgets_.stakes[static_cast<size_t>(record.suitCard)]) stake->SetText("");
    co_await Wait(kLossSwept);
    Reporter().ReportLose();
  }
  for (const HorseRaceResult& record : response.result) {
    if (record.winMoney <= 0) continue;
    won += record.winMoney;
    co_await widgets_.chips->AnimAddChipWin({{SpotOf(record.suitCard), record.winMoney}});
    co_await Wait(kWinPaid);
    widgets_.result->ShowWin(GameType::HORSE_RACE, record.winMoney, kWinBannerDelay);
    Reporter().ReportBiggestWin(record.winMoney);
  }
  co_await Wait(kResultShown);
  widgets_.result->HideAll();
  widgets_.track->AnimHome();
  widgets_.cards->Sweep();
  for (const char* spot : kSpotNames) widgets_.chips->MoveSpotTo(spot, true);
  for (engine::Node* stake : widgets_.stakes) {
    if (stake != nullptr) stake->SetText("");
  }
  co_await Wait(kClearing);
  Release(heldBack_);
  heldBack_ = 0;
  OnUserMoneyChange();
  co_await Wait(kRoundEnd);
  inRound_ = false;
  iconCounts_ = {};
  ShowOddsTexts(false);
  EndRound({.won = won > 0});
  ShowOnly(widgets_.deal);
}

}  // namespace baize
