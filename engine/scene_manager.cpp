/*
 * Keeps scene builders by name and changes scenes in two steps: Load checks and records a name,
 * and ApplyPendingLoad tears down the old scene and builds the new one.
 */
#include "engine/scene_manager.h"

#include "engine/world.h"

namespace baize::engine {

void SceneManager::Register(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }

std::vector<std::string> SceneManager::Names() const {
  std::vector<std::string> names;
  names.reserve(builders_.size());
  for (const auto& [name, builder] : builders_) names.push_back(name);
  return names;
}

bool SceneManager::Load(const std::string& name) {
  if (!builders_.contains(name)) {
    world_.GetLog().Warning("no scene named '" + name + "'; staying in '" + current_ + "'");
    return false;
  }
  // A second Load before the switch replaces the first.
  pending_ = name;
  return true;
}

void SceneManager::ApplyPendingLoad() {
  if (pending_.empty()) return;
  // Emptied before the teardown and build, so a Load made by either is kept for the next call
  // instead of being wiped.
  const std::string name = std::exchange(pending_, {});
  world_.ClearScene();  // the old scene's name is still current while it is destroyed
  world_.Bus().Cleanup();
  current_ = name;
  ++loadCount_;
  world_.SetBuilding(true);
  builders_.at(name)(world_.SceneRoot());
  world_.SetBuilding(false);
}

void SceneManager::UnloadCurrent() {
  world_.ClearScene();
  world_.Bus().Cleanup();
}

}  // namespace baize::engine
