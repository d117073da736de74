// ChangeGamePanelNewGameEffect: the light that runs round a new game's icon on a rounded
// rectangle while it is shown, and is shown or hidden as the menu asks.
#pragma once

#include "engine/component.h"

namespace baize::app {

class ChangeGamePanelNewGameEffect : public engine::Component {
 public:
  // The path round a 200-unit icon, a little outside its edge.
  static constexpr float kHalfWidth = 110;
  static constexpr float kHalfHeight = 110;
  static constexpr float kCornerRadius = 45;
  static constexpr float kStep = 25;  // units a frame
  static constexpr float kAngleStep = 1;

  // Starts the endless run round the icon's centre, for as long as the light is shown.
  void Init();
  void DoAnim() { GetNode().SetActive(true); }
  void EndAnim() { GetNode().SetActive(false); }

 protected:
  void OnActivated() override;

 private:
  static constexpr const char* kRun = "run";
  void Run();
  bool initialised_ = false;
};

}  // namespace baize::app
