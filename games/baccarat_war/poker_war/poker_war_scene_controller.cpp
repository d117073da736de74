#include "games/baccarat_war/poker_war/poker_war_scene_controller.h"

#include <string>
#include <utility>

#include "games/baccarat_war/poker_war/poker_war_views.h"
#include "shell/sound_manager.h"
#include "stats/stat_controller.h"
#include "tablekit/game_result_panel.h"
#include "tablekit/hand_rank_item.h"
#include "tablekit/misc_controller.h"
#include "tablekit/trail_controller.h"

namespace baize {

namespace {

using Chips = PokerWarChipController;
using T = PokerWarPerfectMatchType;

constexpr GameType kGame = GameType::POKER_WAR;

HouseBettingRules TableRules() {
  HouseBettingRules rules;
  rules.sideBets = {HouseSideBet{.stake = HouseSideBet::Stake::Chips, .skipped = HouseSideBet::WhenSkipped::KeepsLast}};
  rules.hasRebet = false;
  rules.hasFee = false;
  rules.stepDelay = 0.25;
  rules.clearDelay = 1;
  rules.lastBetDelay = 0.5;
  // The ask and the buttons after a last bet come on the clock; the marker leads to the ask.
  rules.stepDelayUnscaled = true;
  rules.lastBetDelayUnscaled = true;
  rules.trailLeadsStep = true;
  return rules;
}

// The perfect match's show, seconds at speed 1: a pause before its text, which stands before the
// row lights; a win's amount flies up and stands before the chips go home, and they land before
// the balance counts them; a loss's sign goes a moment before the stake leaves.
constexpr double kBeforeMatchText = 1;
constexpr double kMatchTextToRow = 1.77;
constexpr double kAmountFlown = 1;
constexpr double kMatchChipsHome = 1;
constexpr double kNoMatchGone = 0.2;

const char* MatchText(T type) {
  switch (type) {
    case T::PerfectBothCard: return "Perfect match both cards";
    case T::BothCard: return "Match both cards";
    case T::PerfectOneCard: return "Perfect match one cards";
    case T::OneCard: return "Match one card";
    case T::NoMatch: break;
  }
  return PokerWarGameController::kNoMatches;
}

}  // namespace

PokerWarGameController::PokerWarGameController()
    : ClosedHandTableScene(kGame, TableRules(), {.adStep = true, .ratePrompt = true}) {}

PokerWarGameController::~PokerWarGameController() = default;

void PokerWarGameController::Awake() {
  server_ = std::make_unique<PokerWarServer>(GetWorld(), *this);
  BuildWidgets();
  KeepWidgets(widgets_);
}

void PokerWarGameController::OnTableStart() {
  HouseTableScene::OnTableStart();
  BindTapped(widgets_.trade, [this] { OnClickTrade(); });
  BindTapped(widgets_.stand, [this] { OnClickStand(); });
  BindTapped(widgets_.raise, [this] { OnClickRaise(); });
}

bool PokerWarGameController::DecisionShown(const engine::Button& button) const {
  return &button != widgets_.trade || server_->GetCurrentRound() == PokerWarRound::Dealt;
}

// The marker stands at the raise from the deal until the hand is over.
void PokerWarGameController::TrailToRaise() {
  if (Trail() != nullptr && widgets_.raiseTrans != nullptr) Trail()->MoveToPos(*widgets_.raiseTrans);
}

void PokerWarGameController::ShowInGameButtons() {
  TrailToRaise();
  ShowDecisions();
  SetReady();
}

// The deal.

void PokerWarGameController::RequestDeal(std::span<const Money> stakes) {
  const Money ante = StakeAt(stakes, 0);
  const Money perfectMatch = StakeAt(stakes, kPerfectMatchSpot);
  ExpectBankroll(Bankroll() - ante - perfectMatch);
  TrailToRaise();
  server_->RequestStartGame(ante, perfectMatch);
}

void PokerWarGameController::OnResponse(PokerWarDealResponse response) {
  HoldBackCredited();
  ShowHandMoney();
  HideButtons();
  StartRoutine(AnimStartGame(response));
}

engine::Routine PokerWarGameController::AnimStartGame(PokerWarDealResponse deal) {
  if (widgets_.cards != nullptr)
    co_await widgets_.cards->AnimStartGame(deal.userCard, deal.dealerCard, deal.dealerCard2);
  ShowInGameButtons();
}

// The decisions.

void PokerWarGameController::OnClickTrade() {
  if (server_->GetCurrentRound() != PokerWarRound::Dealt) return;
  const Money ante = server_->BetMoney();
  // Its own stake and room for a raise; short of either the offer opens and the decisions stay.
  if (!Flow().CanBet(ante * 2)) return;
  const bool laid = LayHandBet(ante, [this, &ante] {
    if (widgets_.chips != nullptr) widgets_.chips->Add(Chips::kTrade, ante);
  });
  if (!laid) return;
  server_->RequestTrade();
}

void PokerWarGameController::OnResponse(PokerWarTradeResponse response) {
  ShowHandMoney();
  StartRoutine(AnimTrade(response));
}

engine::Routine PokerWarGameController::AnimTrade(PokerWarTradeResponse trade) {
  co_await engine::Seconds(kChipsLaid);
  if (widgets_.cards != nullptr) co_await widgets_.cards->AnimTradeCard(trade.newCard);
  ShowInGameButtons();
}

void PokerWarGameController::OnClickRaise() {
  const PokerWarRound round = server_->GetCurrentRound();
  if (round != PokerWarRound::Dealt && round != PokerWarRound::Traded) return;
  const Money ante = server_->BetMoney();
  const bool laid = LayHandBet(ante, [this, &ante] {
    if (widgets_.chips != nullptr) widgets_.chips->Add(Chips::kRaise, ante);
  });
  if (!laid) return;
  laying_ = true;
  server_->RequestEndGame(PokerWarAction::Raise);
}

void PokerWarGameController::OnClickStand() {
  const PokerWarRound round = server_->GetCurrentRound();
  if (round != PokerWarRound::Dealt && round != PokerWarRound::Traded) return;
  HideButtons();
  ExpectBankroll(Bankroll());
  server_->RequestEndGame(PokerWarAction::Stand);
}

// The settlement.

void PokerWarGameController::OnResponse(PokerWarResultResponse response) {
  HoldBackCredited();
  ShowHandMoney();
  StartRoutine(AnimEndGame(std::move(response)));
}

engine::Routine PokerWarGameController::AnimEndGame(PokerWarResultResponse result) {
  HideButtons();
  if (laying_) co_await engine::Seconds(kChipsLaid);
  co_await Wait(kBeforeTurn);
  if (widgets_.cards != nullptr) co_await widgets_.cards->ShowDealerCard();
  currentTotalWin_ = result.winMoney + result.sideWin;
  if (server_->PerfectMatchMoney() > 0) {
    co_await AnimPerfectMatch(result);
  } else {
    co_await Wait(kNoSideBet);
  }
  if (widgets_.cards != nullptr) co_await widgets_.cards->ShowHighestCard();
  co_await AnimOutcome(result);
  // The main bets are shown, as booked.
  Release(result.mainBooked);
  SetPaying(false);
  Flow().SettledMainBets();
  ShowHandMoney();
  StatController::PokerWar().ReportBiggestWin(currentTotalWin_);
  Reveal();
  // The banner and the label stay up while the cards go to the pile.
  if (widgets_.cards != nullptr) {
    widgets_.cards->ResetHightLight();
    co_await widgets_.cards->AnimMoveAllCardToPot();
  }
  if (widgets_.result != nullptr) widgets_.result->HideAll();
  if (widgets_.userHand != nullptr) widgets_.userHand->Dissmiss();
  EndRound({.won = currentTotalWin_ > 0});
}

// The perfect match, already booked: its text, its row, then a win's chips and amount to the
// player or the stake to the dealer. The main bets' win is still held back for their own show.
engine::Routine PokerWarGameController::AnimPerfectMatch(const PokerWarResultResponse& result) {
  const bool won = result.sideWin > 0;
  BaseMiscController* misc = widgets_.misc;
  Chips* chips = widgets_.chips;
  co_await Wait(kBeforeMatchText);
  if (misc != nullptr) {
    if (won) {
      misc->ShowTextWin(MatchText(result.matchType));
    } else {
      misc->ShowNoWinObject(kNoMatches, true);
    }
  }
  co_await Wait(kMatchTextToRow);
  if (widgets_.payTable != nullptr) widgets_.payTable->HightLight(result.matchType);
  if (won) {
    if (chips != nullptr) co_await chips->PaySideBet(Chips::kPerfectMatch, result.sideWin);
    if (misc != nullptr) {
      misc->HideTextWin();
      misc->ShowTempWinObject(result.sideWin);
    }
    co_await Wait(kAmountFlown);
    if (chips != nullptr) chips->MoveSpotTo(Chips::kPerfectMatch, true);
    co_await Wait(kMatchChipsHome);
    Release(result.sideBooked);
  } else {
    if (misc != nullptr) misc->ShowNoWinObject(kNoMatches, false);
    co_await Wait(kNoMatchGone);
    if (chips != nullptr) chips->MoveSpotTo(Chips::kPerfectMatch, false);
  }
  Flow().Settled(kPerfectMatchSpot);
  ShowHandMoney();
  co_await Wait(kAfterSideBet);
}

engine::Routine PokerWarGameController::AnimOutcome(const PokerWarResultResponse& result) {
  const Money ante = server_->BetMoney();
  const bool raised = result.action == PokerWarAction::Raise;
  Chips* chips = widgets_.chips;
  GameResultPanel* banner = widgets_.result;
  HandRankItem* label = widgets_.userHand;
  if (result.result == CardHandCompareResult::Win) {
    if (label != nullptr) label->ShowCustom(kUserHigher, 0);
    co_await Wait(kBeforeLabel);
    SoundManager::PlayWinSoundEffect();
    if (banner != nullptr) banner->ShowWin(kGame, raised ? ante * 2 : ante, kWinBannerDelay);
    SetPaying(true);
    ShowHandMoney();
    if (chips != nullptr)
      co_await chips->AnimAddChipWin({{Chips::kAnte, ante}, {Chips::kRaise, raised ? ante : Money()}});
    co_await Wait(kResultShown);
    if (chips != nullptr) chips->MoveAllChipToUserExceptSideBetChip(true);
  } else if (result.result == CardHandCompareResult::Draw) {
    co_await Wait(kBeforeLabel);
    if (label != nullptr) label->ShowCustom(kBothEqual, 0);
    co_await Wait(kLabelToSound);
    SoundManager::PlayDrawSound();
    if (banner != nullptr) banner->ShowDraw(kGame);
    co_await Wait(kResultShown);
    if (chips != nullptr) chips->MoveAllChipToUserExceptSideBetChip(false);
  } else {
    co_await Wait(kBeforeLabel);
    if (label != nullptr) label->ShowCustom(kDealerHigher, 0);
    co_await Wait(kLabelToSound);
    SoundManager::PlayLostSound();
    if (banner != nullptr) banner->ShowLose(kGame, Money());
    co_await Wait(kResultShown);
    if (chips != nullptr) chips->MoveAllChipToDealer();
  }
  co_await Wait(kChipsGone);
}

// The hand is over: nothing of its winnings reaches the next one.
void PokerWarGameController::ResetRoundWidgets() {
  ClosedHandTableScene::ResetRoundWidgets();
  currentTotalWin_ = 0;
  laying_ = false;
}

}  // namespace baize
