// SlotMachineLineEffectController: the show of one winning line, grown with what it won: a fire
// that runs along the line's three cells, one or two trails of sparks for the richer wins, and a
// label with the line's chips that jumps out of its last cell and fades.
#pragma once

#include <array>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/node.h"
#include "engine/routine.h"
#include "games/dice_and_machines/slot_machine/slot_machine_server.h"

namespace baize {

class SlotMachineLineEffectController {
 public:
  static constexpr float kTimeFireMove = 0.25F;
  static constexpr float kFireLinger = 0.35F;
  static constexpr float kTimeSplashMove = 0.25F;
  static constexpr int kSplashEmitCount = 5;
  static constexpr float kSplashLinger = 0.5F;
  static constexpr float kTimeAnimJumpMoney = 0.4F;
  static constexpr float kHeightWinMoneyJump = 70;
  static constexpr float kWidthWinMoneyJump = 30;
  static constexpr engine::Vec3 kWinMoneyDistance{0, 20, 0};
  static constexpr float kLabelFade = 0.5F;
  static constexpr int kLabels = 5;
  // The window's cells about its centre: reels cellPitch apart, rows cellHeight apart.
  static constexpr float kCellPitch = 240;
  static constexpr float kCellHeight = 150;

  enum class Splash { None, Single, Double };
  struct Tier {
    bool fire;
    Splash splash;
    float labelScale;
  };
  static Tier TierOf(SlotMachineLineWinType win);
  // The line's cells, reels 0, 1, 2, about the window's centre.
  static std::array<engine::Vec3, 3> GetPosFromLineWin(SlotMachineLineType line);

  // window: the node centred on the window's middle cell, under which the effects play; the
  // labels' jumps run as routines of owner.
  SlotMachineLineEffectController(engine::Component& owner, engine::Node& window);

  void Dismiss(bool willDismissWinMoney);
  engine::Routine AnimLineWin(SlotMachineLineType line, SlotMachineLineWinType winType, int winMoney);

  // The labels shown now, for the checks of a spin.
  std::vector<engine::Node*> ShownLabels() const;
  engine::Node* Fire() const { return fire_.get(); }

 private:
  engine::Routine AnimFire(std::array<engine::Vec3, 3> pos);
  engine::Routine AnimSplash(std::array<engine::Vec3, 3> pos);
  engine::Routine AnimSplashDoube(std::array<engine::Vec3, 3> pos);
  void AnimWinMoney(engine::Vec3 pos, float scaleFactor, int winMoney);
  static engine::Routine JumpAndFade(engine::NodeRef label, engine::Vec3 start, float scaleFactor);
  void EmitAt(engine::Node* splash, engine::Vec3 pos);
  void DeactivateLater(std::vector<engine::NodeRef> nodes, double seconds);

  engine::Component& owner_;
  engine::NodeRef window_;
  engine::NodeRef fire_;
  engine::NodeRef splash1_;
  engine::NodeRef splash2_;
  std::vector<engine::NodeRef> listWinMoney_;
  // Each label's jump and fade, stopped when the label is hidden or shown again.
  std::vector<engine::RoutineHandle> labelShows_;
};

}  // namespace baize
