/*
 * Keeps a bet's total apart from the chips that picture it, so the total is right at once while
 * chips are still flying. Add starts a flight, and the last landing calls Stand, which swaps
 * everything for one stack. Set, Forget and the sweeps raise the epoch count, which turns landings
 * still under way into no-ops.
 */
#include "tablekit/bet_spot.h"

namespace baize {

BetSpot::BetSpot(BaseChipController& view, engine::Node& spot, engine::Node* from)
    : view_(view), spot_(&spot), from_(from) {}

BetSpot::~BetSpot() { ++*epoch_; }

void BetSpot::Add(const Money& money, bool playSound) {
  total_ += money;
  engine::Node* from = from_ != nullptr ? from_ : view_.PlayerAnchor();
  const engine::Vec3 start = from != nullptr ? from->LocalPosition() : engine::Vec3{};
  const ChipStack flown = view_.GetListChipFromMoney(money);
  flying_.insert(flying_.end(), flown.begin(), flown.end());
  ++flights_;
  // The landing holds the count weakly: once the spot is gone the lock fails, and the captured
  // this is not touched.
  std::weak_ptr<int> epoch = epoch_;
  const int at = *epoch_;
  (void)playSound;  // the view throttles its own sounds
  const engine::Vec3 to = view_.CentredBase(spot_->LocalPosition(), flown.size());
  view_.StartRoutine(view_.AnimMoveChip(start, to, flown, [this, epoch, at] {
    const auto live = epoch.lock();
    // A raised epoch means flights_ was already reset, so a stale landing must leave before it
    // lowers the count.
    if (!live || *live != at) return;
    // Adding 10 and then 25 quickly makes two flights; the first landing leaves one and returns,
    // the second stands a single stack for 35.
    if (--flights_ > 0) return;
    Stand();
  }));
}

// Everything shown or landing is replaced by one stack for the total.
void BetSpot::Stand() {
  view_.Release(flying_);
  view_.Release(chips_);
  flying_.clear();
  flights_ = 0;
  chips_ = view_.AddChipAtPos(view_.CentredBase(spot_->LocalPosition(), view_.StackValues(total_).size()), total_);
  if (onStack) onStack(chips_);
}

void BetSpot::Set(const Money& total) {
  ++*epoch_;
  total_ = total;
  Stand();
}

ChipStack BetSpot::TakeChips() {
  ++*epoch_;
  // Chips still in the air are released here; only the standing ones, win stacks included, go to
  // the caller.
  view_.Release(flying_);
  flying_.clear();
  flights_ = 0;
  total_ = 0;
  ChipStack chips = std::move(chips_);
  chips_.clear();
  return chips;
}

void BetSpot::Clear() { SweepToPlayer(false); }

void BetSpot::SweepToPlayer(bool isWin) {
  ChipStack chips = TakeChips();
  view_.MoveListChipToUser(chips, isWin, 1, {}, true);
}

void BetSpot::SweepToDealer() {
  ChipStack chips = TakeChips();
  view_.MoveListChipToDealer(chips, 1, {}, true);
}

void BetSpot::Forget() {
  ++*epoch_;
  flying_.clear();
  chips_.clear();
  flights_ = 0;
  total_ = 0;
}

engine::Routine BetSpot::Pay(Money win, std::vector<engine::Node*> places) {
  std::weak_ptr<int> epoch = epoch_;
  if (places.empty()) {
    const engine::Vec3 at = spot_->LocalPosition();
    const ChipStack stack = winBeside ? view_.AddChipWin(win, {at.x + winBeside->x, at.y + winBeside->y, 0})
                                      : view_.AddChipWin(win, *spot_, true);
    chips_.insert(chips_.end(), stack.begin(), stack.end());
    co_return;
  }
  ChipStack won;
  co_await view_.AddChipWinSidebet(win, total_, &won, std::move(places));
  // A spot cleared or gone meanwhile lets its win chips go with the rest of the felt.
  if (const auto live = epoch.lock()) chips_.insert(chips_.end(), won.begin(), won.end());
}

void BetSpot::PayAt(const Money& win, engine::Node& place) {
  const ChipStack stack = view_.AddChipWin(win, place, true);
  chips_.insert(chips_.end(), stack.begin(), stack.end());
}

}  // namespace baize
