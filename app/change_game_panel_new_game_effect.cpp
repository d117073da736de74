#include "app/change_game_panel_new_game_effect.h"

#include "shell/scene_object_utils_new_ver.h"

namespace baize::app {

void ChangeGamePanelNewGameEffect::Init() {
  SceneObjectUtilsNewVer::MoveCurveRect(GetNode(), {0, 0, 0}, kHalfWidth, kHalfHeight, kCornerRadius, kStep, kAngleStep,
                                        0, {}, 0);
}

}  // namespace baize::app
