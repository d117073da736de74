// BaseChipControllerPoker: the chip view of the house poker tables that offer the six-card bonus
// and a three-card bet beside their main bets. Each side bet is a bet spot; the main bets can be
// collected while every side-bet stack stays in place, so a table settles them as separate steps.
#pragma once

#include <memory>
#include <vector>

#include "tablekit/bet_spot.h"
#include "tablekit/chip_view.h"

namespace baize {

class BaseChipControllerPoker : public BaseChipController {
 public:
  void SetSideBetAnchors(engine::Node* sixCard, engine::Node* threeCard);

  void AddChipSixCard(const Money& money) { Spot(sixCard_).Add(money); }
  void AddChipThreeCard(const Money& money) { Spot(threeCard_).Add(money); }
  engine::Routine AddChipWinSixCard(Money moneyWin) { return Spot(sixCard_).Pay(moneyWin, listAdditionalWinPos_); }
  void MoveChipSixCardBonusTo(bool isUser, bool isWinMoney);
  void ClearSixCardBet() { Spot(sixCard_).Clear(); }

  void MoveAllChipToDealerExceptSideBetChip();
  void MoveAllChipToUserExceptSideBetChip(bool isWinChip);
  // Every chip back to the pool, the side-bet spots empty.
  void Reset();

  BetSpot* SixCardSpot() const { return sixCard_.get(); }
  BetSpot* ThreeCardSpot() const { return threeCard_.get(); }

 protected:
  // A game's further side-bet stacks that must stay when the main bets are collected.
  virtual ChipStack UpdateListSideBetChip() { return {}; }

 private:
  static BetSpot& Spot(const std::unique_ptr<BetSpot>& spot);
  ChipStack SideBetChips();

  std::unique_ptr<BetSpot> sixCard_;
  std::unique_ptr<BetSpot> threeCard_;
};

}  // namespace baize
