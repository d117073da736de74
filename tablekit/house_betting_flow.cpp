/*
 * Runs the betting before a hand against the house and keeps the sums while it is played. The
 * phase goes from Ante through Ask, and Side where chips are laid, for each side bet that is on;
 * Pending covers the pauses between steps, and Hand starts at the deal. Spot 0 is the ante and
 * spot i is side bet i, whose rule sits at index i - 1. The host does the drawing, timing and
 * money, while this code decides the stakes and checks them against the bankroll. Open comes
 * first, and EndHand returns to the ante after each hand.
 */
#include "tablekit/house_betting_flow.h"

#include <cassert>
#include <optional>
#include <utility>

namespace baize {

HouseBettingFlow::HouseBettingFlow(HouseBettingRules rules, HouseBettingHost& host)
    : rules_(std::move(rules)), host_(host) {
  // Totals multiply the ante by this count, so at 0 the ante would cost nothing.
  assert(rules_.anteSpots >= 1);
  // Read from rules_, because the parameter has been moved from.
  const size_t spots = rules_.sideBets.size() + 1;
  stakes_.assign(spots, Money());
  remembered_.assign(spots, Money());
  lastDealt_.assign(spots, Money());
}

void HouseBettingFlow::Open(std::span<const Money> remembered) {
  for (int i = 0; i < SpotCount(); ++i) {
    // A shorter list is filled up with zeros and surplus entries are ignored.
    remembered_[i] = i < static_cast<int>(remembered.size()) ? remembered[i] : Money();
  }
  // Lets a rebet be offered before the first hand has been dealt.
  lastDealt_ = remembered_;
  EndHand();
}

bool HouseBettingFlow::IsBetting() const {
  return phase_ == HousePhase::Ante || phase_ == HousePhase::Ask || phase_ == HousePhase::Side;
}

// For side bets only, so spot must be at least 1. A bet without an isOn function is always on.
bool HouseBettingFlow::IsSideOn(int spot) const {
  const auto& bet = rules_.sideBets[spot - 1];
  return !bet.isOn || bet.isOn();
}

bool HouseBettingFlow::IsFixed(int spot) const {
  // The ante is never fixed, and the test also keeps spot - 1 from going below 0.
  if (spot <= 0) return false;
  const HouseSideBet::Stake stake = rules_.sideBets[spot - 1].stake;
  return stake == HouseSideBet::Stake::HalfAnte || stake == HouseSideBet::Stake::OneAnte;
}

// With an ante of 50 a HalfAnte bet is 25. Any other kind gets the full ante, so ask IsFixed
// first.
Money HouseBettingFlow::FixedStake(int spot) const {
  return rules_.sideBets[spot - 1].stake == HouseSideBet::Stake::HalfAnte ? stakes_[0] / 2 : stakes_[0];
}

// stakes[0] is the ante of one spot: 10 on two spots with a side bet of 5 makes 25.
Money HouseBettingFlow::TotalOf(std::span<const Money> stakes) const {
  Money total = stakes[0] * rules_.anteSpots;
  for (size_t i = 1; i < stakes.size(); ++i) total += stakes[i];
  return total;
}

Money HouseBettingFlow::Total() const { return TotalOf(stakes_); }

// What still lies on the table: the stakes and the bets made during the hand, less what has been
// settled.
Money HouseBettingFlow::OnTable() const { return Total() + handBets_ - settled_; }

// Until the deal the stakes are only laid out, so Refresh takes them off the bankroll it shows;
// from the deal on they are no longer taken off here.
Money HouseBettingFlow::PendingStakes() const { return phase_ == HousePhase::Hand ? Money() : Total(); }

bool HouseBettingFlow::Covers(const Money& total, const Money& ante) {
  // Beyond the total, some antes must stay in reserve: a total of 25 with an ante of 10 and two
  // reserve antes needs 45. The host is told of a shortage here, so callers just stop.
  const Money needed = total + ante * rules_.reserveAntes;
  if (host_.Bankroll() >= needed) return true;
  host_.NotEnoughMoney(needed);
  return false;
}

// Returns 0 when no side bet is left, which cannot be mistaken for one since 0 is the ante. Each
// call asks isOn again, so a bet switched off meanwhile is passed over.
int HouseBettingFlow::NextSideBet(int after) const {
  for (int i = after + 1; i < SpotCount(); ++i) {
    if (IsSideOn(i)) return i;
  }
  return 0;
}

void HouseBettingFlow::Reshow() {
  if (IsBetting()) ShowPhase();
}

void HouseBettingFlow::Refresh() const { host_.ShowStakes(OnTable(), host_.Bankroll() - PendingStakes()); }

void HouseBettingFlow::ShowPhase() {
  HouseBettingHost::Buttons buttons;
  buttons.phase = phase_;
  buttons.spot = spot_;
  const bool empty = stakes_[spot_] <= 0;
  buttons.showLastBet = empty && remembered_[spot_] > 0;
  const bool sideRebet = phase_ == HousePhase::Side && empty && rules_.rebetsFromSidePhase;
  buttons.showRebet = rules_.hasRebet && ((phase_ == HousePhase::Ante && buttons.showLastBet) || sideRebet);
  // With no side bet left to ask, confirming this spot deals the hand.
  buttons.confirmDeals = NextSideBet(spot_) == 0;
  host_.ShowBettingButtons(buttons);
  // The tray is up in just the two phases in which OnChip takes chips.
  host_.ShowTray(phase_ == HousePhase::Ante || phase_ == HousePhase::Side);
  host_.TrailTo(spot_);
  Refresh();
}

void HouseBettingFlow::Add(int spot, const Money& value) {
  stakes_[spot] += value;
  host_.PlaceChips(spot, value, stakes_[spot]);
}

void HouseBettingFlow::OnChip(const Money& value) {
  if ((phase_ != HousePhase::Ante && phase_ != HousePhase::Side) || value <= 0) return;
  // A chip on the ante is paid once for each ante spot: 5 on two spots costs 10, while stakes_[0]
  // grows by 5.
  const Money added = spot_ == 0 ? value * rules_.anteSpots : value;
  // The reserve is measured by the ante as it would be after this chip.
  if (!Covers(Total() + added, spot_ == 0 ? stakes_[0] + value : stakes_[0])) return;
  Add(spot_, value);
  if (spot_ == 0 && rules_.chipRemembersAnte) remembered_[0] = stakes_[0];
  ShowPhase();
}

void HouseBettingFlow::OnClear() {
  if (phase_ != HousePhase::Ante && phase_ != HousePhase::Side) return;
  stakes_[spot_] = 0;
  host_.ClearChips(spot_);
  ShowPhaseAfter(rules_.clearDelay, false);
}

void HouseBettingFlow::OnLastBet() {
  // Works on an empty spot only, so the last bet never lands on top of chips.
  if ((phase_ != HousePhase::Ante && phase_ != HousePhase::Side) || stakes_[spot_] > 0) return;
  const Money amount = remembered_[spot_];
  if (amount <= 0) return;
  const Money added = spot_ == 0 ? amount * rules_.anteSpots : amount;
  if (!Covers(Total() + added, spot_ == 0 ? amount : stakes_[0])) return;
  Add(spot_, amount);
  ShowPhaseAfter(rules_.lastBetDelay, rules_.lastBetDelayUnscaled);
}

// The stakes show at once; the phase's buttons come back after the pause, unless the phase has
// moved on meanwhile (a chip shows them itself).
void HouseBettingFlow::ShowPhaseAfter(double seconds, bool unscaled) {
  if (seconds <= 0) {
    ShowPhase();
    return;
  }
  // Only the buttons go; the phase stays, so chips are still taken during the pause.
  host_.HideButtons();
  Refresh();
  const HousePhase phase = phase_;
  const int spot = spot_;
  Later(seconds, unscaled, [this, phase, spot] {
    if (phase_ == phase && spot_ == spot) ShowPhase();
  });
}

void HouseBettingFlow::Later(double seconds, bool unscaled, std::function<void()> step) {
  if (unscaled) {
    host_.AfterUnscaled(seconds, std::move(step));
  } else {
    host_.After(seconds, std::move(step));
  }
}

void HouseBettingFlow::OnOk() {
  if ((phase_ != HousePhase::Ante && phase_ != HousePhase::Side) || stakes_[0] <= 0) return;
  // The last spot's confirmation is the deal button; the ante's waits like any other step.
  if (phase_ == HousePhase::Side && NextSideBet(spot_) == 0) {
    Deal(PathFromSpot());
    return;
  }
  GoOn(rules_.stepDelay, rules_.stepDelayUnscaled);
}

// To the next side bet's ask after the table's pause; the deal when none is left.
void HouseBettingFlow::GoOn(double delay, bool unscaled) {
  const int next = NextSideBet(spot_);
  if (next == 0 && rules_.shortStartAtOnce) {
    Deal(HouseDealPath::ShortStart);
    return;
  }
  // Kept so that a deal refused after the pause can give this phase back.
  resumePhase_ = phase_;
  phase_ = HousePhase::Pending;
  host_.HideButtons();
  host_.ShowTray(false);
  if (next != 0 && rules_.trailLeadsStep) host_.TrailTo(next);
  Later(delay, unscaled, [this, next] {
    // The hand may have been reset during the pause; the step must then do nothing.
    if (phase_ != HousePhase::Pending) return;
    if (next == 0) {
      Deal(HouseDealPath::ShortStart);
    } else {
      Ask(next);
    }
  });
}

void HouseBettingFlow::Ask(int spot) {
  phase_ = HousePhase::Ask;
  spot_ = spot;
  ShowPhase();
}

void HouseBettingFlow::OnEnter() {
  if (phase_ != HousePhase::Ask) return;
  if (rules_.sideBets[spot_ - 1].stake == HouseSideBet::Stake::Chosen) {
    const Money stake = rules_.sideBets[spot_ - 1].chosen();
    // A chosen stake of 0 lays no chips but still moves on as if entered.
    if (stake > 0) {
      if (!Covers(Total() + stake, stakes_[0])) return;
      Add(spot_, stake);
    }
    if (NextSideBet(spot_) == 0) {
      Deal(PathFromSpot());
    } else {
      GoOn(rules_.stepDelay, rules_.stepDelayUnscaled);
    }
    return;
  }
  if (IsFixed(spot_)) {
    const Money stake = FixedStake(spot_);
    if (!Covers(Total() + stake, stakes_[0])) return;
    Add(spot_, stake);
    const bool last = NextSideBet(spot_) == 0;
    // A delay of 0 or more replaces the usual pause before the deal; a negative one keeps the
    // usual step.
    if (last && rules_.enteredDealDelay >= 0) {
      GoOn(rules_.enteredDealDelay, false);
    } else {
      GoOn(rules_.stepDelay, rules_.stepDelayUnscaled);
    }
    return;
  }
  // A bet that is neither chosen nor fixed is laid with chips, so the tray opens for it.
  phase_ = HousePhase::Side;
  ShowPhase();
}

void HouseBettingFlow::OnSkip() {
  if (phase_ != HousePhase::Ask) return;
  if (NextSideBet(spot_) == 0) {
    Deal(PathFromSpot());
    return;
  }
  GoOn(rules_.stepDelay, rules_.stepDelayUnscaled);
}

void HouseBettingFlow::OnDeal() {
  // Pending and Hand are refused, so a second press cannot deal again.
  if (phase_ != HousePhase::Ante && phase_ != HousePhase::Ask && phase_ != HousePhase::Side) return;
  Deal(HouseDealPath::DealButton);
}

HouseDealPath HouseBettingFlow::PathFromSpot() const {
  // Counts as the deal button only on the very last spot. With three side bets and the third
  // switched off, ending on spot 2 is a short start.
  return spot_ == SpotCount() - 1 ? HouseDealPath::DealButton : HouseDealPath::ShortStart;
}

void HouseBettingFlow::Deal(HouseDealPath path) {
  if (stakes_[0] <= 0) return;
  // Checked again at the deal, since the bankroll is read anew each time.
  if (!Covers(Total(), stakes_[0])) {
    if (rules_.shortDealReturnsChips) {
      // The chips are cleared before EndHand, which sets to 0 the stakes tested here.
      for (int i = 0; i < SpotCount(); ++i) {
        if (stakes_[i] > 0) host_.ClearChips(i);
      }
      EndHand();
      return;
    }
    // A pending step that cannot deal gives the table back its buttons, with the bets in place.
    if (phase_ == HousePhase::Pending) {
      phase_ = resumePhase_;
      ShowPhase();
    }
    return;
  }
  // Any phase left open by the deal button skips the side bets not yet asked: stakes are final.
  remembered_[0] = stakes_[0];
  // A skipped side bet keeps its older remembered stake, unless its rule makes it remember the
  // ante.
  for (int i = 1; i < SpotCount(); ++i) {
    if (stakes_[i] > 0) {
      remembered_[i] = stakes_[i];
    } else if (rules_.sideBets[i - 1].skipped == HouseSideBet::WhenSkipped::RemembersAnte) {
      remembered_[i] = stakes_[0];
    }
  }
  // The exact stakes, zeros included, so a rebet repeats skipped bets as skipped; remembered_
  // keeps the older amounts.
  lastDealt_ = stakes_;
  lastPath_ = path;
  // Set before the host deals, so a CanBet call made from within the deal already finds the hand
  // open.
  phase_ = HousePhase::Hand;
  host_.HideButtons();
  host_.ShowTray(false);
  if (rules_.hasFee) host_.TakeFee();
  host_.Deal(stakes_, path == HouseDealPath::Rebet);
  Refresh();
}

// The stakes a rebet adds: in the ante phase the last hand's again, in a side phase that offers
// it the side bet's remembered stake beside the ante in place; none when the phase has no rebet.
std::optional<std::vector<Money>> HouseBettingFlow::RebetStakes() const {
  if (!rules_.hasRebet) return std::nullopt;
  std::vector<Money> added(stakes_.size(), Money());
  if (phase_ == HousePhase::Side && rules_.rebetsFromSidePhase && stakes_[spot_] <= 0) {
    added[spot_] = remembered_[spot_];
    return added;
  }
  // In the ante phase a rebet needs an empty ante spot and an earlier ante to repeat.
  if (phase_ != HousePhase::Ante || stakes_[0] > 0 || lastDealt_[0] <= 0) return std::nullopt;
  added = lastDealt_;
  for (int i = 1; i < SpotCount(); ++i) {
    // Such a bet returns with its remembered stake even if it was skipped last hand. The next line
    // must come after this one, so that a bet now switched off is dropped either way.
    if (rules_.sideBets[i - 1].rebetsRemembered) added[i] = remembered_[i];
    if (!IsSideOn(i)) added[i] = 0;
  }
  return added;
}

void HouseBettingFlow::OnRebet() {
  const std::optional<std::vector<Money>> added = RebetStakes();
  // In a side phase the added ante is 0, so the reserve follows the ante in place; in the ante
  // phase it follows the added one.
  if (!added || !Covers(Total() + TotalOf(*added), stakes_[0] + (*added)[0])) return;
  resumePhase_ = phase_;
  phase_ = HousePhase::Pending;
  host_.HideButtons();
  host_.ShowTray(false);
  for (int i = 0; i < SpotCount(); ++i) {
    if ((*added)[i] <= 0) continue;
    Add(i, (*added)[i]);
    host_.TrailTo(i);
  }
  Refresh();
  host_.After(rules_.rebetDelay, [this] {
    // A reset during the pause leaves Pending, and then nothing is dealt.
    if (phase_ == HousePhase::Pending) Deal(HouseDealPath::Rebet);
  });
}

// Only asks whether the bet can be paid, without a reserve; AddHandBet records it.
bool HouseBettingFlow::CanBet(const Money& bet) {
  if (phase_ != HousePhase::Hand) return false;
  if (host_.Bankroll() >= bet) return true;
  host_.NotEnoughMoney(bet);
  return false;
}

void HouseBettingFlow::AddHandBet(const Money& bet) { handBets_ += bet; }

// Settling spot 0 takes the antes of all ante spots off the table: three antes of 10 make 30.
// SettledAnteSpot takes off a single 10, so using both for the same ante would subtract it twice.
void HouseBettingFlow::Settled(int spot) { settled_ += spot == 0 ? stakes_[0] * rules_.anteSpots : stakes_[spot]; }

void HouseBettingFlow::SettledAnteSpot() { settled_ += stakes_[0]; }

// Includes the hand bets, so SettledHandBets must not follow for the same bets.
void HouseBettingFlow::SettledMainBets() { settled_ += stakes_[0] * rules_.anteSpots + handBets_; }

void HouseBettingFlow::SettledHandBets() { settled_ += handBets_; }

// Clears the sums but keeps the remembered and last dealt stakes, from which the next hand offers
// its last bet and rebet. Phase and spot are set before ShowPhase, which reads both.
void HouseBettingFlow::EndHand() {
  for (auto& stake : stakes_) stake = 0;
  handBets_ = 0;
  settled_ = 0;
  phase_ = HousePhase::Ante;
  spot_ = 0;
  ShowPhase();
}

}  // namespace baize
