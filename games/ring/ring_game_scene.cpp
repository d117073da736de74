/*
 * Plays a ring hand back on the view in step with the server. Responses for round cards, actions,
 * a concluded round and the showdown each start a routine that animates and ends by asking the
 * server for the next step, so the waits here pace the hand. The scene keeps its own record of
 * chips, pots and last actions as shown, which may trail the server's. isGamePlaying_ holds from
 * BeginHand to EndHand and keeps Play and the settings out of a running hand.
 */
#include "games/ring/ring_game_scene.h"

#include <algorithm>
#include <utility>

#include "engine/world.h"
#include "games/ring/ring_action_item.h"
#include "games/ring/ring_felt_print.h"
#include "games/ring/ring_setting_panel.h"
#include "online/ads_manager.h"
#include "online/anal_manager.h"
#include "shell/dialog_manager.h"
#include "shell/game_identity.h"
#include "shell/messenger_define.h"
#include "shell/sound_manager.h"
#include "shell/user_controller.h"
#include "stats/stat_controller.h"
#include "tablekit/first_round.h"

namespace baize {

namespace {

// The target stake handed to the refill request when the chips come from a watched ad.
constexpr int kFreeChipTarget = 20;
// Fixed pauses of the play-back, in seconds.
constexpr double kFirstStartReset = 0.25;
constexpr double kFirstStartAds = 0.2;
constexpr double kFirstStartMoney = 1;
constexpr double kBeforeFold = 0.39;
constexpr double kReturnedExtra = 0.5;
constexpr double kRoundEndPause = 1;
constexpr double kAfterPotFlight = 1;  // at every speed
constexpr double kAfterResult = 2;
constexpr double kBeforeCardsHidden = 0.5;
// Multiplies the fade-out time of the action label in AnimAction, so the wait runs somewhat past
// the fade itself.
constexpr float kActionWaitOutShare = 1.3F;

bool Has(const std::vector<RingAction>& actions, RingAction action) {
  return std::find(actions.begin(), actions.end(), action) != actions.end();
}

// The pots that hold chips, as the row of pots names them: pot i of the engine is entry
// NamedPots(pots)[i] of the row, -1 when it holds none.
std::vector<int> NamedPots(const std::vector<RingPot>& pots) {
  // Pots of 40, 0 and 25 give 0, -1, 1: the numbers run on over the empty one.
  std::vector<int> named;
  int next = 0;
  for (const RingPot& pot : pots) named.push_back(pot.Total() > 0 ? next++ : -1);
  return named;
}

std::vector<Money> PotTotals(const std::vector<RingPot>& pots) {
  std::vector<Money> totals;
  for (const RingPot& pot : pots) {
    // Leaves out the same empty pots as NamedPots, so that a number from there is an index into
    // this list.
    if (const Money total = pot.Total(); total > 0) totals.push_back(total);
  }
  return totals;
}

// Whether a paid record is of that pot: it lists the pot's seats first (a winner from outside
// the pot comes after them).
bool IsPaidFrom(const RingPot& paid, const RingPot& pot) {
  if (paid.players.size() < pot.players.size()) return false;
  return std::equal(pot.players.begin(), pot.players.end(), paid.players.begin(),
                    [](const RingPotPlayer& a, const RingPotPlayer& b) { return a.id == b.id; });
}

// The pots each seat was paid from, by their names' numbers. The paid records run in pot order.
std::vector<int> PotsWonBy(int winner, const std::vector<RingPot>& pots, const RingEndGameResponse& end) {
  const std::vector<int> named = NamedPots(pots);
  std::vector<int> won;
  // Moves only forward through the pots, which relies on the paid records coming in the same
  // order.
  size_t pot = 0;
  for (const RingPot& paid : end.paid) {
    while (pot + 1 < pots.size() && !IsPaidFrom(paid, pots[pot])) ++pot;
    if (pot >= pots.size() || paid.winPlayerID != winner || named[pot] < 0) continue;
    // A seat paid twice from one pot gets its number once; comparing with the last entry is enough
    // because such records follow each other.
    if (won.empty() || won.back() != named[pot]) won.push_back(named[pot]);
  }
  return won;
}

}  // namespace

void RingGameScene::SetServer(RingServer* server) {
  // The scene keeps its own pointer with the ring type; the money and table-end code test it for
  // null, as they may run without a server.
  ring_ = server;
  SetController(server, nullptr, nullptr);
}

FeltPrintText RingGameScene::FeltPrint() const {
  return RingFeltPrint(Utility::GetGameNameFromGameType(game_), Ring().Rules().potLimit, ForcedBetsText(ChosenStake()));
}

// The plain case prints an ante; the text goes into FeltPrint as the forced-bets line.
std::string RingGameScene::ForcedBetsText(const Money& stake) const { return RingAnteText(stake); }

StatReporter::BaseStatReporter& RingGameScene::Reporter() const { return *StatController::GetReporter(game_); }

// ---- Start and end of the table ----

void RingGameScene::OnTableStart() {
  watchAds_ =
      GetWorld().Bus().AddListener<>(MessengerDefine::WatchAdsReceiveMoney, [this] { OnWatchAdsReceiveMoney(); });
  StartRoutine(AnimFirstStart());
}

void RingGameScene::OnTableEnd() {
  // The listener captures this scene, so it has to be off the bus before the scene goes.
  GetWorld().Bus().RemoveListener(MessengerDefine::WatchAdsReceiveMoney, watchAds_);
  // The engine pays what no betting is left to decide, once; open betting is forfeit.
  if (ring_ != nullptr) ring_->Leave();
}

// Brings the view to its between-hands state before the first round opens, then refreshes the
// money panel after a short pause.
engine::Routine RingGameScene::AnimFirstStart() {
  View().PrepareSettings();
  View().PrintRules(FeltPrint());
  View().ShowSettings();
  View().HideSeats();
  View().HideCards();
  View().HidePot();
  View().HideButtons(true);
  OnHandCleared();
  co_await Wait(kFirstStartReset);
  OpenFirstRound();
  co_await Wait(kFirstStartAds);
  OnUserMoneyChange();
  co_await Wait(kFirstStartMoney);
}

// ---- Money ----

Money RingGameScene::UnshownWinnings() const {
  // Outside a hand nothing is held back, so the panel shows the full available money.
  if (!isGamePlaying_ || ring_ == nullptr || ring_->Players().empty()) return 0;
  // If the server already has the user at 150 while the seat still shows 100, 50 is held back
  // until the payment is played. A server figure below the shown one counts as 0.
  return std::max(Money(0), ring_->GetPlayer(kRingUser).moneyLeft - shownUserChips_);
}

void RingGameScene::OnUserMoneyChange() {
  if (userMoneyPanel_ != nullptr) userMoneyPanel_->UpdateMoneyValue(GetAvailableMoney() - UnshownWinnings(), false);
}

// Updates the scene's record, the user's shown figure and the view together. The money panel comes
// last because UnshownWinnings reads the figure set just before.
void RingGameScene::ShowChips(int seat, const Money& chips) {
  if (seat >= 0 && seat < static_cast<int>(players_.size())) players_[static_cast<size_t>(seat)].moneyLeft = chips;
  if (seat == kRingUser) shownUserChips_ = chips;
  View().ShowChips(seat, chips);
  if (seat == kRingUser) OnUserMoneyChange();
}

// New chips reach the seat at the next hand; between hands the settings follow the bankroll.
void RingGameScene::OnBankrollChangedFromOutside() {
  if (isGamePlaying_) return;
  View().PrepareSettings();
  View().PrintRules(FeltPrint());
  View().ShowSettings();
}

void RingGameScene::OnWatchAdsReceiveMoney() { OnFreeChipsTaken(kFreeChipTarget); }

void RingGameScene::OnFreeChipsTaken(const Money& targetStake) {
  // The ad manager may be absent; the refill is requested either way.
  if (AdsManager* ads = AdsManager::GetInstancce()) ads->CheckAndShowInterstitialAdsNotEnoughMoney();
  Ring().RequestGetMoneyAfterWatchAds(targetStake);
}

void RingGameScene::OnResponse(RingRefillResponse /*refill*/) {
  // During a hand only this refresh takes effect, since the call after it returns at once.
  OnUserMoneyChange();
  OnBankrollChangedFromOutside();
}

// ---- Play ----

void RingGameScene::OnStartGameClick() {
  if (isGamePlaying_) return;
  GetWorld().GetLog().Debug("Play " + std::to_string(++playPresses_));
  // The view changes only when the hand has started. Too few chips opens a dialog naming the chips
  // needed: a stake of 10 at a rule of 20 stakes would ask for 200. A hand already running leaves
  // all as it is.
  switch (StartHand()) {
    case RingServer::StartResult::Started:
      View().HideButtons(false);
      View().PrintRules(FeltPrint());
      break;
    case RingServer::StartResult::NotEnoughChips:
      DialogManager::ShowNotEnoughMoney(ChosenStake() * Ring().Rules().stakesToPlay);
      break;
    case RingServer::StartResult::HandRunning: break;
  }
}

void RingGameScene::BeginHand(const std::vector<RingPlayer>& players, const Money& potMoney, std::string_view logNote) {
  AnalManager::GetInstance().LogStartGame(logNote);
  isGamePlaying_ = true;
  InitStartGame({});  // the session's round; a ring stake is a setting, not a last bet
  Reporter().ReportRound();
  SoundManager::PlayStartGameSound();
  players_ = players;
  potMoney_ = potMoney;
  // These flags belong to one hand. outcomeCounted_ in particular must be cleared here, or
  // CountOutcome would ignore the new hand.
  userTurn_.reset();
  restartOffered_ = false;
  outcomeCounted_ = false;
  userWon_ = false;
  // Set before the refresh below: isGamePlaying_ is already true, so UnshownWinnings would
  // otherwise compare the new chips with the last hand's figure.
  shownUserChips_ = players_.empty() ? Money(0) : players_[kRingUser].moneyLeft;
  OnUserMoneyChange();
  View().HideSettings();
  View().SeatPlayers(players_);
}

// Deals in rounds, one card to each seat before anyone's second: three players with two cards make
// six deals. The players are taken by value because the routine outlives the call that started it.
engine::Routine RingGameScene::AnimHoleCards(std::vector<RingPlayer> players, int perSeat) {
  for (int card = 0; card < perSeat; ++card) {
    for (const RingPlayer& player : players) {
      View().DealHoleCard(player.id, player.hand.GetCardAtIndex(card).ID(), card, player.id == kRingUser);
      co_await Wait(Times().timeWaitBetweenEachCardDeal);
    }
  }
}

// A run-out deals cards with no betting between them, so the preparation for a betting round is
// skipped.
void RingGameScene::OnResponse(RingRoundCards cards) {
  if (!cards.runOut) BeforeRoundCards();
  StartRoutine(AnimRoundCards(std::move(cards)));
}

void RingGameScene::ShowUsersHand(const RingRoundCards& cards) {
  // A negative rank means there is no hand to name, and the label stays untouched.
  if (cards.myHand.HandRank() >= 0) View().ShowHandRank(kRingUser, cards.myHand.HandRank());
}

// Reports back exactly once, by one of two ways: a run-out ends with HandleDealCardDone, a betting
// round names the user's hand and then calls HandleNextTurn.
engine::Routine RingGameScene::AnimRoundCards(RingRoundCards cards) {
  if (!cards.runOut) GetWorld().GetLog().Debug("Next round");
  for (const RingRoundCards::Dealt& card : cards.cards) co_await Wait(DealRoundCard(card));
  if (cards.runOut) {
    if (RunOutShown() > 0) co_await Wait(RunOutShown());
    Ring().HandleDealCardDone();
    co_return;
  }
  co_await Wait(Times().timeCardMove + Times().timeCardShowUp);
  ShowUsersHand(cards);
  Ring().HandleNextTurn();
}

// ---- Turns and actions ----

void RingGameScene::OnResponse(RingTurnResponse turn) {
  std::string line = "Handle next Turn " + std::to_string(turn.seat);
  for (const RingAction action : turn.actions) line += " " + RingActionItem::ActionText(action);
  GetWorld().GetLog().Debug(line);
  View().ShowTurn(turn.seat, turn.turnDuration, turn.turnDuration);
  // For another seat only an emoticon is requested. The buttons and userTurn_ stay as they are, so
  // clicks are not taken as that seat's.
  if (turn.seat != kRingUser) {
    Ring().RequestEmoticonPreComAction(turn.seat);
    return;
  }
  SoundManager::PlayMyTurnSound();
  View().ShowButtons(turn.actions, turn.callCost, turn.maximumAmount);
  // Storing the turn is what lets the click handlers act. It is moved last because the calls above
  // still read it.
  userTurn_ = std::move(turn);
}

void RingGameScene::OnClickAction(RingAction action) {
  // Without a stored turn the click is dropped, which covers presses before the user's turn and
  // after the action was answered.
  if (!userTurn_) return;
  switch (action) {
    case RingAction::FOLD: Ring().RequestFold(kRingUser); break;
    case RingAction::CHECK: Ring().RequestCheck(kRingUser); break;
    case RingAction::CALL: Ring().RequestCall(kRingUser); break;
    case RingAction::ALL_IN: Ring().RequestAllIn(kRingUser); break;
    case RingAction::BET:
    case RingAction::RAISE:
      GetWorld().GetLog().Debug("Raise panel: last raise " + Ring().GetLastRaise().ToString() + ", current raise " +
                                Ring().GetCurrentRaise().ToString());
      if (Has(userTurn_->actions, action)) {
        // Nobody has bet: the panel opens at the stake and its amounts are whole big blinds.
        const Money base = action == RingAction::BET ? Money(0) : userTurn_->minimumAmount;
        View().OpenRaisePanel(base, userTurn_->maximumAmount, Ring().GetCurrentPotMoney(), Ring().Stake(),
                              Ring().GetPlayer(kRingUser).moneyLeft, Ring().Rules().potLimit);
      }
      break;
    default: break;
  }
}

void RingGameScene::OnClickConfirmBet(const Money& amount) {
  if (!userTurn_) return;
  // The panel returns just an amount. Whether it is a bet or a raise follows from what the turn
  // offered.
  if (Has(userTurn_->actions, RingAction::BET)) {
    Ring().RequestBet(kRingUser, amount);
  } else {
    Ring().RequestRaise(kRingUser, amount);
  }
}

void RingGameScene::OnClickCancelRaise() {
  if (userTurn_) View().ShowTurnButtonsAgain();
}

void RingGameScene::OnResponse(RingActionResponse action) {
  if (action.seat == kRingUser) {
    // Cleared before the animation starts, so a second click during it does nothing.
    userTurn_.reset();
    if (action.action == RingAction::FOLD) Reporter().ReportFold();
  }
  if (action.seat >= 0 && action.seat < static_cast<int>(players_.size())) {
    // Kept for the end of the round, where AnimConcludeRound uses it to mark the folded seats
    // again.
    players_[static_cast<size_t>(action.seat)].lastAction = action.action;
  }
  StartRoutine(AnimAction(std::move(action)));
}

engine::Routine RingGameScene::AnimAction(RingActionResponse action) {
  const RingTimings& k = Times();
  // Runs before restartOffered_ can be set below, so the turn's buttons go; once Restart is
  // offered, later calls leave it standing.
  HideActionButtons(true);
  View().HideTurn(action.seat);
  ShowChips(action.seat, action.chipsLeft);
  View().ShowAction(action.seat, action.action, action.roundBet);
  if (action.seat == kRingUser) {
    Ring().RequestComEmoticonPostPlayerAction(action.action);
  } else {
    Ring().RequestEmoticonPosComAction(action.seat, action.action);
  }
  // Restart is offered the moment the user folds, not once the cards have gone.
  if (action.action == RingAction::FOLD && action.seat == kRingUser && restartAfterFold_) {
    restartOffered_ = true;
    View().ShowRestart();
  }
  co_await Wait(k.timeFadeInShowActionItem + kActionWaitOutShare * k.timeFadeOutShowActionItem);
  // A fold takes longer than other actions: the label fades, a pause follows, then the cards leave
  // and the pot is shown after their flight.
  if (action.action == RingAction::FOLD) {
    co_await Wait(kBeforeFold);
    View().FoldCards(action.seat);
    View().ShowFolded(action.seat);
    co_await Wait(k.timePotMoneyItemMoveFromSeatToPot);
    // potMoney_ dates from the start of the hand or the last concluded round, so bets of the
    // current round are not in it.
    View().ShowPot(potMoney_, true);
  }
  if (action.action == RingAction::ALL_IN) View().ShowAllIn(action.seat);
  // Tables that count the running bets into the pot show the server's current figure here,
  // replacing the one a fold has just shown.
  if (PotShowsRoundBets()) View().ShowPot(Ring().GetCurrentPotMoney(), true);
  // The next turn is asked for only now, which keeps two seats' actions from playing over each
  // other.
  Ring().HandleNextTurn();
}

// ---- End of a betting round ----

void RingGameScene::OnResponse(RingConcludeRoundResponse round) {
  // Both are copied before the response is moved into the routine. pots_ is needed again at the
  // end of the hand, when AnimEndGame names the pots a winner took.
  potMoney_ = round.potMoney;
  pots_ = round.pots;
  StartRoutine(AnimConcludeRound(std::move(round)));
}

engine::Routine RingGameScene::AnimConcludeRound(RingConcludeRoundResponse round) {
  const RingTimings& k = Times();
  co_await Wait(k.timeDelayConcludeRoundForLastPlayerActionUpdated);
  HideActionButtons(false);
  const int back = round.returned.id;
  // An id outside the seats means no bet comes back. Otherwise a seat showing 100 with 40 returned
  // now shows 140.
  if (back >= 0 && back < static_cast<int>(players_.size())) {
    // The seat's chips as shown plus what comes back: a win paid with it shows at the payment.
    ShowChips(back, players_[static_cast<size_t>(back)].moneyLeft + round.returned.stack);
    View().TakeBackBet(back, round.returned.stack);
    co_await Wait(k.timeAnimReturnStack + kReturnedExtra);
  }
  // The bubbles leave together, so one wait covers them all.
  for (const int seat : round.playingSeats) View().BubbleToPot(seat);
  co_await Wait(k.timePotMoneyItemMoveFromSeatToPot + k.timeFadeOutShowActionItem);
  View().ShowPot(potMoney_, true);
  const std::vector<Money> pots = PotTotals(round.pots);
  // The row of separate pots appears only when two or more hold chips; a single pot is already
  // told by the total.
  View().ShowPots(pots.size() > 1 ? pots : std::vector<Money>{});
  View().ClearAllSeatEffects();
  View().ResetBubbles();
  // The clearing above also took the lasting marks away, so they are put back. Fold is tested
  // first: a folded seat without chips reads as folded, not all in.
  for (const RingPlayer& player : players_) {
    if (player.lastAction == RingAction::FOLD) {
      View().ShowFolded(player.id);
    } else if (player.moneyLeft < 1) {
      View().ShowAllIn(player.id);
    }
  }
  co_await Wait(kRoundEndPause);
  Ring().RequestNextRound();
}

// ---- Showdown and payout ----

void RingGameScene::RevealAtShowdown(const RingShowdownHand& hand) {
  if (hand.seat >= 0 && hand.seat < static_cast<int>(players_.size())) {
    View().ShowWholeHand(hand.seat, players_[static_cast<size_t>(hand.seat)].hand.GetListCardID());
  }
  // Only the user's own hand goes into the record of highest hands, and only when it is shown
  // down.
  if (hand.seat == kRingUser)
    UserController::GetInstance().LogHighestHand(hand.hand.GetListCardID(), hand.hand.HandRank(), game_);
}

void RingGameScene::OnResponse(RingShowdownResponse showdown) { StartRoutine(AnimShowdown(std::move(showdown))); }

engine::Routine RingGameScene::AnimShowdown(RingShowdownResponse showdown) {
  const RingTimings& k = Times();
  // Hands open one after another in the server's order, each labelled once its cards have had time
  // to turn.
  for (const RingShowdownHand& hand : showdown.hands) {
    RevealAtShowdown(hand);
    co_await Wait(k.timeCardShowUp);
    LabelShowdownHand(hand);
    if (LightsEachShowdownHand()) View().HighlightHand(hand.seat, hand.hand, hand.highlight);
    co_await Wait(k.timeWaitShowdownEachPlayer);
  }
  co_await Wait(k.timeWaitEndGameAfterShowdown);
  Ring().HandleEndGame();
}

void RingGameScene::OnResponse(RingEndGameResponse end) {
  // Logged first, because the response is moved away on the next line.
  GetWorld().GetLog().Debug(EndSummary(end));
  StartRoutine(AnimEndGame(std::move(end)));
}

std::string RingGameScene::EndSummary(const RingEndGameResponse& end) {
  const std::vector<RingPotResult> results = RingServer::Results(end);
  std::string text = "Number of pot end game: " + std::to_string(results.size()) + "\n";
  for (const RingPotResult& result : results) {
    text += "WinPlayerID: " + std::to_string(result.winPlayerID) + "\tHighHandWin: " + result.highHandMoney.ToString() +
            "\tLowHandWin: " + result.lowHandMoney.ToString() + "\n";
  }
  return text;
}

// Does nothing here, so AnimEndGame goes straight on to the payments unless a game plays something
// of its own.
engine::Routine RingGameScene::AnimWinner(RingEndGameResponse /*end*/) { co_return; }

engine::Routine RingGameScene::AnimPaidRecord(RingPot /*record*/, bool /*allFold*/) { co_return; }

// Pays the pots one at a time: the chips fly, the winner collects, and only then do the seat's
// shown chips change. The outcome is counted after the last payment.
engine::Routine RingGameScene::AnimEndGame(RingEndGameResponse end) {
  const RingTimings& k = Times();
  View().ShowPot(potMoney_, true);
  co_await AnimWinner(end);
  bool userWon = false;
  for (RingPot& pot : end.potWins) {
    const int winner = pot.winPlayerID;
    const Money amount = pot.GetWinPlayer().stack;
    if (amount <= 0) continue;  // a pot of no chips pays nothing to show
    co_await AnimPaidRecord(pot, end.allFold);
    if (winner == kRingUser) {
      userWon = true;
      if (CountsBiggestWin()) Reporter().ReportBiggestWin(end.userWin);
    }
    View().PayPot(amount, winner, PotsWonBy(winner, pots_, end));
    co_await Wait(k.timePotMoneyItemMoveFromPotToSeat);
    // A plain engine wait, not Wait, so this pause does not shrink at a faster table.
    co_await engine::Seconds(kAfterPotFlight);
    View().CollectWin(winner, amount);
    for (const RingSeatState& seat : end.seats) {
      // Takes the server's figure for the seat instead of adding the amount. For the user this
      // also releases the winnings held back from the money panel.
      if (seat.id == winner) ShowChips(winner, seat.chips);
    }
    co_await Wait(k.timeDelayBetweenPotWin);
  }
  // The hand is a win if at least one pot with chips was paid to the user, even when others won
  // more.
  CountOutcome(userWon);
  userWon_ = userWon;
  co_await Wait(kAfterResult);
  co_await AnimSweepAndClose(ratePromptAtEnd_);
}

// Closes the hand for both a normal end and a restart. The seats' effects are cleared over the
// time of the sweep: 0.6 seconds with six players gives 0.1 for each.
engine::Routine RingGameScene::AnimSweepAndClose(bool offerRating) {
  const float sweep = View().SweepCards();
  const size_t seats = std::max<size_t>(players_.size(), 1);
  for (const RingPlayer& player : players_) {
    View().ClearSeatEffects(player.id);
    co_await Wait(sweep / static_cast<float>(seats));
  }
  ShowBetweenHands();
  // However fast the table, the settings are fully up before Play is taken again.
  co_await engine::Seconds(std::max(kBeforeCardsHidden * Speed(), static_cast<double>(RingSettingPanel::kTimeShow)));
  co_await engine::Seconds(0);
  EndHand(offerRating);
}

void RingGameScene::CountOutcome(bool won) {
  // Both a restart and the normal end come here; the first call decides and later ones in the same
  // hand are ignored.
  if (outcomeCounted_) return;
  outcomeCounted_ = true;
  if (won) {
    Reporter().ReportWin();
  } else {
    Reporter().ReportLose();
  }
}

void RingGameScene::ShowBetweenHands() {
  // Withdrawn before anything else, so that a late click on Restart is ignored while the settings
  // are up.
  restartOffered_ = false;
  View().ShowSettings();
  View().HideSeats();
  View().HidePot();
  // Called on the view directly, since HideActionButtons would spare the buttons while a restart
  // is offered.
  View().HideButtons(true);
  OnHandCleared();
  if (AdsManager* ads = AdsManager::GetInstancce()) ads->CheckAndShowInterstitialAds();
  AnalManager::GetInstance().LogRoundEnd(game_);
}

void RingGameScene::EndHand(bool offerRating) {
  View().HideCards();
  // Play stays ignored until the cards are gone, so no new hand's card is hidden.
  isGamePlaying_ = false;
  // Emptied only now, as the sweep still walks the players and the payments still look up the
  // pots.
  players_.clear();
  pots_.clear();
  // Comes after isGamePlaying_ is cleared, so no winnings are held back and the panel shows the
  // full money.
  OnUserMoneyChange();
  // Either the rating prompt is requested or the round's end is announced, never both from here.
  if (offerRating) {
    RequestShowRatePanel(userWon_);
  } else {
    AnnounceRoundEnd();
  }
}

void RingGameScene::HideActionButtons(bool immediately) {
  if (!restartOffered_) View().HideButtons(immediately);
}

void RingGameScene::OnClickRestart() {
  // The offer is taken once: the flag is dropped straight away, so a double click cannot start two
  // sweeps.
  if (!restartOffered_ || !isGamePlaying_) return;
  restartOffered_ = false;
  // The play-back stops first, then the hand and every wait of it: the engine pays nobody.
  StopAllRoutines();
  Ring().RequestStopGame();
  View().HideButtons(true);
  // Giving the hand up counts as a loss. It is counted here because the stopped routines can no
  // longer reach AnimEndGame's own count.
  CountOutcome(false);
  // The cards go to the pot as after any hand; no rating is asked for a hand given up.
  StartRoutine(AnimSweepAndClose(false));
}

void RingGameScene::OnResponse(RingEmoticonResponse emoticon) { View().ShowEmoticon(emoticon.seat, emoticon.type); }

}  // namespace baize
