// TopBarController: the daily tickets on a table's top bar: the count-down to the next free
// ones, the dot that shows there are tickets to spend, and the button that opens the slot
// machine. It sits on the kit's TopBar, in both kinds of build.
#pragma once

#include "engine/component.h"
#include "engine/node.h"
#include "engine/routine.h"

namespace baize {

// The slot machine's overlay, which the slot machine's game connects.
class SlotMachineOverlay {
 public:
  virtual ~SlotMachineOverlay() = default;
  virtual void Show() = 0;
};

class TopBarController : public engine::Component {
 public:
  static constexpr double kNoticeInterval = 0.5;  // seconds between two looks at the tickets

  // The overlay of the current world; none: the button only logs the opening.
  static void SetSlotMachine(SlotMachineOverlay* overlay);

  void OnClickSlotMachine();

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine WatchTickets();

  engine::NodeRef slotMachineNotice_;
};

}  // namespace baize
