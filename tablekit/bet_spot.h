// BetSpot: one place on the felt that takes a bet, for every family of tables. The spot keeps
// the total the table has staked there and the chips that picture it; it adds (chips fly in from
// the player and the spot then stands as one stack for the latest total), sets, clears (chips go
// back to the player), pays (win stacks fly from the dealer beside it) and sweeps its chips to the
// player, the dealer or any anchor. However quickly taps come, and whatever a clear interrupts,
// the spot ends with one stack for its latest total or none. Its stack stands centred on the spot.
//
// It only draws: amounts are the table's and its server's. A spot lives as long as its chip view.
// A table that pictures a spot's chips its own way derives and replaces what its board asks of a
// spot (add, clear, pay, the sweeps and forget), keeping the total with SetTotalOnly.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "tablekit/chip_view.h"

namespace baize {

class BetSpot {
 public:
  // from: where staked chips come from (default the view's player anchor).
  BetSpot(BaseChipController& view, engine::Node& spot, engine::Node* from = nullptr);
  virtual ~BetSpot();
  BetSpot(const BetSpot&) = delete;
  BetSpot& operator=(const BetSpot&) = delete;

  // Adds money to the bet: it flies in and the spot then shows one stack for the new total.
  // onStack hears every stack the spot comes to stand as.
  virtual void Add(const Money& money, bool playSound = true);
  // Shows the total at once, without a flight.
  void Set(const Money& total);
  // The player takes the bet back.
  virtual void Clear();
  // A win paid beside the bet, as stacks worth the stake each over the win places (none given:
  // a single stack beside the spot), appended to the spot's chips.
  virtual engine::Routine Pay(Money win, std::vector<engine::Node*> places = {});
  // One win stack of its own on that place, appended to the spot's chips.
  void PayAt(const Money& win, engine::Node& place);
  // Chips leave the spot; it is empty at once.
  virtual void SweepToPlayer(bool isWin);
  virtual void SweepToDealer();
  // Forgets the chips without moving them (the view's Reset has taken them).
  virtual void Forget();

  const Money& Total() const { return total_; }
  const ChipStack& Chips() const { return chips_; }
  engine::Node& Anchor() const { return *spot_; }
  std::function<void(const ChipStack&)> onStack;
  // Where a single win stack stands, from the spot's centre; unset, the view's own place beside.
  // A table whose amounts sit over its spots keeps its wins low and to a side, clear of them.
  std::optional<engine::Vec3> winBeside;

 protected:
  // The total alone, its chips left as they are.
  void SetTotalOnly(const Money& total) { total_ = total; }

 private:
  void Stand();
  ChipStack TakeChips();

  BaseChipController& view_;
  engine::Node* spot_;
  engine::Node* from_;
  Money total_;
  ChipStack chips_;
  // Chips in flight toward the spot; they land into one stack for the total when the last lands.
  ChipStack flying_;
  int flights_ = 0;
  // Counts clears and sets, so a flight begun before one lands as nothing.
  std::shared_ptr<int> epoch_ = std::make_shared<int>(0);
};

}  // namespace baize
