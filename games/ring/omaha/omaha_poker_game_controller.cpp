#include "games/ring/omaha/omaha_poker_game_controller.h"

#include <utility>

#include "engine/world.h"
#include "games/ring/ring_action_item.h"
#include "shell/hand_texts.h"
#include "shell/user_controller.h"
#include "stats/stat_controller.h"

namespace baize {

namespace {

constexpr double kLowCardsShown = 1.5;

}  // namespace

OmahaPokerGameController::OmahaPokerGameController(OmahaTableView& view, RingTimer* timer)
    : BoardGameScene(GameType::OMAHA_POKER, view), view_(view), timer_(timer) {}

OmahaPokerGameController::OmahaPokerGameController(std::unique_ptr<OmahaTableView> view)
    : BoardGameScene(GameType::OMAHA_POKER, *view), ownView_(std::move(view)), view_(*ownView_) {}

void OmahaPokerGameController::Awake() {
  server_ = std::make_unique<OmahaPokerServer>(GetWorld(), timer_);
  server_->SetListener(this, this);
  SetBoard(server_.get());
}

RingServer::StartResult OmahaPokerGameController::StartHand() {
  GetWorld().GetLog().Debug("Play " + std::to_string(++playPresses_));
  const OmahaSettings settings = view_.ChosenSettings();
  if (!server_->IsGamePlaying()) UseLayout(settings.playerCount);
  return server_->RequestStartGame(settings.playerCount, settings.stake, static_cast<float>(settings.turnDuration),
                                   settings.potLimit, settings.highLow, settings.maxRaise);
}

void OmahaPokerGameController::OnClickAction(Stud5Action action) {
  if (IsUserTurn() && (action == Stud5Action::BET || action == Stud5Action::RAISE)) {
    GetWorld().GetLog().Debug("Raise panel: last raise " + server_->GetLastRaise().ToString() + ", current raise " +
                              server_->GetCurrentRaise().ToString());
  }
  BoardGameScene::OnClickAction(action);
}

void OmahaPokerGameController::OnResponse(RingTurnResponse turn) {
  std::string line = "Handle next Turn " + std::to_string(turn.seat);
  for (const Stud5Action action : turn.actions) line += " " + Stud5AcitonItem::ActionText(action);
  GetWorld().GetLog().Debug(line);
  BoardGameScene::OnResponse(std::move(turn));
}

void OmahaPokerGameController::OnResponse(BoardNextRoundResponse next) {
  GetWorld().GetLog().Debug("Next round");
  BoardGameScene::OnResponse(std::move(next));
}

void OmahaPokerGameController::OnResponse(RingEndGameResponse end) {
  GetWorld().GetLog().Debug(EndSummary(end));
  BoardGameScene::OnResponse(std::move(end));
}

std::string OmahaPokerGameController::EndSummary(const RingEndGameResponse& end) {
  const std::vector<OmahaPokerPotResult> results = OmahaPokerServer::Results(end);
  std::string text = "Number of pot end game: " + std::to_string(results.size()) + "\n";
  for (const OmahaPokerPotResult& result : results) {
    text += "WinPlayerID: " + std::to_string(result.winPlayerID) + "\tHighHandWin: " + result.highHandMoney.ToString() +
            "\tLowHandWin: " + result.lowHandMoney.ToString() + "\n";
  }
  return text;
}

void OmahaPokerGameController::ShowUsersHand(const BoardNextRoundResponse& next) {
  BoardGameScene::ShowUsersHand(next);
  LabelWithLow(0, next.myHand, next.myLowHand);
}

void OmahaPokerGameController::LabelShowdownHand(const RingShowdownHand& hand) {
  BoardGameScene::LabelShowdownHand(hand);
  LabelWithLow(hand.seat, hand.hand, server_->ShowdownLowHand(hand.seat));
}

void OmahaPokerGameController::LabelWithLow(int seat, const CardHand& high, const CardHand& low) const {
  if (low.HandRankLow() < 0 || high.HandRank() < 0) return;
  view_.ShowHandText(seat, Utility::GetRankStringFromInt(high.HandRank(), true) + " \u00b7 Low " +
                               OmahaPokerHandRanker::LowHandText(low));
}

// The high of the main pot is lit first, as at every board table; then the first low share's
// five cards.
engine::Routine OmahaPokerGameController::AnimWinner(RingEndGameResponse end) {
  CountUsersLow(end);
  const bool allFold = end.allFold;
  const std::vector<OmahaPokerPotResult> results = OmahaPokerServer::Results(end);
  co_await BoardGameScene::AnimWinner(std::move(end));
  if (allFold) co_return;
  for (const OmahaPokerPotResult& result : results) {
    if (result.lowHandMoney <= Money(0)) continue;
    const CardHand low = server_->ShowdownLowHand(result.winPlayerID);
    view_.ShowWinner(result.winPlayerID);
    view_.HighlightHand(result.winPlayerID, low, low.GetListCardID());
    co_await Wait(kLowCardsShown);
    co_return;
  }
}

void OmahaPokerGameController::CountUsersLow(const RingEndGameResponse& end) const {
  if (end.allFold) return;
  for (const OmahaPokerPotResult& result : OmahaPokerServer::Results(end)) {
    if (result.winPlayerID != 0 || result.lowHandMoney <= Money(0)) continue;
    const CardHand low = server_->ShowdownLowHand(0);
    StatController::OmahaPoker().ReportLowHand();
    UserController::GetInstance().LogLowestHand(low.GetListCardID(), low.HandRankLow(), GameType::OMAHA_POKER);
    return;
  }
}

}  // namespace baize
