// The widgets of a table as its base scene drives them: the money panel, the chip tray, the jackpot
// chips of the chip view and the speed selector. The table kit's widgets are these; a table that
// has no such widget leaves it out.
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

}  // namespace baize
