/*
 * Keeps the stakes of a betting board and decides which inputs may change them, while the host
 * draws the chips and runs the delays. An accepted tap or repeat books its amounts here at once
 * and then has the host lay the chips, with input locked until they land or the lock runs out.
 * Short locks and chips being laid in turn are counted separately, because a start may be allowed
 * during the first but not the second. Starting remembers the board and hands the stakes to the
 * host; EndRound then empties it for the next bets.
 */
#include "games/dice_and_machines/board_betting_flow.h"

#include <algorithm>
#include <utility>

namespace baize {

// The vectors are sized from rules_, which is declared before them and so already initialised. The
// host is held by reference and must outlive the flow.
BoardBettingFlow::BoardBettingFlow(BoardBettingRules rules, BoardBettingHost& host)
    : rules_(std::move(rules)),
      host_(host),
      stakes_(static_cast<size_t>(rules_.spotCount)),
      remembered_(static_cast<size_t>(rules_.spotCount)) {}

void BoardBettingFlow::Open(std::span<const Money> remembered, std::span<const int> order) {
  std::fill(remembered_.begin(), remembered_.end(), Money{});
  // Spots beyond a short list stay at the zero just filled in, and entries beyond the board are
  // dropped. The order is taken unchecked, as Ordered skips spots that do not fit.
  std::copy_n(remembered.begin(), std::min(remembered.size(), remembered_.size()), remembered_.begin());
  rememberedOrder_.assign(order.begin(), order.end());
  std::fill(stakes_.begin(), stakes_.end(), Money{});
  order_.clear();
  total_ = 0;
  mode_ = BoardMode::Place;
  phase_ = BoardPhase::Betting;
  ShowBoard();
}

int BoardBettingFlow::StakedSpots() const {
  return static_cast<int>(std::count_if(stakes_.begin(), stakes_.end(), [](const Money& m) { return m > 0; }));
}

// Tests the whole board, not just the addition: with 100 in the bankroll and 70 staked, 40 more is
// refused, and the offer names 110 or 40 as the rules say.
bool BoardBettingFlow::Covers(const Money& amount) {
  if (host_.Bankroll() >= total_ + amount) return true;
  host_.NotEnoughMoney(rules_.offerCountsBoard ? total_ + amount : amount);
  return false;
}

// The spots with an amount, those of order first (when the table keeps an order), then the rest
// in board order.
std::vector<int> BoardBettingFlow::Ordered(const std::vector<Money>& amounts, const std::vector<int>& order) const {
  // With amounts on spots 1, 4 and 7 and an order of 7, 1, the result is 7, 1, 4. A spot repeated
  // in the order is listed once.
  std::vector<int> spots;
  const auto has = [&](int spot) { return std::find(spots.begin(), spots.end(), spot) != spots.end(); };
  if (rules_.keepsStakeOrder) {
    for (const int spot : order) {
      if (spot >= 0 && spot < rules_.spotCount && amounts[static_cast<size_t>(spot)] > 0 && !has(spot))
        spots.push_back(spot);
    }
  }
  for (int spot = 0; spot < rules_.spotCount; ++spot) {
    if (amounts[static_cast<size_t>(spot)] > 0 && !has(spot)) spots.push_back(spot);
  }
  return spots;
}

std::vector<int> BoardBettingFlow::StakeOrder() const { return Ordered(stakes_, order_); }

std::vector<int> BoardBettingFlow::RememberedOrder() const { return Ordered(remembered_, rememberedOrder_); }

// PendingStakes is zero during a round, when the server has taken the stakes, so they are not
// subtracted twice.
void BoardBettingFlow::Refresh() const { host_.ShowStakes(total_, host_.Bankroll() - PendingStakes()); }

void BoardBettingFlow::ShowBoard() {
  host_.ShowBoardButtons(total_ <= 0, mode_);
  Refresh();
}

void BoardBettingFlow::Lock(const BoardLock& lock) {
  if (lock.seconds <= 0) return;
  // Locks can overlap, so the host hears of the first one only; this test must come before the
  // count goes up.
  if (!IsLocked()) host_.LockChanged(true);
  ++locks_;
  // The callback uses the flow itself, which must still exist when the delay ends.
  auto unlock = [this] {
    --locks_;
    Unlock();
  };
  if (lock.scaled) {
    host_.After(lock.seconds, std::move(unlock));
  } else {
    host_.AfterUnscaled(lock.seconds, std::move(unlock));
  }
}

// The board takes input again once no lock is left: the table re-arms what the lock held off.
void BoardBettingFlow::Unlock() {
  // A short lock may run out after the start where the rules leave the start free; the host is
  // then told nothing, as the board stays closed for the round.
  if (!IsLocked() && phase_ == BoardPhase::Betting) host_.LockChanged(false);
}

void BoardBettingFlow::Add(int spot, const Money& amount) {
  Money& stake = stakes_[static_cast<size_t>(spot)];
  // Only a spot's first stake enters the order, so adding to it later keeps its place and makes no
  // duplicate.
  if (stake <= 0) order_.push_back(spot);
  stake += amount;
  total_ += amount;
  host_.PlaceChips({spot, amount, stake});
  Lock(rules_.placeLock);
}

void BoardBettingFlow::Delete(int spot) {
  Money& stake = stakes_[static_cast<size_t>(spot)];
  // The total gives up the stake before it is zeroed, which keeps total_ equal to the sum of the
  // stakes.
  total_ -= stake;
  stake = 0;
  std::erase(order_, spot);
  host_.ClearChips(spot);
  const bool emptied = total_ <= 0;
  if (emptied) mode_ = BoardMode::Place;
  if (emptied || rules_.everyDeleteLocks) Lock(rules_.deleteLock);
}

void BoardBettingFlow::OnSpot(int spot, const Money& chip) {
  if (!TakesInput() || spot < 0 || spot >= rules_.spotCount) return;
  const Money& stake = stakes_[static_cast<size_t>(spot)];
  if (mode_ == BoardMode::Delete) {
    if (stake > 0) {
      Delete(spot);
    } else if (total_ <= 0) {
      // A clear leaves the delete mode on, so the board can be empty here. This tap only ends the
      // mode and places no chip.
      mode_ = BoardMode::Place;
    }
    ShowBoard();
    return;
  }
  // The amount is a copy because Add changes the stake while still using it. In double mode a spot
  // holding 30 gets 30 more whatever the chip, while an unstaked spot gets the chip.
  const Money amount = (mode_ == BoardMode::Double && stake > 0) ? stake : chip;
  if (amount <= 0 || !Covers(amount)) return;
  Add(spot, amount);
  ShowBoard();
}

// The modes stay as they are: only the delete switch and a delete that empties the board end them.
void BoardBettingFlow::OnClearAll() {
  if (!TakesStartAndClear() || total_ <= 0) return;
  std::fill(stakes_.begin(), stakes_.end(), Money{});
  order_.clear();
  total_ = 0;
  host_.ClearAllChips();
  Lock(rules_.clearLock);
  ShowBoard();
}

void BoardBettingFlow::OnDeleteMode() {
  if (!TakesStartAndClear()) return;
  mode_ = mode_ == BoardMode::Delete ? BoardMode::Place : BoardMode::Delete;
  if (mode_ == BoardMode::Delete && StakedSpots() <= 1) {
    mode_ = BoardMode::Place;
    if (total_ > 0) {
      // OnClearAll makes the same input test as this method, so it goes through, and it draws the
      // board itself.
      OnClearAll();
      return;
    }
  }
  ShowBoard();
}

void BoardBettingFlow::OnDoubleMode(const Money& chip) {
  if (!TakesInput() || !rules_.hasDoubleMode) return;
  mode_ = mode_ == BoardMode::Double ? BoardMode::Place : BoardMode::Double;
  if (mode_ != BoardMode::Double) {
    ShowBoard();
    return;
  }
  const int staked = StakedSpots();
  if (staked == 1) {
    OnDoubleAll(chip);
  } else if (staked == 0) {
    // The mode is reset before the repeat because OnLastBet draws the buttons with it, even when
    // there is nothing to repeat.
    mode_ = BoardMode::Place;
    OnLastBet();
  } else {
    ShowBoard();
  }
}

void BoardBettingFlow::LeaveModes() {
  // Locks are not tested here, since leaving a mode changes no stake.
  if (mode_ == BoardMode::Place || phase_ != BoardPhase::Betting) return;
  mode_ = BoardMode::Place;
  ShowBoard();
}

void BoardBettingFlow::OnDoubleAll(const Money& chip) {
  if (!TakesInput()) return;
  if (total_ <= 0) {
    const BoardMode mode = mode_;
    // In delete mode OnSpot would take this tap as a delete, so placing is switched on for the
    // call and the player's mode restored afterwards.
    mode_ = BoardMode::Place;
    OnSpot(0, chip);
    mode_ = mode;
    ShowBoard();
    return;
  }
  // A refused double leaves the mode as it was, drawn again.
  if (!Covers(total_)) {
    ShowBoard();
    return;
  }
  std::vector<BoardPlacement> placements;
  for (const int spot : StakeOrder()) {
    Money& stake = stakes_[static_cast<size_t>(spot)];
    // The old stake is copied first, since the total and the placement still need it once the
    // stake has doubled.
    const Money added = stake;
    stake += added;
    total_ += added;
    placements.push_back({spot, added, stake});
  }
  PlaceInTurn(std::move(placements));
}

void BoardBettingFlow::OnLastBet() {
  if (!TakesInput() || total_ > 0) return;
  Money needed;
  for (const Money& m : remembered_) {
    if (m > 0) needed += m;
  }
  // The board is empty here, so this tests the whole repeat at once: it is laid in full or not at
  // all.
  if (needed <= 0 || !Covers(needed)) {
    ShowBoard();
    return;
  }
  std::vector<BoardPlacement> placements;
  for (const int spot : RememberedOrder()) {
    const Money& m = remembered_[static_cast<size_t>(spot)];
    // The repeated spots fill the order again, so a later double-all walks them in the same
    // sequence.
    order_.push_back(spot);
    stakes_[static_cast<size_t>(spot)] = m;
    total_ += m;
    placements.push_back({spot, m, m});
  }
  PlaceInTurn(std::move(placements));
}

// The figures follow the chips spot by spot (LandedInTurn); the whole board is drawn once the
// last have landed.
void BoardBettingFlow::PlaceInTurn(std::vector<BoardPlacement> placements) {
  // The spot count is read here because the list is moved away below.
  const double step = rules_.repeatStep(static_cast<int>(placements.size()));
  if (!IsLocked()) host_.LockChanged(true);
  // Counted before the host is called, so the count stays right even if done runs at once. While
  // it is above zero no start is taken, so a round cannot begin with chips still in the air.
  ++placing_;
  if (rules_.hidesButtonsWhilePlacing) {
    host_.HideButtons();
  } else {
    host_.ShowBoardButtons(false, mode_);
  }
  host_.PlaceChipsInTurn(std::move(placements), step, [this] {
    --placing_;
    ShowBoard();
    Unlock();
  });
}

void BoardBettingFlow::OnStart() {
  if (!TakesStartAndClear()) return;
  if (total_ <= 0) {
    host_.NoBet();
    return;
  }
  // The bankroll can have fallen under the board since the chips were laid.
  if (host_.Bankroll() < total_) {
    host_.NotEnoughMoney(total_);
    return;
  }
  for (int spot = 0; spot < rules_.spotCount; ++spot) {
    const Money& stake = stakes_[static_cast<size_t>(spot)];
    Money& kept = remembered_[static_cast<size_t>(spot)];
    // With 10 remembered on spot 2 and only spot 3 staked, merging keeps the 10 while replacing
    // sets it to zero.
    if (stake > 0 || rules_.lastBet == BoardBettingRules::LastBet::Replaced) kept = stake;
  }
  if (rules_.lastBet == BoardBettingRules::LastBet::Replaced) rememberedOrder_ = order_;
  // The phase changes before the host is called, so input arriving during Start is ignored and the
  // stakes no longer count as pending.
  phase_ = BoardPhase::Round;
  host_.HideButtons();
  host_.Start(stakes_);
}

void BoardBettingFlow::EndRound() {
  // Outside a round this does nothing, so a repeated call cannot wipe bets already laid for the
  // next one. The remembered bet is left for OnLastBet.
  if (phase_ != BoardPhase::Round) return;
  std::fill(stakes_.begin(), stakes_.end(), Money{});
  order_.clear();
  total_ = 0;
  mode_ = BoardMode::Place;
  phase_ = BoardPhase::Betting;
  ShowBoard();
}

}  // namespace baize
