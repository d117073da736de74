/*
 * Finds the current world's hooks and reads the open table's speed through them, else 1.
 */
#include "shell/ui_hooks.h"

#include "engine/world.h"

namespace baize {

UiHooks& UiHooks::Get() { return engine::World::Current().Singleton<UiHooks>(); }

float Utility::CurrentGameSpeed() {
  const GameSpeedSource* table = UiHooks::Get().table;
  return table != nullptr ? table->GetGameSpeed() : 1.0F;
}

}  // namespace baize
