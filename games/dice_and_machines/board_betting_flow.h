// BoardBettingFlow: the betting of a board table, without a window. A board is many bet spots
// that one roll or one deal settles at once (Sic Bo's 52, PokerBo's 9); no decision follows the
// start.
//
// The player taps spots with the chip selected in the tray; a mode turns taps into doubling a
// spot's stake or deleting it. Every stake stays pending until the start, where the server takes
// them all: the money shown is the bankroll less the board. Each action first tests that the
// bankroll covers every stake it would leave on the board; a failed test opens the not-enough-
// money offer and changes nothing. The start is refused, the stakes kept, when the bankroll no
// longer covers the board (a fee or a refill elsewhere can lower it). While a placement's chips
// land (the lock) and from the start to the end of the round, input is ignored, so no tap can
// change a board that is being settled; a table's rules say whether the short locks after a tap
// also hold off its start and clear, or only the taps that place chips.
//
// The table is the flow's host: it draws what the flow tells it and asks its server to start.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "shell/money.h"

namespace baize {

// A pause of input: seconds at speed 1, scaled by the table's speed or in real time.
struct BoardLock {
  constexpr BoardLock(double lockSeconds = 0, bool speedScaled = true) : seconds(lockSeconds), scaled(speedScaled) {}
  double seconds;
  bool scaled;
};

struct BoardBettingRules {
  int spotCount = 0;
  // The last bet a start remembers: each staked spot's stake, the others keeping theirs from
  // earlier rounds (merged), or exactly the board started (replaced).
  enum class LastBet { Merged, Replaced };
  LastBet lastBet = LastBet::Replaced;
  // Whether the table has a double mode (a tap doubles a staked spot), beside double-all.
  bool hasDoubleMode = false;
  // The amount a refused tap asks for: the board with the tap (true), or the tap alone against
  // the money shown (false).
  bool offerCountsBoard = true;
  // How long input stays locked: after each chip placed; after a delete (every one, or only one
  // that empties the board); after the board is cleared at once.
  BoardLock placeLock = {};
  BoardLock deleteLock = {};
  bool everyDeleteLocks = false;
  BoardLock clearLock = {};
  // Whether those locks hold off every input (true), or only spot taps, the last bet and
  // double-all, leaving the start and the clear free.
  bool lockHoldsAll = true;
  // The order stakes are walked in (doubled, started, remembered): the order the spots were
  // first staked in (true), or the board's.
  bool keepsStakeOrder = false;
  // Whether the buttons stay hidden while a repeat or a double-all lays its chips.
  bool hidesButtonsWhilePlacing = false;
  // The pause at speed 1 between the spots of a repeat or a double-all: a function of how many
  // spots it places (0: all in the same step).
  std::function<double(int spots)> repeatStep = [](int) { return 0.0; };
};

enum class BoardMode { Place, Double, Delete };

enum class BoardPhase {
  Closed,   // the table has not opened betting yet: every input is ignored
  Betting,  // taps place, double or delete
  Round,    // started: every input is ignored until EndRound
};

// One spot's chips to lay: what is added and the spot's new stake.
struct BoardPlacement {
  int spot = 0;
  Money added;
  Money total;
};

// What the table does for the flow.
class BoardBettingHost {
 public:
  virtual ~BoardBettingHost() = default;

  // The buttons of an empty board (last bet) or a staked one (start), and the mode's look.
  virtual void ShowBoardButtons(bool empty, BoardMode mode) = 0;
  virtual void HideButtons() = 0;
  // The stakes on the board, and the bankroll less them.
  virtual void ShowStakes(const Money& onBoard, const Money& available) = 0;
  // Chips for one spot, or for several in turn (a repeat, a double-all); done runs once the last
  // have landed, and the lock holds until then.
  virtual void PlaceChips(const BoardPlacement& placement) = 0;
  virtual void PlaceChipsInTurn(std::vector<BoardPlacement> placements, double step, std::function<void()> done) = 0;
  // One spot's chips back to the player, or every spot's.
  virtual void ClearChips(int spot) = 0;
  virtual void ClearAllChips() = 0;
  virtual void NotEnoughMoney(const Money& needed) = 0;
  // A start with nothing on the board.
  virtual void NoBet() = 0;
  // Runs step after seconds at speed 1, scaled by the table's speed.
  virtual void After(double seconds, std::function<void()> step) = 0;
  virtual Money Bankroll() const = 0;
  // The start: the stakes by spot go to the server, which takes them; they were tested and
  // remembered (Remembered) just before.
  virtual void Start(std::span<const Money> stakes) = 0;
  // Runs step after seconds of real time, whatever the speed.
  virtual void AfterUnscaled(double seconds, std::function<void()> step) { After(seconds, std::move(step)); }
  // A lock began (true) or the last one ended (false), while betting.
  virtual void LockChanged(bool /*locked*/) {}
};

class BoardBettingFlow {
 public:
  BoardBettingFlow(BoardBettingRules rules, BoardBettingHost& host);

  // Opens betting on an empty board. remembered: the last bet by spot (missing spots are 0);
  // order: the spots it is laid in, when the table keeps the stake order (the rest follow).
  void Open(std::span<const Money> remembered, std::span<const int> order = {});

  // A tap on a spot, with the tray's selected chip.
  void OnSpot(int spot, const Money& chip);
  // Switches the delete mode; switched on with at most one staked spot, it clears the board and
  // goes off again.
  void OnDeleteMode();
  // Switches the double mode: on with one staked spot it doubles that one, on an empty board it
  // repeats the last bet and goes off again.
  void OnDoubleMode(const Money& chip);
  // Doubles every stake; on an empty board it places the chip on the first spot.
  void OnDoubleAll(const Money& chip);
  // The last bet on an empty board.
  void OnLastBet();
  // Every stake back.
  void OnClearAll();
  // Back to placing chips (a table whose chip choice leaves the modes).
  void LeaveModes();
  void OnStart();

  // Whether the bankroll covers the board with amount more; if not, the offer opens.
  bool Covers(const Money& amount);
  // The round's chips are booked and shown: the board empties, modes off, betting again.
  void EndRound();
  // Shows the stakes and the money again, after the bankroll changed.
  void Refresh() const;

  BoardPhase Phase() const { return phase_; }
  BoardMode Mode() const { return mode_; }
  bool IsLocked() const { return locks_ > 0 || placing_ > 0; }
  // Whether input is taken now: betting, and no placement landing.
  bool TakesInput() const { return phase_ == BoardPhase::Betting && !IsLocked(); }
  // Whether the start and the clear are taken now: the same, unless the short locks leave them.
  bool TakesStartAndClear() const {
    return phase_ == BoardPhase::Betting && placing_ == 0 && (locks_ == 0 || !rules_.lockHoldsAll);
  }
  const Money& Stake(int spot) const { return stakes_.at(spot); }
  std::span<const Money> Stakes() const { return stakes_; }
  int StakedSpots() const;
  // The stakes on the board, also once started until the round ends.
  const Money& Total() const { return total_; }
  // The stakes the server has not taken yet: the total until the start, then none.
  Money PendingStakes() const { return phase_ == BoardPhase::Round ? Money{} : total_; }
  const std::vector<Money>& Remembered() const { return remembered_; }
  // The staked spots in the order the table walks them (Rules().keepsStakeOrder).
  std::vector<int> StakeOrder() const;
  // The remembered spots in the order a repeat lays them.
  std::vector<int> RememberedOrder() const;
  const BoardBettingRules& Rules() const { return rules_; }

 private:
  void Lock(const BoardLock& lock);
  void Unlock();
  std::vector<int> Ordered(const std::vector<Money>& amounts, const std::vector<int>& order) const;
  void ShowBoard();
  void Add(int spot, const Money& amount);
  void Delete(int spot);
  void PlaceInTurn(std::vector<BoardPlacement> placements);

  BoardBettingRules rules_;
  BoardBettingHost& host_;
  BoardPhase phase_ = BoardPhase::Closed;
  BoardMode mode_ = BoardMode::Place;
  int locks_ = 0;
  int placing_ = 0;
  std::vector<Money> stakes_;
  std::vector<Money> remembered_;
  std::vector<int> order_;
  std::vector<int> rememberedOrder_;
  Money total_;
};

}  // namespace baize
