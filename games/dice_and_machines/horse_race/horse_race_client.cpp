#include "games/dice_and_machines/horse_race/horse_race_client.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/tween.h"
#include "engine/world.h"
#include "games/dice_and_machines/horse_race/horse_race_bet_panel.h"
#include "games/dice_and_machines/horse_race/horse_race_views.h"
#include "games/dice_and_machines/win_stacks.h"
#include "online/anal_manager.h"
#include "shell/dialog_manager.h"
#include "shell/money_text.h"
#include "shell/on_demand_panel.h"
#include "shell/popup_animation.h"
#include "shell/user_controller.h"
#include "stats/stat_controller.h"
#include "tablekit/fade.h"
#include "tablekit/first_round.h"
#include "tablekit/game_result_panel.h"
#include "tablekit/house_chip_view.h"

namespace baize {

namespace {

constexpr float kIconLift = 50;
constexpr std::array kSuitGlyphs = {"\u2660", "\u2663", "\u2666", "\u2665"};

StatReporter::BaseStatReporter& Reporter() { return StatController::HorseRace(); }

// A message box in front of the table (opening, open or fading out), or a page or panel on its way
// in or out.
bool BoxShown() {
  if (Utility::AnyPopupMoving()) return true;  // a page or panel still growing in or fading out
  const DialogManager* dialogs = OnDemandPanel<DialogManager>::Existing();
  if (dialogs == nullptr) return false;
  if (dialogs->NotEnoughMoneyBankrollPanel().IsShown()) return true;
  return std::ranges::any_of(dialogs->Items(), [](const DialogItem* item) { return item->IsShown(); });
}

}  // namespace

HorseRaceClient::HorseRaceClient() : BoardFamilyTable(GameType::HORSE_RACE, {.adStep = true, .ratePrompt = true}) {}

void HorseRaceClient::HideButtons() {
  for (engine::Button* button : {widgets_.deal, widgets_.skip, widgets_.startBet, widgets_.pause}) {
    Fade::Stop(button->GetNode());
    button->GetNode().SetActive(false);
  }
}

// The one button the table waits on, faded in.
void HorseRaceClient::ShowOnly(engine::Button* button) {
  HideButtons();
  if (button != nullptr) Fade::In(button->GetNode(), kButtonFade, 0);
  SetReady();
}

void HorseRaceClient::FirstStart() {
  RoundTableScene::FirstStart();
  StartRoutine(AnimFirstStart(), "round");
}

void HorseRaceClient::OnTableEnd() {
  // A table left while paused never freezes the next scene.
  GetWorld().GetClock().SetTimeScale(1);
  RoundTableScene::OnTableEnd();
}

void HorseRaceClient::OnBankrollChangedFromOutside() { widgets_.betPanel->ReUpdateBetMoney(); }

engine::Routine HorseRaceClient::AnimFirstStart() {
  HideButtons();
  widgets_.betPanel->HideNow();
  widgets_.result->HideAllImmediately();
  DismissSpeedSelector();
  widgets_.track->ResetFirstStart();
  for (engine::Node* label : widgets_.labels) label->SetGroupAlpha(0);
  OnUserMoneyChange();
  co_await engine::Seconds(kFirstStartPause);
  OpenFirstRound();
  co_await engine::Seconds(kFirstStartDeal);
  ShowOnly(widgets_.deal);
}

// A lane's label: the suit's start cards and the odds they give.
void HorseRaceClient::ShowLabel(size_t suit, int count) {
  widgets_.labels[suit]->SetText("Suit appear : " + std::to_string(count) +
                                 "\nPayout: " + std::to_string(HorseRaceServer::GetPayoutOfCount(count)) + ":1");
}

void HorseRaceClient::FadeLabels(float alpha) {
  for (engine::Node* label : widgets_.labels) {
    if (alpha > 0) label->SetActive(true);
    Fade::To(*label, alpha, static_cast<float>(kLabelFade * Speed()));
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
  AnalManager::GetInstance().LogStartGame();
  co_await widgets_.cards->AnimDealStart(response.listCardBet);
  for (size_t s = 0; s < 4; ++s) ShowLabel(s, 0);
  for (engine::Node* label : widgets_.labels) label->SetGroupAlpha(0);
  FadeLabels(1);
  StartRoutine(AnimIcons(response.listCardBet), "icons");
  co_await Wait(kAfterStartCards);
  ShowOnly(widgets_.skip);
  widgets_.betPanel->UpdatePanel(odds_);
  while (isWaitingBet_) co_await Wait(kPoll);
  widgets_.betPanel->Show();
  while (isBetting_) co_await Wait(kPoll);

  widgets_.betPanel->Dismiss();
  FadeLabels(0);
  HideButtons();
  co_await Wait(kAfterBet);
  for (const HorseRaceBet& bet : listBetInfo_) {
    AddChipBet(bet.suit, bet.bet);
    widgets_.stakes[static_cast<size_t>(bet.suit)]->SetText("Bet " + Utility::ConvertMoneyNormal(bet.bet));
    co_await Wait(kBetChips);
  }
  OnUserMoneyChange();
  co_await Wait(kBetShown);
  co_await widgets_.cards->AnimStartToTrap();
  widgets_.track->AnimShowLine();
  co_await Wait(kBeforeRace);
  ShowOnly(widgets_.pause);
  ShowSpeedSelector();
  co_await AnimRace(race_);
  server_->RequestResult();
}

// Each start card's suit rises from it and flies to its lane, which then shows all its start
// cards and its odds.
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
    ShowLabel(suit, startCounts_[suit]);
  }
}

void HorseRaceClient::StopIcons() {
  StopRoutine("icons");
  for (engine::Node* icon : icons_) icon->SetActive(false);
  for (size_t s = 0; s < 4; ++s) ShowLabel(s, startCounts_[s]);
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

// The round goes on only once the server has taken the bets; it answers inside the request, and
// a refusal (the bankroll no longer covers them) leaves betting open with the offer of chips.
void HorseRaceClient::OnClickOkBet() {
  HorseRaceBets bets = widgets_.betPanel->GetListBet();
  if (bets.empty()) {
    DialogManager::Show(kNoBet, kNoBetShown);
    SetReady();
    return;
  }
  Money total;
  for (const HorseRaceBet& bet : bets) total += bet.bet;
  betAnswered_ = false;
  server_->RequestBet(bets);
  if (!betAnswered_) {
    DialogManager::ShowNotEnoughMoney(total);
    SetReady();
    return;
  }
  listBetInfo_ = std::move(bets);
  isBetting_ = false;
  SetReady();
}

void HorseRaceClient::OnResponse(HorseRaceBetResponse response) {
  betAnswered_ = true;
  heldBack_ = response.credited;
  HoldBack(heldBack_);
}

// Below 3 chips one stack on one of the first five places; else three stacks of a third each on
// three places drawn from the spot's.
void HorseRaceClient::AddChipBet(CardSuit suit, const Money& bet) {
  const size_t s = static_cast<size_t>(suit);
  const std::vector<engine::Vec3>& places = widgets_.chipPlaces[s];
  engine::Node* from = widgets_.chips->PlayerAnchor();
  if (places.empty() || from == nullptr) return;
  const auto pick = [this](size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(chipPlaces_); };
  const auto fly = [&](const engine::Vec3& to, const Money& money) {
    const ChipStack stack = widgets_.chips->AddChip(from->LocalPosition(), to, money);
    betChips_[s].insert(betChips_[s].end(), stack.begin(), stack.end());
  };
  if (bet < kBetStacks) {
    fly(places[pick(std::min<size_t>(5, places.size()))], bet);
    return;
  }
  std::vector<size_t> left(places.size());
  for (size_t i = 0; i < left.size(); ++i) left[i] = i;
  for (int i = 0; i < kBetStacks && left.size() > static_cast<size_t>(kBetStacks); ++i) {
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(pick(left.size())));
  }
  const Money third = (bet / kBetStacks).Truncate();
  for (size_t i = 0; i < static_cast<size_t>(kBetStacks) && i < left.size(); ++i) fly(places[left[i]], third);
}

engine::Routine HorseRaceClient::AnimRace(std::vector<int> race) {
  for (const int card : race) {
    co_await widgets_.cards->AnimRaceCard(card);
    co_await widgets_.track->AnimStride(static_cast<CardSuit>(card % 4));
  }
}

bool HorseRaceClient::Paused() const { return widgets_.pauseMask && widgets_.pauseMask->ActiveSelf(); }

void HorseRaceClient::OnClickPause() {
  // A box on its way in or out would stop half drawn, over the resume button.
  if (BoxShown()) {
    SetReady();
    return;
  }
  GetWorld().GetClock().SetTimeScale(0);
  HideButtons();
  if (widgets_.pauseMask) widgets_.pauseMask->SetActive(true);
  SetUpdating(true);  // to see a box that shows meanwhile
  SetReady();
}

void HorseRaceClient::OnClickResume() {
  GetWorld().GetClock().SetTimeScale(1);
  if (widgets_.pauseMask) widgets_.pauseMask->SetActive(false);
  SetUpdating(false);
  ShowOnly(widgets_.pause);
}

void HorseRaceClient::Update(float /*frameTime*/) {
  if (Paused() && BoxShown()) OnClickResume();
}

// A bar's tap while paused: the race runs on first, so what it opens never stands half-shown under
// a stopped clock.
void HorseRaceClient::ResumeIfPaused() {
  if (Paused()) OnClickResume();
}

void HorseRaceClient::OnResponse(HorseRaceResultResponse response) {
  StartRoutine(AnimEndGame(std::move(response)), "round");
}

engine::Routine HorseRaceClient::AnimEndGame(HorseRaceResultResponse response) {
  HideButtons();
  DismissSpeedSelector();
  widgets_.track->ShowWinner(response.winCardSuit);
  co_await Wait(kWinnerShown);
  Reporter().ReportRound();
  for (const int suit : response.LostSpots()) {
    const auto lane = static_cast<size_t>(suit);
    widgets_.chips->MoveListChipToDealer(betChips_[lane],
                                         static_cast<float>(BaseChipController::kTimeChipMove * Speed()), {}, true);
    widgets_.stakes[lane]->SetText("");
    co_await Wait(kLossSwept);
    Reporter().ReportLose();
  }
  for (const BoardWinOf<CardSuit>& win : response.wins) {
    // A win of odds stacks, each worth the bet, one to each of its suit's win places in turn.
    ChipStack& kept = betChips_[static_cast<size_t>(win.slot)];
    co_await LayWinStacks(*this, *widgets_.chips, win.win, win.factor,
                          widgets_.winPlaces[static_cast<size_t>(win.slot)], kWinStackStep,
                          [&kept](const ChipStack& stack) { kept.insert(kept.end(), stack.begin(), stack.end()); });
    co_await Wait(kWinPaid);
    widgets_.result->ShowWin(GameType::HORSE_RACE, win.win, kWinBannerDelay);
    Reporter().ReportBiggestWin(win.win);
  }
  co_await Wait(kResultShown);
  widgets_.result->HideAll();
  widgets_.track->AnimHome();
  widgets_.cards->Sweep();
  widgets_.chips->MoveAllChipToUser(true);
  for (ChipStack& stack : betChips_) stack.clear();
  for (engine::Node* stake : widgets_.stakes) stake->SetText("");
  co_await Wait(kClearing);
  Release(heldBack_);
  heldBack_ = 0;
  OnUserMoneyChange();
  widgets_.track->FadeLanes();
  co_await Wait(kRoundEnd);
  inRound_ = false;
  OnUserMoneyChange();  // a refill taken meanwhile shows before the next deal
  EndRound({.won = response.won > 0});
  ShowOnly(widgets_.deal);
}

}  // namespace baize
