// The application context: one world owns every engine service and every singleton, so that a
// test starts from a clean world with its own data folder, seed and clock.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/component.h"
#include "engine/delayed_calls.h"
#include "engine/localization.h"
#include "engine/log.h"
#include "engine/messenger.h"
#include "engine/node.h"
#include "engine/platform.h"
#include "engine/preference_store.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/routine_scheduler.h"
#include "engine/scene_manager.h"
#include "engine/tween_manager.h"

namespace baize::engine {

class Component;

struct WorldOptions {
  std::filesystem::path dataDir;     // the player's data; the preference store lives here
  std::filesystem::path assetsDir;   // resources
  std::optional<uint64_t> seed;      // from the system when absent
  AppClock::UtcMillisSource utcNow;  // the system clock when absent
  std::string language = "en";
};

class World {
 public:
  explicit World(WorldOptions options);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world of this thread's application; engine singletons are reached through it.
  static World& Current();
  static bool HasCurrent();

  // One logic step of 1/60 s: pending load, starts, updates, routines, tweens, delayed calls,
  // end-of-frame routines, then the views synchronise.
  void Step();
  void StepSeconds(double seconds);
  // Nothing moves and nothing is due: no frame needs to be drawn.
  bool IsIdle() const;
  // How long the world can sleep: 0 while anything moves or waits for a frame; otherwise the
  // seconds until the next timed routine or delayed call (a count-down ticking once a second);
  // infinity when idle.
  double SecondsUntilDue() const;

  Clock& GetClock() { return clock_; }
  const AppClock& Calendar() const { return appClock_; }
  Random& GetRandom() { return *random_; }
  void SetRandom(std::unique_ptr<Random> random) { random_ = std::move(random); }
  Log& GetLog() { return log_; }
  Messenger& Bus() { return bus_; }
  PreferenceStore& Prefs() { return *prefs_; }
  const Resources& GetResources() const { return resources_; }
  const Localization& Texts() const { return *texts_; }
  Audio& GetAudio() { return *audio_; }
  void SetAudio(std::unique_ptr<Audio> audio) { audio_ = std::move(audio); }
  Platform& GetPlatform() { return *platform_; }
  void SetPlatform(std::unique_ptr<Platform> platform) { platform_ = std::move(platform); }
  SceneManager& Scenes() { return scenes_; }
  RoutineScheduler& Routines() { return routines_; }
  TweenManager& Tweens() { return tweens_; }
  DelayedCalls& Delays() { return delays_; }
  const WorldOptions& Options() const { return options_; }

  // The current scene: one root per layer, in drawing order.
  Node& SceneRoot() { return *sceneRoot_; }
  Node& LayerRoot(Layer layer);
  // Objects kept across scene changes.
  Node& PersistentRoot() { return *persistentRoot_; }
  // First node of that name in the scene or among persistent objects.
  Node* FindNode(std::string_view name) const;

  // Plain singletons made on first access and owned by the world.
  // The last one found is kept by type for its world, so the bankroll's every write does not hash
  // a type name; a world being torn down finds them all afresh.
  template <class T>
  T& Singleton() {
    thread_local struct {
      uint64_t world = 0;
      T* value = nullptr;
    } last;
    if (serial_ != 0 && last.world == serial_) return *last.value;
    auto& slot = singletons_[typeid(T)];
    if (!slot) {
      slot = std::shared_ptr<void>(new T(), [](void* p) { delete static_cast<T*>(p); });
      singletonOrder_.push_back(typeid(T));
    }
    last = {serial_, static_cast<T*>(slot.get())};
    return *last.value;
  }

  // A component made on demand on its own node at the scene root, and made again once that is
  // destroyed (by a scene change, say): the holder of a scene's shared routines, for instance.
  template <class T>
  T& SceneSingleton(const std::string& nodeName) {
    Ref<Component>& slot = sceneSingletons_[typeid(T)];
    if (Component* existing = slot.get()) return static_cast<T&>(*existing);
    T& made = Node::Create(*sceneRoot_, nodeName).template AddComponent<T>();
    slot = Ref<Component>(&made, made.GetNode().LivenessHandle());
    return made;
  }

  // The renderer, when there is one.
  void SetViewFactory(ViewFactory* factory);
  ViewFactory* Views() const { return viewFactory_; }

  // Application events to every active component.
  void SendPause(bool paused);
  void SendBackKey();
  // The exit: the scene is destroyed first, the final save comes last.
  void Quit();

  // Nodes alive in this world, of every scene and the persistent ones: a cheap check for leaks.
  size_t NodeCount() const { return nodeCount_; }
  void CountNode(int change) { nodeCount_ += static_cast<size_t>(change); }

  // For nodes and components.
  void QueueStart(Component& component);
  void RegisterUpdating(Component& component, bool updating);
  void Forget(Component& component);
  void QueueFree(std::unique_ptr<Node> node);
  void MarkViewDirty(Node& node);
  // A template whose items are made once needed: at the latest when it is to be drawn.
  void QueueTemplate(Node& node) { pendingTemplates_.push_back(node.GetRef()); }
  bool Building() const { return building_; }
  void QueueActivation(Component& component);
  void SetBuilding(bool building);
  void ClearScene();

 private:
  void RunStarts();
  void RunUpdates();
  void SyncViews();
  template <class F>
  void ForEachActiveComponent(Node& node, const F& fn);

  WorldOptions options_;
  Log log_;
  Clock clock_;
  AppClock appClock_;
  std::unique_ptr<Random> random_;
  Messenger bus_;
  std::unique_ptr<PreferenceStore> prefs_;
  Resources resources_;
  std::unique_ptr<Localization> texts_;
  std::unique_ptr<Audio> audio_;
  std::unique_ptr<Platform> platform_;
  RoutineScheduler routines_;
  TweenManager tweens_;
  DelayedCalls delays_;
  SceneManager scenes_;
  ViewFactory* viewFactory_ = nullptr;
  std::unique_ptr<Node> sceneRoot_;
  std::unique_ptr<Node> persistentRoot_;
  Node* layers_[3] = {};
  std::vector<Component*> startQueue_;
  std::vector<Component*> activationQueue_;
  std::vector<Component*> updating_;
  std::vector<std::unique_ptr<Node>> graveyard_;
  std::vector<NodeRef> dirty_;
  std::vector<NodeRef> pendingTemplates_;
  static uint64_t NextSerial();
  uint64_t serial_ = NextSerial();  // never 0 nor shared by two worlds while this one lives; 0 once torn down
  std::unordered_map<std::type_index, std::shared_ptr<void>> singletons_;
  std::vector<std::type_index> singletonOrder_;
  std::unordered_map<std::type_index, Ref<Component>> sceneSingletons_;
  bool building_ = false;
  size_t nodeCount_ = 0;
  World* previous_ = nullptr;
};

}  // namespace baize::engine
