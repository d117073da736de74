// SicboBetSpot: one spot of the Sic Bo board. It keeps the spot's stake and the area its chips fall
// loose over; the board's chip view (SicboChipController) flies them in and out and keeps them.
#pragma once

#include <memory>
#include <vector>

#include "games/dice_and_machines/chip_scatter.h"
#include "tablekit/bet_spot.h"

namespace baize {

class SicboChipController;

class SicboBetSpot final : public BetSpot {
 public:
  SicboBetSpot(SicboChipController& chips, engine::Node& spot, int index, ChipScatter area);

  int Index() const { return index_; }
  const ChipScatter& Area() const { return area_; }
  // Whether the spot still stands, for a view's late step.
  std::weak_ptr<const bool> Alive() const { return alive_; }

  void Add(const Money& money, bool playSound = true) override;
  // The stake back: the spot's chips return to the player one after another.
  void Clear() override;
  // The win's chips fly from the dealer among the stake's.
  engine::Routine Pay(Money win, std::vector<engine::Node*> places = {}) override;
  void SweepToPlayer(bool isWin) override;
  void SweepToDealer() override;
  void Forget() override { SetTotalOnly(0); }

 private:
  SicboChipController& chips_;
  int index_;
  ChipScatter area_;
  std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace baize
