// The widgets of a table as its base scene drives them: the money panel, the chip tray, the jackpot
// chips of the chip view and the speed selector, and the two kinds a table registers once with its
// scene: those whose animations follow the speed and those a hand leaves behind. The table kit's
// widgets are these; a table that has no such widget leaves it out.
#pragma once

#include "engine/routine.h"
#include "shell/jackpot_types.h"
#include "shell/money.h"

namespace baize {

// The bankroll on the table.
class MoneyPanel {
 public:
  virtual ~MoneyPanel() = default;
  // Counts the shown amount to value, with the win sound when isWinMoney.
  virtual void UpdateMoneyValue(const Money& value, bool isWinMoney) = 0;
  // Counts the shown amount on by a change.
  virtual void Inc(const Money& increasedValue) = 0;
  // Where the count ends: what the panel shows once it stands still.
  virtual const Money& Target() const = 0;
};

// The chips the player picks a bet from.
class ChipTray {
 public:
  virtual ~ChipTray() = default;
  // Marks the chips that money can pay for.
  virtual void UpdateChipBetAvailStatus(const Money& userMoney) = 0;
};

// The chip view's part in a jackpot win.
class JackpotChips {
 public:
  virtual ~JackpotChips() = default;
  // Lays out the prize's chips; ends when they lie there.
  virtual engine::Routine AddChipJackPot(PokerJackpotType type, Money money) = 0;
  // Sends the laid-out chips to the player over time seconds.
  virtual void MoveJackpotChip(float time) = 0;
};

// The speed selector; its level is stored per game.
class SpeedPanel {
 public:
  virtual ~SpeedPanel() = default;
  virtual int GetCurrentSpeed() const = 0;
};

// A widget whose own animations follow the table's speed. Registered once with the scene
// (BaseGameScene::FollowSpeed), it hears the factor at the first start and at every change.
class SpeedWidget {
 public:
  virtual ~SpeedWidget() = default;
  // The factor its animation times are multiplied by: above 1 slower, below 1 faster.
  virtual void SetSpeed(float speed) = 0;
};

// A widget a hand leaves behind: chips on the spots, a lit pay row, a hand's label, dealt cards.
// Registered once with the scene (BaseGameScene::ResetEachHand), it is put back to rest at the
// first start and at the end of every hand, before the next one opens.
class HandWidget {
 public:
  virtual ~HandWidget() = default;
  virtual void ResetForNextHand() = 0;
};

}  // namespace baize
