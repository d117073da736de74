/*
 * Lets a chip view carry up to two optional side-bet spots, and sweeps the main bets by handing
 * the base class the stacks that must stay behind.
 */
#include "tablekit/chip_view_poker.h"

#include <stdexcept>

namespace baize {

void BaseChipControllerPoker::SetSideBetAnchors(engine::Node* sixCard, engine::Node* threeCard) {
  // A null anchor leaves its spot as it was; a second call with an anchor replaces the spot
  // object.
  if (sixCard != nullptr) sixCard_ = std::make_unique<BetSpot>(*this, *sixCard);
  if (threeCard != nullptr) threeCard_ = std::make_unique<BetSpot>(*this, *threeCard);
}

BetSpot& BaseChipControllerPoker::Spot(const std::unique_ptr<BetSpot>& spot) {
  // Adding, paying, sweeping and clearing throw here when the spot was never laid, whereas
  // SideBetChips and Reset pass over it.
  if (!spot) throw std::logic_error("a side bet without its spot on the table");
  return *spot;
}

void BaseChipControllerPoker::MoveChipSixCardBonusTo(bool isUser, bool isWinMoney) {
  if (isUser) {
    Spot(sixCard_).SweepToPlayer(isWinMoney);
  } else {
    Spot(sixCard_).SweepToDealer();
  }
}

ChipStack BaseChipControllerPoker::SideBetChips() {
  ChipStack except;
  for (const BetSpot* spot : {sixCard_.get(), threeCard_.get()}) {
    if (spot != nullptr) except.insert(except.end(), spot->Chips().begin(), spot->Chips().end());
  }
  // A derived table's own stacks join the exception list here.
  const ChipStack others = UpdateListSideBetChip();
  except.insert(except.end(), others.begin(), others.end());
  return except;
}

void BaseChipControllerPoker::MoveAllChipToDealerExceptSideBetChip() { MoveAllChipToDealer(SideBetChips()); }

void BaseChipControllerPoker::MoveAllChipToUserExceptSideBetChip(bool isWinChip) {
  MoveAllChipToUser(isWinChip, SideBetChips());
}

void BaseChipControllerPoker::Reset() {
  BaseChipController::Reset();
  for (BetSpot* spot : {sixCard_.get(), threeCard_.get()}) {
    if (spot != nullptr) spot->Forget();
  }
}

}  // namespace baize
