/*
 * Keeps one spot's stake total in step with its chips, which the shared chip view moves. Each
 * sweep sets the total to zero at once, while the chips may still be in flight, so the total must
 * not be read as what is visible on the felt.
 */
#include "games/dice_and_machines/sicbo/sicbo_bet_spot.h"

#include "games/dice_and_machines/sicbo/sicbo_chip_controller.h"

namespace baize {

SicboBetSpot::SicboBetSpot(SicboChipController& chips, engine::Node& spot, int index, ChipScatter area)
    : BetSpot(chips, spot), chips_(chips), index_(index), area_(area) {}

void SicboBetSpot::Add(const Money& money, bool /*playSound*/) {
  SetTotalOnly(Total() + money);
  chips_.AddChipToTable(money, *this);
}

void SicboBetSpot::Clear() {
  SetTotalOnly(0);
  chips_.ClearChipsAtSlot(*this);
}

// The flights run on the view, which outlives any round's play-back.
engine::Routine SicboBetSpot::Pay(Money win, std::vector<engine::Node*> /*places*/) {
  // Started but not awaited, so a caller awaiting Pay goes on at once; the win is not added to the
  // stake total.
  chips_.StartRoutine(chips_.AnimAddChipsFromDealerToSlot(index_, area_, win));
  co_return;
}

void SicboBetSpot::SweepToPlayer(bool isWin) {
  SetTotalOnly(0);
  chips_.StartRoutine(chips_.AnimMoveChipInSlotToUser(index_, isWin, {}));
}

void SicboBetSpot::SweepToDealer() {
  SetTotalOnly(0);
  chips_.MoveChipInSlotToDealer(index_);
}

}  // namespace baize
