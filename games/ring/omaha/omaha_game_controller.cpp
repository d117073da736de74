/*
 * Connects a board scene to an Omaha server that it creates and owns. Awake must run before
 * anything else here, since every later step goes through server_. StartHand passes the view's
 * chosen settings to the server; the scene's hand and showdown hooks then extend the base labels
 * with the low.
 */
#include "games/ring/omaha/omaha_game_controller.h"

#include <utility>

#include "engine/world.h"
#include "shell/hand_texts.h"
#include "shell/user_controller.h"
#include "stats/stat_controller.h"

namespace baize {

OmahaGameController::OmahaGameController(OmahaTableView& view, RingTimer* timer)
    : BoardGameScene(GameType::OMAHA_POKER, view), view_(view), timer_(timer) {}

// The base class reads *view before the pointer is moved from, because bases are initialised
// first; view_ then refers to the object ownView_ holds.
OmahaGameController::OmahaGameController(std::unique_ptr<OmahaTableView> view)
    : BoardGameScene(GameType::OMAHA_POKER, *view), ownView_(std::move(view)), view_(*ownView_) {}

void OmahaGameController::Awake() {
  server_ = std::make_unique<OmahaServer>(GetWorld(), timer_);
  server_->SetListener(this, this);
  SetBoard(server_.get());
}

RingServer::StartResult OmahaGameController::StartHand() {
  const OmahaSettings settings = view_.ChosenSettings();
  if (!server_->IsGamePlaying()) UseLayout(settings.playerCount);
  return server_->RequestStartGame(settings.playerCount, settings.stake, static_cast<float>(settings.turnDuration),
                                   settings.potLimit, settings.highLow, settings.maxRaise);
}

void OmahaGameController::ShowUsersHand(const BoardNextRoundResponse& next) {
  BoardGameScene::ShowUsersHand(next);
  LabelWithLow(0, next.myHand, next.myLowHand);
}

void OmahaGameController::LabelShowdownHand(const RingShowdownHand& hand) {
  BoardGameScene::LabelShowdownHand(hand);
  LabelWithLow(hand.seat, hand.hand, server_->ShowdownLowHand(hand.seat));
}

void OmahaGameController::LabelWithLow(int seat, const CardHand& high, const CardHand& low) const {
  // Without both a ranked high and a qualifying low, the base class's label is left as it stands.
  if (low.HandRankLow() < 0 || high.HandRank() < 0) return;
  view_.ShowHandText(
      seat, Utility::GetRankStringFromInt(high.HandRank(), true) + " \u00b7 Low " + OmahaHandFinder::LowHandText(low));
}

engine::Routine OmahaGameController::AnimWinner(RingEndGameResponse end) {
  // Counted first, because the next line moves end away.
  CountUsersLow(end);
  co_await BoardGameScene::AnimWinner(std::move(end));
}

void OmahaGameController::CountUsersLow(const RingEndGameResponse& end) const {
  if (end.allFold) return;
  for (const OmahaPotResult& result : OmahaServer::Results(end)) {
    if (result.winPlayerID != 0 || result.lowHandMoney <= Money(0)) continue;
    const CardHand low = server_->ShowdownLowHand(0);
    StatController::OmahaPoker().ReportLowHand();
    UserController::GetInstance().LogLowestHand(low.GetListCardID(), low.HandRankLow(), GameType::OMAHA_POKER);
    // One low is counted per hand, even when the user takes low money from several pots.
    return;
  }
}

}  // namespace baize
