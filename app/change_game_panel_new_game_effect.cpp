#include "app/change_game_panel_new_game_effect.h"

#include "shell/scene_object_utils_new_ver.h"

namespace baize::app {

void ChangeGamePanelNewGameEffect::Init() {
  initialised_ = true;
  Run();
}

void ChangeGamePanelNewGameEffect::OnActivated() {
  if (initialised_) Run();
}

// The run belongs to the light, so it ends whenever the light or its menu is hidden and starts
// again from the top edge when they show: a closed menu costs no frame.
void ChangeGamePanelNewGameEffect::Run() {
  StopRoutine(kRun);
  StartRoutine(SceneObjectUtilsNewVer::MoveRectCurve(GetNode().GetRef(), {0, 0, 0}, kHalfWidth, kHalfHeight,
                                                     kCornerRadius, kStep, kAngleStep, 0, {}, 0),
               kRun);
}

}  // namespace baize::app
