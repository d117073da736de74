// Behaviour attached to a node: lifecycle hooks and the routines it owns.
//
// Order: Awake once at the first activation, OnActivated at every activation (before Start),
// Start once before the component's first frame (never inside the call that made it),
// then Update each frame while active and updating, OnDeactivated, OnDestroyed.
#pragma once

#include <string>

#include "engine/node.h"
#include "engine/ref.h"
#include "engine/routine.h"

namespace baize::engine {

class Node;
class World;

class Component {
 public:
  Component() = default;
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Node& GetNode() const { return *node_; }
  World& GetWorld() const;
  bool IsActive() const;

  // Runs the routine at once up to its first wait. It belongs to this component, which need not
  // be the node it moves, and ends silently when this component's node is deactivated or destroyed.
  // On an inactive component nothing starts and the handle is empty.
  RoutineHandle StartRoutine(Routine routine, std::string name = {});
  void StopRoutine(const RoutineHandle& handle);
  void StopRoutine(const std::string& name);
  void StopAllRoutines();

  // Per-frame Update is opt-in, so that an idle scene costs nothing.
  void SetUpdating(bool updating);
  bool Updating() const { return updating_; }

  // Application events, delivered to every active component.
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnBackKey() {}

 protected:
  virtual void Awake() {}
  virtual void OnActivated() {}
  virtual void Start() {}
  virtual void Update(float /*frameTime*/) {}
  virtual void OnDeactivated() {}
  virtual void OnDestroyed() {}
  // The node's template has just made its items (see Node::Instantiate), after this Awake.
  virtual void OnTemplateMade() {}

 private:
  friend class Node;
  friend class World;
  Node* node_ = nullptr;
  bool awoken_ = false;
  bool started_ = false;
  bool updating_ = false;
  bool startQueued_ = false;
};

// A handle to a component that tests absent once its node is destroyed.
template <class T>
Ref<T> MakeRef(T& component) {
  return Ref<T>(&component, component.GetNode().LivenessHandle());
}

}  // namespace baize::engine
