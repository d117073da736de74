// SicboChipController: the chips of the Sic Bo board. A spot's chips lie loose at random points of
// its area (ChipScatter), in the order they came, and an amount is pictured by up to thirty chips.
// A stake flies its first seven chips from the player at once and lets the rest go; a spot that
// comes to hold more than fifteen is laid again, once those flights have landed, as the chips of
// its whole stake, so a busy spot keeps a bounded pile. A win flies up to seventeen chips from the
// dealer one after another onto its spot; a spot's chips go back to the player one after another
// over about 0.55 s, or to the dealer all at once; the board's clear sends every chip back, the
// last laid first, within half a second whatever the speed. Every other time follows the speed.
//
// Chips leaving a spot are no longer its own: a spot staked again while they travel keeps only
// its new chips, and a spot cleared twice sends each chip once. The random source is the view's
// own, so the dice never share it; a test hands in a fixed one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/random.h"
#include "engine/routine.h"
#include "games/dice_and_machines/chip_scatter.h"
#include "tablekit/chip_view.h"

namespace baize {

class SicboBetSpot;

class SicboChipController : public BaseChipController {
 public:
  static constexpr int kMaxChipsPerAmount = 30;
  static constexpr size_t kStakeChipsFlown = 7;
  static constexpr size_t kWinChipsFlown = 17;
  static constexpr size_t kMaxChipsOnSpot = 15;
  static constexpr float kRebuildAfter = 1.1F;  // flight times after the stake
  static constexpr float kWinChipGap = 0.085F;
  static constexpr float kCollectSpread = 0.55F;
  static constexpr float kClearSeconds = 0.5F;  // fixed
  // A chip's size at the player's side and at the dealer's, as a share of its image.
  static constexpr float kStartScale = 0.6F;
  static constexpr float kDealerScale = 0.3F;

  SicboChipController();
  ~SicboChipController() override;

  void SetRandom(std::unique_ptr<engine::Random> random) { random_ = std::move(random); }
  // The chips of an amount, largest first, shown and parked off the felt.
  ChipStack ChipsOf(const Money& amount);

  // A stake added to the spot.
  void AddChipToTable(const Money& amount, const SicboBetSpot& spot);
  // The spot's chips back to the player, as its stake is deleted.
  void ClearChipsAtSlot(const SicboBetSpot& spot);
  // The board's clear: every spot's chips back to the player in one sweep.
  void ClearChipBet();
  // A lost spot's chips to the dealer.
  void MoveChipInSlotToDealer(int spot);
  // A win onto the spot, joining its chips.
  engine::Routine AnimAddChipsFromDealerToSlot(int spot, ChipScatter area, Money win);
  // The spot's chips to the player one after another; done once the last has left.
  engine::Routine AnimMoveChipInSlotToUser(int spot, bool winChips, std::function<void()> done);
  // The round's end: every spot's chips gone at once, those in flight too.
  void ClearData();

  // The chips lying on a spot, in the order they came.
  ChipStack ChipsOn(int spot) const;
  // The chips every spot holds.
  size_t CountChipActive() const;

 private:
  struct SpotChips {
    int spot = 0;
    uint64_t serial = 0;  // tells a spot's later chips from those a late step was meant for
    ChipStack chips;
  };
  SpotChips& ListFor(int spot);
  const SpotChips* Find(int spot) const;
  // Takes a spot's chips out of its keeping: they are leaving.
  ChipStack TakeList(int spot);
  void MoveChipToTable(const ChipRef& chip, int spot, const ChipScatter& area);
  engine::Routine AnimRebuild(const SicboBetSpot* spot, std::weak_ptr<const bool> alive, uint64_t serial);
  // Moves and scales a live chip; on arrival it stays, or goes back to the pool.
  void Fly(const ChipRef& chip, engine::Vec3 to, float scale, float seconds, bool leaves, bool cash);

  std::unique_ptr<engine::Random> random_;
  // In the order the spots first took chips; a spot whose chips leave drops out.
  std::vector<SpotChips> lists_;
  uint64_t nextSerial_ = 1;
  // Lets tween callbacks see that the view is gone.
  std::shared_ptr<bool> living_ = std::make_shared<bool>(true);
};

}  // namespace baize
