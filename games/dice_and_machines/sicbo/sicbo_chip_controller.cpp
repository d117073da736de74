/*
 * Keeps the loose chips of each spot in lists_ and moves them with tweens. Chips coming in start
 * at the player's or the dealer's point and join their spot's list as they set off; chips going
 * out are taken off the list first and released when their flight lands. Pauses run as routines,
 * so the lists can change while one waits; a serial given to each new list lets a late step tell
 * whether its chips are still there.
 */
#include "games/dice_and_machines/sicbo/sicbo_chip_controller.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/tween.h"
#include "games/dice_and_machines/sicbo/sicbo_bet_spot.h"
#include "tablekit/chip_stack.h"

namespace baize {

using engine::Vec3;

// The scatter of chips over a spot is only looks: a fixed seed, apart from the dice, lays the same
// table every run.
constexpr uint64_t kScatterSeed = 0x51CB0;

SicboChipController::SicboChipController() : random_(std::make_unique<engine::Random>(kScatterSeed)) {}

SicboChipController::~SicboChipController() = default;

ChipStack SicboChipController::ChipsOf(const Money& amount) {
  ChipStack chips;
  for (const int64_t value : ChipStackValues(amount, kMaxChipsPerAmount)) chips.push_back(GetChip(value));
  return chips;
}

// Makes an empty list with a fresh serial when the spot has none. The reference points into a
// vector, so making or removing another list can invalidate it; don't hold it across a wait.
SicboChipController::SpotChips& SicboChipController::ListFor(int spot) {
  const auto found = std::find_if(lists_.begin(), lists_.end(), [spot](const SpotChips& s) { return s.spot == spot; });
  if (found != lists_.end()) return *found;
  lists_.push_back({.spot = spot, .serial = nextSerial_++, .chips = {}});
  return lists_.back();
}

const SicboChipController::SpotChips* SicboChipController::Find(int spot) const {
  const auto found = std::find_if(lists_.begin(), lists_.end(), [spot](const SpotChips& s) { return s.spot == spot; });
  return found != lists_.end() ? &*found : nullptr;
}

// Erasing the entry retires its serial too, so a rebuild still waiting on the old list gives up. A
// second call before new chips come returns an empty stack.
ChipStack SicboChipController::TakeList(int spot) {
  const auto found = std::find_if(lists_.begin(), lists_.end(), [spot](const SpotChips& s) { return s.spot == spot; });
  if (found == lists_.end()) return {};
  ChipStack chips = std::move(found->chips);
  lists_.erase(found);
  return chips;
}

ChipStack SicboChipController::ChipsOn(int spot) const {
  const SpotChips* list = Find(spot);
  return list != nullptr ? list->chips : ChipStack{};
}

size_t SicboChipController::CountChipActive() const {
  size_t count = 0;
  for (const SpotChips& list : lists_) count += list.chips.size();
  return count;
}

void SicboChipController::Fly(const ChipRef& chip, Vec3 to, float scale, float seconds, bool leaves, bool cash) {
  engine::Node* node = chip.Node();
  if (node == nullptr) return;
  chip.chip->motions.push_back(engine::tween::ScaleTo(*node, scale, seconds));
  engine::TweenRef move = engine::tween::MoveTo(*node, to, seconds);
  if (leaves) {
    // The tween may finish after this controller is gone, or after the chip was released
    // elsewhere; both are checked before anything is touched.
    move.OnComplete([this, chip, cash, alive = std::weak_ptr<bool>(living_)] {
      if (alive.expired() || !chip.Live()) return;
      Release(chip);
      if (cash) PlayCashSound();
    });
  }
  chip.chip->motions.push_back(move);
}

// The chip joins the spot's chips as it sets off.
void SicboChipController::MoveChipToTable(const ChipRef& chip, int spot, const ChipScatter& area) {
  Fly(chip, area.Point(*random_), chipScale_, Scaled(timeChipMove_), false, false);
  ListFor(spot).chips.push_back(chip);
}

void SicboChipController::AddChipToTable(const Money& amount, const SicboBetSpot& spot) {
  PlayChipMoveSound();
  const ChipStack chips = ChipsOf(amount);
  const Vec3 from = PlayerPoint();
  for (size_t i = 0; i < chips.size(); ++i) {
    // An amount of 10 chips flies indexes 0 to 6 and releases 7 to 9 at once.
    if (i >= kStakeChipsFlown) {
      Release(chips[i]);
      continue;
    }
    engine::Node& node = *chips[i].Node();
    node.SetLocalPosition(from);
    node.SetLocalScale(kStartScale);
    MoveChipToTable(chips[i], spot.Index(), spot.Area());
  }
  const SpotChips& list = ListFor(spot.Index());
  // The serial is passed by value, since the list itself may be gone when the routine wakes.
  if (list.chips.size() > kMaxChipsOnSpot) StartRoutine(AnimRebuild(&spot, spot.Alive(), list.serial));
}

// Once the flights have landed, the pile is laid again as the chips of the spot's whole stake,
// unless the spot has lost those chips meanwhile.
engine::Routine SicboChipController::AnimRebuild(const SicboBetSpot* spot, std::weak_ptr<const bool> alive,
                                                 uint64_t serial) {
  co_await engine::Seconds(Scaled(timeChipMove_ * kRebuildAfter));
  // Tested before the spot pointer is used at all, as the spot may have been destroyed during the
  // wait.
  if (alive.expired()) co_return;
  // Find, unlike ListFor, makes no list, so a spot emptied meanwhile stays without one.
  const SpotChips* kept = Find(spot->Index());
  if (kept == nullptr || kept->serial != serial) co_return;
  SpotChips& list = ListFor(spot->Index());
  Release(list.chips);
  list.chips = ChipsOf(spot->Total());
  for (const ChipRef& chip : list.chips) {
    engine::Node& node = *chip.Node();
    node.SetLocalScale(chipScale_);
    node.SetLocalPosition(spot->Area().Point(*random_));
  }
}

engine::Routine SicboChipController::AnimAddChipsFromDealerToSlot(int spot, ChipScatter area, Money win) {
  const ChipStack chips = ChipsOf(win);
  for (size_t i = kWinChipsFlown; i < chips.size(); ++i) Release(chips[i]);
  const Vec3 from = DealerPoint();
  for (size_t i = 0; i < chips.size() && i < kWinChipsFlown; ++i) {
    if (engine::Node* node = chips[i].Node()) {
      node->SetLocalPosition(from);
      node->SetLocalScale(kDealerScale);
      // The list is looked up anew for each chip: if the spot's chips were taken during a gap, the
      // remaining ones start a new list.
      MoveChipToTable(chips[i], spot, area);
      PlayChipMoveSound();
    }
    co_await engine::Seconds(Scaled(kWinChipGap));
  }
}

engine::Routine SicboChipController::AnimMoveChipInSlotToUser(int spot, bool winChips, std::function<void()> done) {
  // Taken before the first flight, so chips staked during the waits go on a new list and aren't
  // collected.
  const ChipStack chips = TakeList(spot);
  // Ten chips leave 0.055 s apart before scaling; the empty case avoids dividing by zero.
  const float step = chips.empty() ? 0 : kCollectSpread / static_cast<float>(chips.size());
  for (const ChipRef& chip : chips) {
    if (!chip.Live()) continue;
    PlayChipMoveSound();
    Fly(chip, PlayerPoint(), kStartScale, Scaled(timeChipMove_), true, winChips);
    co_await engine::Seconds(Scaled(step));
  }
  if (done) done();
}

void SicboChipController::ClearChipsAtSlot(const SicboBetSpot& spot) {
  StartRoutine(AnimMoveChipInSlotToUser(spot.Index(), false, {}));
}

void SicboChipController::MoveChipInSlotToDealer(int spot) {
  for (const ChipRef& chip : TakeList(spot)) Fly(chip, DealerPoint(), kDealerScale, Scaled(timeChipMove_), true, false);
}

// The sweep walks the chips from the last gathered to the first as a count runs down to 0; each
// chip leaves once, as the count passes it.
void SicboChipController::ClearChipBet() {
  ChipStack sweep;
  for (SpotChips& list : lists_) sweep.insert(sweep.end(), list.chips.begin(), list.chips.end());
  lists_.clear();
  if (sweep.empty()) return;
  // Shared because reach is copied into both the update and the completion; with separate counters
  // the completion would send each chip again.
  auto next = std::make_shared<int>(static_cast<int>(sweep.size()) - 1);
  const auto reach = [this, sweep, next, alive = std::weak_ptr<bool>(living_)](float count) {
    if (alive.expired()) return;
    const int k = static_cast<int>(count);
    // With 4 chips next starts at 3. A count of 3.2 sends index 3; a slow frame dropping to 1.5
    // then sends 2 and 1 together; index 0 goes once the count is below 1.
    for (; *next >= k && *next >= 0; --*next) {
      Fly(sweep[static_cast<size_t>(*next)], PlayerPoint(), kStartScale, Scaled(2 * timeChipMove_), true, false);
    }
  };
  // The final reach(0) sends whatever chips the updates didn't get to.
  engine::tween::Value(static_cast<float>(sweep.size()), 0, kClearSeconds, reach).OnComplete([reach] { reach(0); });
}

void SicboChipController::ClearData() {
  for (const SpotChips& list : lists_) Release(list.chips);
  lists_.clear();
}

}  // namespace baize
