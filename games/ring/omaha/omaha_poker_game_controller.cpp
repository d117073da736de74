/*
 * Starts Omaha hands from the panel's settings and paces what the table shows between rounds and
 * at the payout. Each paid record passes through AnimPaidRecord, which clears the last winner,
 * raises the new one and hands over to the low or the high routine. Those routines take the cards
 * from the server or the shown hands, light them, then name them after a pause.
 */
#include "games/ring/omaha/omaha_poker_game_controller.h"

#include <utility>

#include "cards/card_hand_ranker.h"
#include "games/ring/ring_felt_print.h"
#include "shell/game_identity.h"
#include "shell/user_controller.h"
#include "stats/stat_controller.h"

namespace baize {

namespace {

constexpr double kBoardCardShare = 0.5;

}  // namespace

// The two switches are the hand's rules: pot limit or none, and the pot split high and low.
FeltPrintText OmahaPokerGameController::FeltPrint() const {
  const OmahaSettings settings = GameView().ChosenSettings();
  std::vector<std::string> more;
  if (settings.highLow) more.emplace_back("High-low split, eight or better");
  return RingFeltPrint(Utility::GetGameNameFromGameType(Game()), settings.potLimit, RingBlindsText(settings.stake),
                       std::move(more));
}

RingServer::StartResult OmahaPokerGameController::StartHand() {
  const OmahaSettings settings = GameView().ChosenSettings();
  // The seats are laid out anew only while no game is playing, so a hand in progress keeps its
  // layout.
  if (!Server().IsGamePlaying()) UseLayout(settings.playerCount);
  return Server().RequestStartGame(settings.playerCount, settings.stake, static_cast<float>(settings.turnDuration),
                                   settings.potLimit, settings.highLow, settings.maxRaise);
}

double OmahaPokerGameController::BoardCardGap() const { return Times().timeCardMove * kBoardCardShare; }

void OmahaPokerGameController::ShowUsersHand(const RingRoundCards& next) {
  RingGameScene::ShowUsersHand(next);
  const CardHand& high = next.myHand;
  if (high.HandRank() >= 0) {
    const std::vector<int> ids = high.GetListCardID();
    UserController::GetInstance().LogHighestHand(ids, high.HandRank(), Game());
    GameView().MarkUsersHigh(CardHandRanker::GetHighestCards(ids, high));
  }
  // Both -1, the value of no low, and 0 are passed over.
  if (next.myLowHand.HandRankLow() > 0) GameView().ShowUsersLow(next.myLowHand);
}

engine::Routine OmahaPokerGameController::AnimWinner(RingEndGameResponse /*end*/) { co_return; }

engine::Routine OmahaPokerGameController::AnimPaidRecord(RingPot record, bool allFold) {
  const int seat = record.winPlayerID;
  // Nothing is presented when everyone else folded, or when the winner's number is not a seat at
  // this table.
  if (allFold || seat < 0 || seat >= static_cast<int>(TablePlayers().size())) co_return;
  GameView().ResetWinners();
  co_await Wait(0);  // one frame: the last winner is back under the dark before the next rises
  GameView().ShowWinner(seat);
  GameView().ResetCardLooks();
  co_await Wait(kBeforeCards);
  // At speed 1 a low record lasts 0.5 + 1.55 + 1.25 + 0.35 = 3.65 seconds and a high one 0.5 +
  // 1.55 + 0.55 + 0.35 = 2.95.
  if (record.HaveLowHandWinPlayer()) {
    co_await AnimLowRecord(seat);
  } else {
    co_await AnimHighRecord(seat);
  }
}

engine::Routine OmahaPokerGameController::AnimLowRecord(int seat) {
  const CardHand low = Server().ShowdownLowHand(seat);
  if (seat == kRingUser) {
    StatController::OmahaPoker().ReportLowHand();
    UserController::GetInstance().LogLowestHand(low.GetListCardID(), low.HandRankLow(), Game());
  }
  GameView().HighlightHand(seat, low, low.GetListCardID());
  co_await Wait(kCardsLit);
  GameView().ShowLowHand(seat, OmahaPokerHandRanker::LowHandText(low));
  co_await Wait(kLowNamed);
  co_await Wait(kAfterNamed);
}

engine::Routine OmahaPokerGameController::AnimHighRecord(int seat) {
  const RingShowdownHand* shown = ShownHandOf(seat);
  // A winner with no shown hand gets no lit cards and no name, but the pauses below still run.
  if (shown != nullptr) {
    if (seat == kRingUser) {
      UserController::GetInstance().LogHighestHand(shown->hand.GetListCardID(), shown->hand.HandRank(), Game());
    }
    GameView().HighlightHand(seat, shown->hand, shown->highlight);
  }
  // The rank is copied before the first wait, so the pointer is not read once the routine has been
  // suspended.
  const int value = shown != nullptr ? shown->hand.HandRank() : -1;
  co_await Wait(kCardsLit);
  if (value >= 0) GameView().ShowHandRank(seat, value);
  co_await Wait(kHighNamed);
  co_await Wait(kAfterNamed);
}

}  // namespace baize
