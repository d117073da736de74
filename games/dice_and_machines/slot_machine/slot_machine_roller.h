// SlotMachineRoller: the three reels. Each reel is a long strip of cells above a short strip of
// three that fills the window at rest; a spin writes the result into the long strip's top cells
// and slides it down through the window, reel after reel, so that the result comes to rest there.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/component.h"
#include "engine/node.h"
#include "engine/random.h"
#include "engine/routine.h"
#include "games/dice_and_machines/slot_machine/slot_machine_server.h"

namespace baize {

class SlotMachineRoller {
 public:
  static constexpr int kMaxItemPerLine = 100;
  static constexpr float kItemHeight = 150;
  static constexpr float kTimeSpin = 3.5F;
  static constexpr int kShortStrip = 3;
  // The reels start apart and stop in the same order, a random gap between two.
  static constexpr float kGapMin = 0.15F;
  static constexpr float kGapMax = 0.55F;
  static constexpr float kArrowShakeDelay = 0.2F;

  // reels: the three clipped windows, centred on their middle row; arrows beside the window. The
  // reels' moves run as routines of owner.
  SlotMachineRoller(engine::Component& owner, std::array<engine::Node*, 3> reels, engine::Node* leftArrow,
                    engine::Node* rightArrow);

  // Makes every cell, a few a frame at first.
  engine::Routine AnimInit();
  bool Ready() const { return ready_; }
  engine::Routine AnimSpin(SlotMachineWindows windows);

  // What the short strips show, reel by reel, rows 0 (top) to 2.
  SlotMachineWindows Shown() const;

 private:
  void InitItem(size_t line);
  void SetAllLineRestart();
  void ShowResultOnShortStrips(const SlotMachineWindows& windows);
  static void ShowOnShortStrips(const std::array<std::vector<engine::NodeRef>, 3>& cells,
                                const SlotMachineWindows& windows);
  void Slide(int reel, std::function<void()> landed = {});
  void ShakeArrow(engine::Node* arrow);
  static engine::Routine AnimShake(engine::NodeRef arrow);
  SlotMachineSlotItemType RandomSymbol();

  // 0..2 the long strips, 3..5 the short strips of reels 0..2.
  engine::Component& owner_;
  std::array<engine::NodeRef, 6> lines_;
  std::array<std::vector<engine::NodeRef>, 6> items_;
  engine::NodeRef leftArrow_;
  engine::NodeRef rightArrow_;
  // The cells' filler symbols and the gaps are only looks: they draw on their own source, so the
  // world's draws stay the game's.
  engine::Random random_{0x5107};
  bool ready_ = false;
};

}  // namespace baize
