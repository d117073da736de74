// RingServer: the betting engine every ring game (five-card stud, hold'em, Omaha) stands on. It
// has no view. It keeps one hand: the seats (each one's chips, round bet and last action), the
// round's level, previous level, raise count and turn, the pots, and the bankroll's part in them.
// A game is a thin server over it that deals, posts its forced bets, answers its computer seats
// and sends its own card responses; everything else is here, once.
//
// The table drives a hand as a chain: each response it plays back ends with the server's next
// step, so one step runs at a time.
//
//   RequestStartGame (the game's) -> its start response -> ... HandleNextTurn
//   HandleNextTurn -> RingTurnResponse -> one of the six requests -> RingActionResponse
//                  -> HandleNextTurn ... -> RingConcludeRoundResponse -> RequestNextRound
//   RequestNextRound -> RingRoundCards -> HandleNextTurn ...
//                    or the run-out: RingRoundCards (runOut) -> HandleDealCardDone, once a step
//                    or RingShowdownResponse -> HandleEndGame -> RingEndGameResponse
//                    or, when all but one folded, RingEndGameResponse at once.
//
// Every step checks that it is due and is ignored otherwise, so a second tap, a late time-out or
// a repeated callback changes nothing. The waits (the pause before the first turn, a computer's
// think time, the user's turn limit, the pause before a run-out's showdown) go through one
// RingTimer and each belongs to one turn: an action ends its turn's wait.
//
// Money: the user's seat sits down with the whole bankroll at every hand. Each chip the user puts
// in leaves the bankroll as a stake, each chip won or handed back comes in as a payout, through
// the books (BaseGameServer::TakeStake, PayOut), never by setting the bankroll; so free chips or
// a new session bankroll that arrive mid-hand reach the seat at the next hand. Calls and pots are
// exact; only a computer's bet or raise is rounded to whole chips. A bet or raise is kept at or
// above its minimum and then capped at the seat's chips plus its round bet.
//
// The pots are decided and paid the moment the last betting of the hand ends, before the run-out
// and showdown are shown: leaving the table while they play back loses nothing, and nothing is
// paid twice. Leaving while betting is open forfeits the chips put in.
#pragma once

#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "cards/hand_strength.h"
#include "engine/random.h"
#include "games/ring/ring_records.h"
#include "games/ring/ring_timer.h"
#include "tablekit/base_game_server.h"
#include "tablekit/emoticons.h"
#include "tablekit/server_listener.h"

namespace baize {

// What one ring game fixes.
struct RingRules {
  int minSeats = 2;
  int maxSeats = 5;
  int cardsPerSeat = 5;
  int lastRound = 3;          // betting rounds 0..lastRound
  int raiseCap = 1;           // raises a round before the last one; the last has no cap
  int stakesToPlay = 1;       // the bankroll a hand needs, in stakes
  int topUpBelowStakes = 50;  // a computer stack below this many stakes gets a new one
  int newStackMinStakes = 70;
  int newStackMaxStakes = 173;
  // Under a pot limit a seat that may call and raise is not offered ALL_IN: its raise stops at
  // the game's MaximumAmount instead. A seat that cannot cover the level still may go all in.
  bool potLimit = false;
};

// A seat's turn. The amounts are new round totals: a bet or raise sent is kept between them.
struct RingTurnResponse {
  int seat = 0;
  std::vector<RingAction> actions;
  Money lastRaise;     // the previous level
  Money currentRaise;  // the level: what a seat's round bet must reach
  float turnDuration = 0;
  Money callCost;       // chips a call adds
  Money minimumAmount;  // of a bet or raise
  Money maximumAmount;  // chips + round bet
};

// An action taken. ALL_IN whenever the seat's chips are all in, whatever it asked.
struct RingActionResponse {
  int seat = 0;
  RingAction action = RingAction::NONE;
  Money roundBet;  // 0 for a check or fold
  Money chipsLeft;
};

struct RingSeatState {
  int id = 0;
  Money chips;
  bool folded = false;
};

// A betting round is over and its bets are in the pots.
struct RingConcludeRoundResponse {
  RingPotPlayer returned{-1, 0};  // the unmatched top of a bet, handed back (seat -1: none)
  Money potMoney;
  std::vector<int> playingSeats;  // not folded
  std::vector<RingSeatState> seats;
  std::vector<RingPot> pots;
  bool bettingOver = false;  // no betting is left in the hand: the pots are already paid
};

struct RingShowdownHand {
  int seat = 0;
  CardHand hand;               // the five cards that play, scored
  std::vector<int> highlight;  // the cards that make the hand
};

struct RingShowdownResponse {
  std::vector<RingShowdownHand> hands;  // the seats not folded, in seat order
};

struct RingEndGameResponse {
  // One per winner and side: its first pot, its entry holding all it was paid on that side. A
  // low side's record also names the winner as winLowHandPlayerID, so a seat that scoops has two.
  std::vector<RingPot> potWins;
  std::vector<RingPot> paid;  // one per pot, winner and side, the winner's entry holding its share
  std::vector<RingSeatState> seats;
  bool allFold = false;
  Money userWin;  // all that was paid to seat 0
};

// One winner's takings on one side over all pots.
struct RingPotResult {
  int winPlayerID = -1;
  Money highHandMoney;
  Money lowHandMoney;
};

// One seat's share of one pot; low marks the share of a low half.
struct RingPotShare {
  int seat = 0;
  Money amount;
  bool low = false;
};

// A betting round's new cards, or a run-out step's: at stud a card for each seat still in, in
// seat order; at a board table the board's new cards (seat kBoard). The table deals them and then
// calls HandleNextTurn, or HandleDealCardDone after a run-out's.
struct RingRoundCards {
  static constexpr int kBoard = -1;
  struct Dealt {
    int seat = kBoard;
    int card = 0;
    bool faceDown = false;  // a hole card: face down to every other seat
    int place = 0;          // at stud, its place among the seat's cards
  };
  std::vector<Dealt> cards;
  int round = 0;  // the betting round they open, or the run-out's step
  bool runOut = false;
  // After a betting round's cards, the user's hand so far, scored: its best five with the board
  // (also after a fold), or at stud the value of its cards dealt; a value below 0 names none.
  CardHand myHand;
  CardHand myLowHand;  // likewise its best low in a high-low game; handRankLow -1 for none
};

struct RingEmoticonResponse {
  int seat = 0;
  EmoticonType type = EmoticonType::NONE;
};

// Free chips were credited to the bankroll; the seat gets them at the next hand.
struct RingRefillResponse {
  Money amount;
};

using RingListener =
    ServerListener<RingTurnResponse, RingActionResponse, RingConcludeRoundResponse, RingRoundCards,
                   RingShowdownResponse, RingEndGameResponse, RingEmoticonResponse, RingRefillResponse>;

class RingServer : public BaseGameServer {
 public:
  enum class StartResult {
    Started,
    NotEnoughChips,  // the table offers free chips; nothing was taken
    HandRunning,     // Play during a hand is ignored
  };
  enum class Phase {
    Idle,            // no hand yet, or it was stopped
    Dealt,           // cards dealt, betting not open yet
    AwaitTurn,       // the table is to call HandleNextTurn
    Turn,            // a seat is to act
    AwaitNextRound,  // the table is to call RequestNextRound
    RunOut,          // a run-out card is being shown
    RunOutPause,
    Showdown,  // the table is to call HandleEndGame
    Over,
  };

  // Without a timer the server waits on the world's delayed calls.
  RingServer(engine::World& world, RingRules rules, RingTimer* timer = nullptr);
  ~RingServer() override;

  // The end of a hand as one record per winner and side, in the order of first wins: a seat that
  // scoops a high-low hand has a high and a low record.
  static std::vector<RingPotResult> Results(const RingEndGameResponse& end);

  // The chain's next steps; each is ignored when it is not due.
  void HandleNextTurn();
  void RequestNextRound();
  void HandleDealCardDone();
  void HandleEndGame();

  // The six requests, for the seat whose turn it is: the user's buttons, the time-out and the
  // computer seats all come here. False, and nothing changes, when the action is not legal now.
  bool RequestCheck(int seat);
  bool RequestFold(int seat);
  bool RequestCall(int seat);                      // to the level, exactly
  bool RequestBet(int seat, const Money& amount);  // the new round total
  bool RequestRaise(int seat, const Money& amount);
  bool RequestAllIn(int seat);

  // Abandons the hand (a restart): nobody is paid, and every pending wait is dropped. Pots already
  // paid because the betting was over go back out of the computers' chips, so a restart costs
  // the computers what they put in and the user nothing more.
  void RequestStopGame();
  // The table or the app closes. With no betting left (the last action just taken, the cards
  // still to show) the pots are gathered and paid now, unless they are already; while betting is
  // open the chips put in are forfeit. Then every wait is dropped, as by a restart, but what was
  // paid stays paid. A game's destructor calls it.
  void Leave();

  // Emoticons around moves, each sent as a RingEmoticonResponse.
  void RequestEmoticonPreComAction(int seat);
  void RequestEmoticonPosComAction(int seatAction, RingAction action);
  void RequestComEmoticonPostPlayerAction(RingAction action);

  // Free chips: (target, or 20 below 1) x 100 + the ad base amount, to the bankroll.
  void RequestGetMoneyAfterWatchAds(const Money& targetStake);

  void SetListener(RingListener* listener) { listener_ = listener; }
  // The next cards dealt, in deal order, before any random draw (tests, the developers' scene).
  void StackDeck(std::vector<int> cards) { stacked_ = std::move(cards); }
  // A computer seat's chips carried into the next hand (made when there is none yet).
  void SetSeatChips(int seat, const Money& chips);

  const RingRules& Rules() const { return rules_; }
  Phase GetPhase() const { return phase_; }
  bool IsGamePlaying() const { return phase_ != Phase::Idle && phase_ != Phase::Over; }
  // No betting is left in the hand, so its pots are paid (from the answer that ended it).
  bool IsBettingOver() const { return bettingOver_; }
  const std::vector<RingPlayer>& Players() const { return players_; }
  // A seat out of range reads the user's seat, and before the first hand an empty record.
  const RingPlayer& GetPlayer(int id) const;
  const std::vector<RingPot>& Pots() const { return pots_; }
  const Money& PotMoney() const { return potMoney_; }
  Money GetCurrentPotMoney() const;  // the pots plus this round's bets
  const Money& RoundBet(int seat) const { return roundBets_.at(static_cast<size_t>(seat)); }
  const Money& GetCurrentRaise() const { return level_; }
  const Money& GetLastRaise() const { return previousLevel_; }
  const Money& Stake() const { return stake_; }
  int CurrentRound() const { return round_; }
  int CurrentTurn() const { return turn_; }
  RingAction RoundAction() const { return roundAction_; }
  virtual std::vector<RingAction> GetListPossibleAction(int seat) const;
  int CountPlayerHaveMoneyLeftExceptMe(int myID) const;
  int CountPlayingPlayer() const;
  bool IsEndOfRoundVer2() const;
  // The seat a computer plays against: the first other seat still in, else the user.
  const RingPlayer& GetPlayerToCalculateMoveAgainst(int comSeatPos) const;

 protected:
  using ComputerMove = RingComputerMove;

  // The game's part.
  virtual std::vector<RingComputerCharacter> DrawCharacters(int playerCount) = 0;
  // The cards that open a betting round with the user's hand so far, or a run-out step's.
  virtual RingRoundCards RoundCards(int round, bool runOut) = 0;
  virtual CardHand ShowdownHand(int seat) const = 0;  // the five cards that play, scored
  virtual ComputerMove ChooseComputerMove(const RingComputerTurn& turn) = 0;
  // What the seat sees of its turn; a board game adds its board and speed.
  virtual RingComputerTurn TurnOf(int seat, std::span<const RingAction> legal) const;
  // The seat before the first to act in a round: -1 opens with the user.
  virtual int FirstTurnIndex() const { return -1; }
  virtual Money MinimumBet() const { return stake_; }
  // The largest round total a bet or raise may reach: the seat's chips plus its round bet, which
  // a pot limit may lower and nothing may raise.
  virtual Money MaximumAmount(int seat) const;
  // One pot's shares in pot order, adding up to the pot. By default the best hands among the
  // pot's seats still in, an exact tie dividing it (DividePot); a high-low game halves it first.
  // No shares: the pot is passed over.
  virtual std::vector<RingPotShare> SharePot(const RingPot& pot) const;
  // The pot's seats still in that hold its best hand, in pot order: more than one on an exact tie.
  std::vector<int> BestOfPot(const RingPot& pot) const;
  // The showdown strength of a seat still in, once the betting is over, which the pots compare:
  // that of the five that play, so of the seat's best five.
  cards::HandStrength StrengthAt(int seat) const { return strengths_.at(static_cast<size_t>(seat)); }
  void SetRaiseCap(int cap) { rules_.raiseCap = cap; }
  void SetPotLimit(bool on) { rules_.potLimit = on; }

  // The tests of the legal actions; each counts the seat's chips with its round bet.
  bool CanCall(int seat) const;
  bool CanCheck() const;
  bool CanBet(int seat) const;
  bool CanRaise(int seat) const;
  bool CanAllIn(int seat) const;

  // Seats the hand: checks Play, rebuilds the deck, makes the user's seat anew with the whole
  // bankroll, keeps or tops up the computers, deals cardsPerSeat to each in seat order and opens
  // round 0 with an empty main pot of every seat. The game then posts its forced bets.
  StartResult StartHand(int playerCount, const Money& stake, float turnDuration);
  // Whether StartHand would start a hand at this stake now, else why not; a game checks it before
  // it changes anything of its own for the hand.
  StartResult WouldStart(const Money& stake) const;
  // Each seat's ante straight into the main pot.
  void TakeAntes();
  // A forced bet into a seat's round bet, at most its chips.
  void PostBlind(int seat, const Money& amount);
  void SetRoundLevels(const Money& level, const Money& previousLevel, RingAction roundAction);
  // Opens the betting: the first turn after a pause, or when the table asks, whichever is first.
  void OpenBetting(double pauseSeconds);
  // Opens the betting for the table to ask for the first turn.
  void OpenBetting() { phase_ = Phase::AwaitTurn; }
  int DrawCard();
  // Opens a betting round: levels and round bets at 0, every seat still in yet to act, the turn
  // before FirstTurnIndex's seat.
  void ResetRound();
  // The cards of a showdown hand that the table lights: by default those that make its category.
  virtual std::vector<int> HighlightOf(const CardHand& hand) const;

  void Send(auto response) {
    if (listener_ != nullptr) listener_->OnResponse(std::move(response));
  }
  engine::Random& GetRandom();
  std::vector<RingPlayer> players_;
  Phase phase_ = Phase::Idle;

 private:
  bool IsLegal(int seat, RingAction action) const;
  bool RoundIsOver() const;
  void OpenTurn(int seat);
  void StartComputerTurn(int seat, const std::vector<RingAction>& legal);
  void OnTimeOut(uint64_t turn);
  bool Act(int seat, RingAction action, const Money& amount);
  void PutIn(int seat, const Money& chips);
  void EndRound();
  RingPotPlayer GatherRound();
  RingPotPlayer CalculatePotEndRound();
  void Settle();
  void ShowDown();
  void FinishHand(bool allFold);
  // Every wait dropped and the hand closed, whatever was paid.
  void Halt();
  std::vector<RingSeatState> SeatStates() const;

  RingRules rules_;
  std::unique_ptr<RingTimer> ownTimer_;
  RingTimer* timer_;
  RingListener* listener_ = nullptr;
  std::vector<int> stacked_;
  std::vector<int> deck_;

  Money stake_;
  float turnDuration_ = 0;
  int round_ = 0;
  int turn_ = -1;
  int raiseCount_ = 0;
  Money level_;
  Money previousLevel_;
  RingAction roundAction_ = RingAction::NONE;
  std::vector<Money> roundBets_;
  std::vector<RingPot> pots_;
  Money potMoney_;
  std::vector<RingAction> legal_;  // of the open turn
  uint64_t turnSerial_ = 0;        // every turn, wait and hand has its own
  // The move a computer's think time ends with.
  int computerSeat_ = 0;
  ComputerMove computerMove_;
  bool bettingOver_ = false;
  bool roundGathered_ = false;  // by the answer that closed the round, before its end is shown
  bool sharesHeld_ = false;     // the pots are paid, and a stop before the next hand takes them back
  RingPotPlayer gatheredReturn_{-1, 0};
  int runOutRound_ = 0;
  std::vector<RingShowdownHand> showdown_;
  std::vector<cards::HandStrength> strengths_;  // by seat
  RingEndGameResponse result_;
};

}  // namespace baize
