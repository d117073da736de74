// RingGameScene: the one table routine of the ring games (five-card stud, hold'em, Omaha). It
// plays each answer of the ring engine as a timed routine on the table's widgets (RingTableView)
// and ends each with the engine's next step, so engine and table form one chain: a turn and its
// clock, an action on its seat's bubble, the end of a betting round (a returned bet, the bubbles
// into the pot), the showdown, and the payment of every pot to its winner. It also owns what the
// user taps: the action buttons, the raise panel, Play, and the free-chip offer.
//
// A game derives (RingGameSceneOf), plays its own card answers, deals each card of a round
// (DealRoundCard) and starts a hand from its settings (StartHand). Every wait is at the table's speed (1 where it has
// no speed setting), but for the second that a paid pot rests before it flies.
//
// Money. The engine books every chip at once; the table only shows it. The user's seat shows its
// own chips and the money panel the bankroll, which leaves out a win until its pot has reached
// the seat. Play is ignored during a hand, and a bankroll short of what a hand needs opens the
// free-chip offer and starts nothing. Closing the table leaves the hand with the engine, which
// pays at once whatever no betting is left to decide, and only once.
//
// The engine's log hears, at Debug level, each Play, each turn with its actions, each new round,
// the levels when the raise panel opens, and the records of each hand's end.
//
// Statistics: a round when a hand starts; a fold when the user folds; at the end a win when the
// user took a pot (its biggest win the whole amount paid, where the game counts one), otherwise a
// loss, a fold included.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/messenger.h"
#include "games/ring/ring_server.h"
#include "games/ring/ring_table_view.h"
#include "shell/game_type.h"
#include "stats/base_stat_reporter.h"
#include "tablekit/base_game_scene.h"

namespace baize {

class RingGameScene : public BaseGameScene, public RingListener {
 public:
  using RingListener::OnResponse;

  // The user's taps, all for seat 0; each is ignored unless the user is to act.
  virtual void OnClickAction(RingAction action);  // FOLD, CHECK, CALL, ALL_IN; BET and RAISE open the panel
  void OnClickConfirmBet(const Money& amount);    // the panel's amount, a new round total
  void OnClickCancelRaise();
  // Play: ignored during a hand; short of chips, the free-chip offer.
  void OnStartGameClick();
  // The user took the settings panel's free-chip offer for a stake.
  void OnFreeChipsTaken(const Money& targetStake);
  // Restart, offered from the user's fold to the hand's end where the game allows it (hold'em,
  // Omaha): the play-back stops, the hand is dropped and nobody is paid, the loss is counted
  // once, and the cards are swept as after any hand before the settings show again.
  void OnClickRestart();
  void SetRestartAfterFold(bool on) { restartAfterFold_ = on; }
  // The rate prompt at the end of a hand played out (not after a Restart).
  void SetRatePromptAtEnd(bool on) { ratePromptAtEnd_ = on; }

  bool IsGamePlaying() const { return isGamePlaying_; }
  bool IsUserTurn() const { return userTurn_.has_value(); }
  const std::vector<RingPlayer>& TablePlayers() const { return players_; }

  void OnResponse(RingTurnResponse turn) override;
  void OnResponse(RingActionResponse action) override;
  void OnResponse(RingConcludeRoundResponse round) override;
  void OnResponse(RingRoundCards cards) override;
  void OnResponse(RingShowdownResponse showdown) override;
  void OnResponse(RingEndGameResponse end) override;
  void OnResponse(RingEmoticonResponse emoticon) override;
  void OnResponse(RingRefillResponse refill) override;
  // The end of a hand as the log reads it: the number of records, then each record's winner and
  // its high and low takings, a line each.
  static std::string EndSummary(const RingEndGameResponse& end);

 protected:
  RingGameScene(GameType game, RingTableView& view) : game_(game), view_(&view) {}

  void SetServer(RingServer* server);
  RingServer& Ring() const { return *ring_; }
  RingTableView& View() const { return *view_; }
  // The table's base timings, before the speed factor that Wait applies.
  virtual const RingTimings& Times() const { return RingTimings::GetInstance(); }
  GameType Game() const { return game_; }
  StatReporter::BaseStatReporter& Reporter() const;

  // The game asks its server for a hand with the settings chosen; the stake they name, for the
  // free-chip offer when the bankroll is short.
  virtual RingServer::StartResult StartHand() = 0;
  virtual Money ChosenStake() const = 0;
  // What the cloth prints for a hand on the settings chosen: the name, the limit, the forced bets.
  virtual FeltPrintText FeltPrint() const;
  // The forced bets' words for a stake: an ante here, the blinds at a board table.
  virtual std::string ForcedBetsText(const Money& stake) const;
  // At showdown, before the hand's name: the seat's own cards face up (the user's best hand logged).
  virtual void RevealAtShowdown(const RingShowdownHand& hand);
  // Then the hand's name at the seat.
  virtual void LabelShowdownHand(const RingShowdownHand& hand) { View().ShowHandRank(hand.seat, hand.hand.HandRank()); }
  // Whether the pot shows this round's bets with the pots after every action, or the pots alone.
  virtual bool PotShowsRoundBets() const { return false; }
  // Whether each shown hand lights its cards; otherwise only the winner's, by AnimWinner.
  virtual bool LightsEachShowdownHand() const { return true; }
  // Before the pots are paid: the game's presentation of the hand's winner.
  virtual engine::Routine AnimWinner(RingEndGameResponse end);
  // Before each paid record's chips fly: the game's presentation of that winner and side.
  virtual engine::Routine AnimPaidRecord(RingPot record, bool allFold);
  // Whether a pot the user takes is offered to the statistics as its biggest win.
  virtual bool CountsBiggestWin() const { return true; }
  // The game's widgets after a hand, once the cards are swept.
  virtual void OnHandCleared() {}

  // The hand's first cards: perSeat rounds of one card a seat in seat order, the user's face up.
  engine::Routine AnimHoleCards(std::vector<RingPlayer> players, int perSeat);
  // A betting round's new cards, or a run-out's, each dealt by the game, which gives the wait
  // after it. A run-out then goes on (after RunOutShown); a betting round, once its cards have
  // landed, shows the user's hand and opens.
  virtual double DealRoundCard(const RingRoundCards::Dealt& card) = 0;
  virtual double RunOutShown() const { return 0; }
  // Before a betting round's cards are dealt.
  virtual void BeforeRoundCards() {}
  // Then the user's hand by its name, where the answer scores one.
  virtual void ShowUsersHand(const RingRoundCards& cards);

  // Called by the game when its hand is dealt, before its deal is played: the start logged with the
  // game's note, the table's copy of the seats and pot, the round counted, the money panel brought
  // to the bankroll, the settings put away and the seats shown.
  void BeginHand(const std::vector<RingPlayer>& players, const Money& potMoney, std::string_view logNote = {});
  // The seat's chips on its plate (the user's also decide what the money panel leaves out).
  void ShowChips(int seat, const Money& chips);

  void OnTableStart() override;
  void OnTableEnd() override;
  void OnUserMoneyChange() override;
  void OnBankrollChangedFromOutside() override;

 private:
  engine::Routine AnimFirstStart();
  engine::Routine AnimAction(RingActionResponse action);
  engine::Routine AnimConcludeRound(RingConcludeRoundResponse round);
  engine::Routine AnimRoundCards(RingRoundCards cards);
  engine::Routine AnimShowdown(RingShowdownResponse showdown);
  engine::Routine AnimEndGame(RingEndGameResponse end);
  // Chips booked to the user that the seat does not show yet.
  Money UnshownWinnings() const;
  void OnWatchAdsReceiveMoney();
  // The action buttons off, unless Restart holds the bar.
  void HideActionButtons(bool immediately);
  void CountOutcome(bool won);
  // The widgets back to between hands and the hand's end logged; then, the cards gone, the
  // hand over and announced.
  void ShowBetweenHands();
  void EndHand(bool offerRating);
  // The close of every hand, played out or given up: each seat's effects and the masks lifted as
  // the cards go to the pot, then the table back to between hands.
  engine::Routine AnimSweepAndClose(bool offerRating);

  GameType game_;
  RingServer* ring_ = nullptr;
  RingTableView* view_ = nullptr;
  std::vector<RingPlayer> players_;
  std::vector<RingPot> pots_;  // as the last betting round left them
  std::optional<RingTurnResponse> userTurn_;
  Money potMoney_;
  Money shownUserChips_;
  bool isGamePlaying_ = false;
  bool restartAfterFold_ = false;
  bool restartOffered_ = false;
  bool ratePromptAtEnd_ = false;
  bool userWon_ = false;
  bool outcomeCounted_ = false;
  int playPresses_ = 0;
  engine::Messenger::ListenerId watchAds_{};
};

}  // namespace baize
