// Scenes by name. A load is deferred to a later frame; then, in order: the old scene is
// destroyed while its name is still current, the bus is cleared, the new name is set, the new
// scene's objects are built, activated and started. Persistent objects stay.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace baize::engine {

class Node;
class World;

class SceneManager {
 public:
  // Builds a scene's objects under its root.
  using Builder = std::function<void(Node& root)>;

  explicit SceneManager(World& world) : world_(world) {}

  void Register(std::string name, Builder builder);
  bool Has(const std::string& name) const { return builders_.contains(name); }
  std::vector<std::string> Names() const;

  // Loads the scene at the start of the next frame. Returns false, leaving the current scene as
  // it is, when no scene has that name.
  bool Load(const std::string& name);
  const std::string& CurrentName() const { return current_; }
  bool LoadPending() const { return !pending_.empty(); }
  // How many scenes have been loaded: a change tells that the scene was replaced.
  int LoadCount() const { return loadCount_; }

  // Runs a pending load now; the world calls it at the start of a frame.
  void ApplyPendingLoad();
  // Destroys the current scene (at exit, tables first, so they can store their last bets).
  void UnloadCurrent();

 private:
  World& world_;
  std::map<std::string, Builder> builders_;
  std::string current_;
  std::string pending_;
  int loadCount_ = 0;
};

}  // namespace baize::engine
