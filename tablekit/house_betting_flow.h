// HouseBettingFlow: the betting between hands of every house poker table, without a window.
//
// The player stakes on an ordered list of spots: the ante (laid on one to three ante spots at
// once), then each side bet that is switched on, which the table first asks about (enter or
// skip). Chips, clear and last bet act on the spot of the phase; the last spot's confirmation, or
// a rebet, deals. Every path to a deal is the same one: an ante above 0, the bankroll test, the
// stakes remembered, the fee, the request. Each action first tests that the bankroll covers every
// stake it would leave on the felt; a failed test opens the not-enough-money offer and changes
// nothing. Input that the phase does not offer is ignored, so a late tap cannot place a stake
// over a dealt hand.
//
// The table is the flow's host: it draws what the flow tells it and asks its server to deal.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "shell/money.h"

namespace baize {

// One side bet of a table.
struct HouseSideBet {
  // A chip bet takes chips from the tray; a fixed one is only asked yes or no, for its share of
  // the ante; a chosen one is the amount the table's picker shows at the yes (0: no bet).
  enum class Stake { Chips, HalfAnte, OneAnte, Chosen };
  // What a hand dealt without this bet remembers for its last-bet button.
  enum class WhenSkipped { KeepsLast, RemembersAnte };
  Stake stake = Stake::Chips;
  WhenSkipped skipped = WhenSkipped::KeepsLast;
  // Whether the player has the bet switched on; read at every ask and rebet.
  std::function<bool()> isOn = [] { return true; };
  // Whether a rebet stakes the bet's remembered amount (its last stake above 0, also after hands
  // dealt without it) rather than the last hand's stake.
  bool rebetsRemembered = false;
  // A chosen stake: what the picker shows.
  std::function<Money()> chosen = [] { return Money(); };
};

struct HouseBettingRules {
  int anteSpots = 1;
  std::vector<HouseSideBet> sideBets;
  bool hasRebet = true;
  // Whether a side bet's phase offers the rebet too, while its spot is empty: the bet's
  // remembered stake (none when it has none) joins the ante in place, and the hand deals.
  bool rebetsFromSidePhase = false;
  bool hasFee = true;
  // Antes the bankroll must hold beyond the stakes, for a table whose hand can ask for more.
  int reserveAntes = 0;
  // Seconds, at speed 1, from a confirmation to the next ask, and from a rebet to its deal.
  double stepDelay = 0.2;
  double rebetDelay = 1.0;
  // Seconds, at speed 1, from the yes to the last side bet of a fixed stake to its deal; below 0
  // the step's pause.
  double enteredDealDelay = -1;
  // Seconds, at speed 1, that the buttons stay hidden after a clear and after a last bet, so a
  // quick second tap cannot land on a button that is about to change (0: they show at once).
  double clearDelay = 0;
  double lastBetDelay = 0;
  // Whether the step's pause and the last bet's are clock seconds, the same at every speed.
  bool stepDelayUnscaled = false;
  bool lastBetDelayUnscaled = false;
  // Whether the trail goes to the next side bet as its step begins, rather than at its ask.
  bool trailLeadsStep = false;
  // Whether a short start (a confirmation with no side bet left to ask, before the last one's
  // own deal button) logs the start of a game as the deal button does.
  bool shortStartLogs = true;
  // Whether a short start deals at once rather than after the step's pause.
  bool shortStartAtOnce = false;
  // A deal the bankroll no longer covers (it can fall while chips lie on the felt): the chips go
  // back and betting starts again on an empty ante, rather than waiting with the stakes in place.
  bool shortDealReturnsChips = false;
  // Whether each chip on the ante makes the ante so far the remembered one, so that a clear
  // offers it again at once (rather than only a dealt ante).
  bool chipRemembersAnte = false;
};

// How a hand came to be dealt: the deal button (the last side bet's confirmation or its "no"),
// a confirmation with nothing left to ask, or a rebet.
enum class HouseDealPath { DealButton, ShortStart, Rebet };

enum class HousePhase {
  Closed,   // the table has not opened betting yet: every input is ignored
  Ante,     // chips go to the ante
  Ask,      // the side bet of Spot() is offered: enter or skip
  Side,     // chips go to the side bet of Spot()
  Pending,  // a step is on its way (to an ask or to a deal): input is ignored
  Hand,     // the hand is dealt: only its own bets, through CanBet
};

// What the table does for the flow.
class HouseBettingHost {
 public:
  virtual ~HouseBettingHost() = default;

  struct Buttons {
    HousePhase phase = HousePhase::Ante;
    int spot = 0;               // 0 the ante, 1.. the side bets
    bool showLastBet = false;   // the spot is empty and has a remembered stake
    bool showRebet = false;     // with the last-bet button, in the ante phase (or a side phase)
    bool confirmDeals = false;  // the spot's confirmation deals: no side bet is left to ask
  };
  // Hides every button and shows the phase's set.
  virtual void ShowBettingButtons(const Buttons& buttons) = 0;
  virtual void HideButtons() = 0;
  virtual void ShowTray(bool shown) = 0;
  virtual void TrailTo(int spot) = 0;
  // The stakes on the felt, and the bankroll less the stakes not yet taken.
  virtual void ShowStakes(const Money& onTable, const Money& available) = 0;
  // Chips for a stake added to a spot (an ante lands on each ante spot), and the spot's new total.
  virtual void PlaceChips(int spot, const Money& added, const Money& spotTotal) = 0;
  virtual void ClearChips(int spot) = 0;
  virtual void NotEnoughMoney(const Money& needed) = 0;
  // Runs step after seconds at speed 1, scaled by the table's speed; a step may run at once.
  virtual void After(double seconds, std::function<void()> step) = 0;
  // Runs step after seconds of the clock, whatever the speed.
  virtual void AfterUnscaled(double seconds, std::function<void()> step) = 0;
  virtual Money Bankroll() const = 0;
  // The deal: the fee first when the table has one, then the stakes (the ante first, then each
  // side bet) go to the server, which takes them. The stakes were tested and remembered.
  virtual void TakeFee() = 0;
  virtual void Deal(std::span<const Money> stakes, bool byRebet) = 0;
};

class HouseBettingFlow {
 public:
  HouseBettingFlow(HouseBettingRules rules, HouseBettingHost& host);

  // Opens betting in the ante phase. remembered: the last-bet amount of each spot, ante first; a
  // missing one is 0. They are also the stakes a rebet repeats until a hand is dealt.
  void Open(std::span<const Money> remembered);

  void OnChip(const Money& value);
  void OnClear();
  void OnLastBet();
  // Confirms the phase's spot: on to the next side bet that is on, or the deal.
  void OnOk();
  // At an ask: bet on the side bet (a fixed stake is placed and confirmed at once).
  void OnEnter();
  // At an ask: no bet, go on.
  void OnSkip();
  void OnDeal();
  void OnRebet();

  // In a hand: whether the bankroll covers a new bet. If not, the offer opens and nothing changes.
  bool CanBet(const Money& bet);
  // A bet of the hand joins the stakes on the felt.
  void AddHandBet(const Money& bet);
  // A settled side bet leaves the stakes on the felt.
  void Settled(int spot);
  // One of the ante spots (a blind beside the ante, say) has left the felt.
  void SettledAnteSpot();
  // The main bets (the ante and the hand's own bets) have left the felt; the side bets stay.
  void SettledMainBets();
  // The hand's own bets (a raise) have left the felt, the ante spots settled one by one.
  void SettledHandBets();
  // The hand is over, its chips are booked and shown: every stake back to 0, the ante phase.
  void EndHand();
  // Shows the stakes and bankroll again, after the bankroll changed.
  void Refresh() const;
  // While betting, shows the phase's buttons, tray and stakes again, after the table hid them
  // for a show of its own; otherwise nothing.
  void Reshow();

  HousePhase Phase() const { return phase_; }
  int Spot() const { return spot_; }
  bool IsBetting() const;
  // A spot's stake; the ante's is the stake of one ante spot.
  const Money& Stake(int spot) const { return stakes_.at(spot); }
  // The stakes placed: the ante times its spots, and the side bets.
  Money Total() const;
  // What lies on the felt: the total while betting; in a hand, with its bets, less settled bets.
  Money OnTable() const;
  // The stakes the server has not taken yet: the total until the deal, then none.
  Money PendingStakes() const;
  const std::vector<Money>& Remembered() const { return remembered_; }
  const std::vector<Money>& LastDealt() const { return lastDealt_; }
  HouseDealPath LastDealPath() const { return lastPath_; }
  const HouseBettingRules& Rules() const { return rules_; }

 private:
  int SpotCount() const { return static_cast<int>(stakes_.size()); }
  // The ante times its spots, and the side bets, of a list of stakes by spot.
  Money TotalOf(std::span<const Money> stakes) const;
  bool IsSideOn(int spot) const;
  bool IsFixed(int spot) const;
  Money FixedStake(int spot) const;
  // Whether the bankroll holds total and the reserve for that ante; opens the offer if not.
  bool Covers(const Money& total, const Money& ante);
  int NextSideBet(int after) const;
  void ShowPhase();
  // ShowPhase after a pause (at speed 1 unless unscaled), with the buttons hidden meanwhile (none:
  // at once).
  void ShowPhaseAfter(double seconds, bool unscaled);
  void Later(double seconds, bool unscaled, std::function<void()> step);
  void Add(int spot, const Money& value);
  void GoOn(double delay, bool unscaled);
  void Ask(int spot);
  void Deal(HouseDealPath path);
  std::optional<std::vector<Money>> RebetStakes() const;
  // The deal of a confirmation or a "no" on the phase's spot: the button only on the last spot.
  HouseDealPath PathFromSpot() const;

  HouseBettingRules rules_;
  HouseBettingHost& host_;
  HousePhase phase_ = HousePhase::Closed;
  HousePhase resumePhase_ = HousePhase::Ante;  // where a refused pending deal returns
  int spot_ = 0;
  std::vector<Money> stakes_;
  std::vector<Money> remembered_;
  std::vector<Money> lastDealt_;
  Money handBets_;
  Money settled_;
  HouseDealPath lastPath_ = HouseDealPath::DealButton;
};

}  // namespace baize
