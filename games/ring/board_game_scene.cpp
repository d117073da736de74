/*
 * Plays out a board game's hand on the table: it turns the server's answers into timed routines
 * and tells the server when to go on. A start response resets the hand and runs the deal, which
 * ends by asking the server for the first turn. A showdown response leaves its hands in shown_,
 * where the winner's routine later finds the cards to light. Two sets of timings are kept, one at
 * factor 1 for the routines and one already scaled for the widgets, and both are renewed whenever
 * the speed changes.
 */
#include "games/ring/board_game_scene.h"

#include <algorithm>
#include <utility>

#include "games/ring/ring_felt_print.h"
#include "games/ring/ring_speed.h"
#include "shell/money_run_animation.h"
#include "stats/base_stat_reporter.h"

namespace baize {

namespace {

// Tables of six players already take the seven-seat layout; five and fewer take the other.
constexpr int kSevenSeatsFrom = 6;
// Pauses of the deal and the board, in seconds at speed 1.
constexpr double kBeforeDeal = 0.5;
constexpr double kBlindShownShare = 2;  // of the bubble's fade
constexpr double kAfterBigBlind = 0.45;
constexpr double kBoardCardShare = 0.5;  // of a card's flight
constexpr double kRunOutCardShown = 0.1;
constexpr double kBeforeWinningCards = 0.5;
constexpr double kWinningCardsShown = 2.05;

}  // namespace

void BoardGameScene::SetServer(BoardServer* server) {
  // Board() dereferences this pointer without a check, so the server has to be set before a hand
  // starts.
  board_ = server;
  RingGameScene::SetServer(server);
  SetRestartAfterFold(true);
  SetRatePromptAtEnd(true);
}

// ---- Speed ----

void BoardGameScene::SetSpeedControl(SpeedPanelController* control) {
  speedControl_ = control;
  SetSpeedPanel(control);
  // The callback holds a bare pointer to this scene, so the control must not report a change once
  // the scene is gone.
  if (control != nullptr) control->onChanged = [this](int) { OnSpeedPanelValueChanged(); };
}

float BoardGameScene::GetGameSpeed() const {
  return speedPanel_ == nullptr ? 1 : RingSpeedFactor(speedPanel_->GetCurrentSpeed());
}

void BoardGameScene::OnSpeedPanelValueChanged() {
  // Must come before the reads of Speed() below, which pass the factor to the widgets and the
  // server.
  UpdateSpeed();
  baseTimes_ = BoardTimes(1);
  times_ = BoardTimes(Speed());
  // The money counters apply the table's factor themselves.
  MoneyRunAnimation::SetRunDuration(baseTimes_.timeMoneyRun);
  boardView_.ApplyTimes(times_, Speed());
  // The speed may be set while there is no server yet.
  if (board_ != nullptr) board_->SetSpeed(Speed());
}

void BoardGameScene::OnTableStart() {
  // The control is initialised before its level is read, and the timings are in place before the
  // base scene starts the table.
  if (speedControl_ != nullptr) speedControl_->Init();
  OnSpeedPanelValueChanged();
  RingGameScene::OnTableStart();
}

void BoardGameScene::UseLayout(int playerCount) {
  boardView_.UseLayout(playerCount >= kSevenSeatsFrom);
  boardView_.ApplyTimes(times_, Speed());
}

std::string BoardGameScene::ForcedBetsText(const Money& stake) const { return RingBlindsText(stake); }

// ---- The deal ----

void BoardGameScene::OnResponse(RingStartResponse start) {
  BeginHand(start.players, start.potMoney);
  // Without this, ShownHandOf could return a hand from the previous showdown.
  shown_.clear();
  StartRoutine(AnimStartGame(std::move(start)));
}

// The response is taken by value because the routine outlives the call that starts it and reads
// the players again after its waits.
engine::Routine BoardGameScene::AnimStartGame(RingStartResponse start) {
  const RingTimings& k = Times();
  for (const RingPlayer& player : start.players) {
    // Before the blinds: the blinds' chips leave the plates as their bubbles show.
    const bool blind = player.id == start.smallBlindSeat || player.id == start.bigBlindSeat;
    // The server has already taken the blinds. A seat that had 1000 and posted 20 has moneyLeft
    // 980, so it shows 1000 here and drops to 980 with its bubble.
    ShowChips(player.id, blind ? player.moneyLeft + Board().RoundBet(player.id) : player.moneyLeft);
  }
  co_await Wait(kBeforeDeal);
  boardView_.ShowDealer(start.dealerSeat);
  co_await AnimHoleCards(start.players, Board().Rules().cardsPerSeat);
  co_await Wait(k.timeCardMove);
  for (const int seat : {start.smallBlindSeat, start.bigBlindSeat}) {
    const RingAction blind = seat == start.smallBlindSeat ? RingAction::SMALL_BLIND : RingAction::BIG_BLIND;
    boardView_.ShowAction(seat, blind, Board().RoundBet(seat));
    // Indexes the players by seat, so their order in the response must match their seat numbers.
    ShowChips(seat, start.players[static_cast<size_t>(seat)].moneyLeft);
    co_await Wait(seat == start.smallBlindSeat ? kBlindShownShare * k.timeFadeInShowActionItem : kAfterBigBlind);
  }
  if (ShowsBlindsInPot()) View().ShowPot(Board().GetCurrentPotMoney(), true);
  // The server waits for this call after a start response, so it comes last, once the deal has
  // been seen.
  Board().HandleNextTurn();
}

// ---- The board ----

double BoardGameScene::BoardCardGap() const { return Times().timeCardMove * Speed() * kBoardCardShare; }

double BoardGameScene::DealRoundCard(const RingRoundCards::Dealt& card) {
  boardView_.DealBoardCard(card.card);
  return BoardCardGap();
}

double BoardGameScene::RunOutShown() const { return kRunOutCardShown; }

// ---- Showdown and the winner ----

void BoardGameScene::OnResponse(RingShowdownResponse showdown) {
  // Copied before the response is moved into the base call, which would leave nothing to copy.
  shown_ = showdown.hands;
  RingGameScene::OnResponse(std::move(showdown));
}

void BoardGameScene::RevealAtShowdown(const RingShowdownHand& hand) {
  RingGameScene::RevealAtShowdown(hand);
  if (hand.seat != kRingUser) return;
  if (CardHandRank::Category(hand.hand.HandRank()) == CardHandRank::ROYAL_FLUSH_RANK) {
    // A reporter that is not a poker one fails the cast, and nothing is counted.
    if (auto* poker = dynamic_cast<StatReporter::BaseStatReporterPoker*>(&Reporter())) poker->ReportRoyalFlush();
  }
}

// The pointer leads into shown_, so it holds only until the next start or showdown response
// replaces the list.
const RingShowdownHand* BoardGameScene::ShownHandOf(int seat) const {
  const auto found = std::find_if(shown_.begin(), shown_.end(), [seat](const auto& hand) { return hand.seat == seat; });
  return found != shown_.end() ? &*found : nullptr;
}

engine::Routine BoardGameScene::AnimWinner(RingEndGameResponse end) {
  // When all others folded there is no hand to show, and front() below needs at least one pot.
  if (end.allFold || end.potWins.empty()) co_return;
  const int winner = end.potWins.front().winPlayerID;
  boardView_.ShowWinner(winner);
  co_await Wait(kBeforeWinningCards);
  if (const RingShowdownHand* hand = ShownHandOf(winner)) boardView_.HighlightHand(winner, hand->hand, hand->highlight);
  co_await Wait(kWinningCardsShown);
}

}  // namespace baize
