/*
 * Owns one world's clock, scene, queues and views, and drives them frame by frame through Step.
 * Components pass from activation to Awake, then to the start queue, and get updates only once
 * started. Nodes handed to QueueFree stay allocated until the end of the step, and changed nodes
 * collect in a dirty list that SyncViews hands to the renderer last. Queues hold raw component
 * pointers, so Forget must blank them before a component is freed.
 */
#include "engine/world.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>

#include "engine/component.h"

namespace baize::engine {

namespace {
// The newest living world of this thread; previous_ links it to the older ones.
thread_local World* current = nullptr;

std::filesystem::path DefaultAssets() {
  if (const char* env = std::getenv("BAIZE_ASSETS")) return env;
  return "assets";
}

constexpr const char* kLayerNames[] = {"Table", "GameUi", "TopUi"};
constexpr Vec2 kCanvas{1920, 1080};
}  // namespace

// Counting starts at 1, so no world is ever given 0, the value the destructor sets while
// singletons go.
uint64_t World::NextSerial() {
  static std::atomic<uint64_t> next{1};
  return next++;
}

World::World(WorldOptions options)
    : options_(std::move(options)),
      appClock_(options_.utcNow),
      random_(std::make_unique<Random>(options_.seed)),
      bus_(log_),
      prefs_(std::make_unique<PreferenceStore>(options_.dataDir, log_)),
      resources_(options_.assetsDir.empty() ? DefaultAssets() : options_.assetsDir),
      audio_(std::make_unique<SilentAudio>()),
      platform_(std::make_unique<HeadlessPlatform>()),
      routines_(clock_),
      tweens_(clock_),
      delays_(clock_),
      scenes_(*this),
      previous_(current) {
  current = this;
  texts_ = std::make_unique<Localization>(resources_, options_.language);
  persistentRoot_ = std::make_unique<Node>(*this, "Persistent");
  persistentRoot_->persistent_ = true;
  persistentRoot_->activeInHierarchy_ = true;
  persistentRoot_->size_ = kCanvas;
  // There is no scene yet, so this skips the teardown half and only builds the first empty scene.
  ClearScene();
}

World::~World() {
  Quit();
  routines_.StopEverything();
  // Later singletons may use earlier ones, so they go first.
  serial_ = 0;
  for (auto it = singletonOrder_.rbegin(); it != singletonOrder_.rend(); ++it) singletons_.erase(*it);
  // Worlds may end in any order: the one ending leaves the chain of current worlds, so that no
  // later world falls back to it.
  if (current == this) {
    current = previous_;
    return;
  }
  // With worlds A, B and C made in that order, ending B while C is current makes C's previous_
  // point to A.
  for (World* later = current; later != nullptr; later = later->previous_) {
    if (later->previous_ == this) {
      later->previous_ = previous_;
      break;
    }
  }
}

// Needs a living world on the calling thread; ask HasCurrent first when that is not certain.
World& World::Current() { return *current; }
bool World::HasCurrent() { return current != nullptr; }

void World::ClearScene() {
  if (sceneRoot_) {
    for (size_t i = sceneRoot_->children_.size(); i-- > 0;) {
      // The index is checked again because destroying one child may take siblings with it and
      // shrink the list.
      if (i < sceneRoot_->children_.size()) sceneRoot_->children_[i]->Destroy();
    }
    sceneRoot_->Destroy();
    // The old root is parked, not freed, since the call that changes the scene may come from code
    // running inside it.
    QueueFree(std::move(sceneRoot_));
  }
  tweens_.KillAllExceptPersistent([](const Node& n) { return n.persistent_; });
  delays_.DropSceneCalls();
  sceneRoot_ = std::make_unique<Node>(*this, "Scene");
  sceneRoot_->activeInHierarchy_ = true;
  sceneRoot_->size_ = kCanvas;
  MarkViewDirty(*sceneRoot_);
  for (size_t i = 0; i < 3; ++i) {
    // The names stand in the order of the Layer values, because LayerRoot uses the enum as the
    // index. These pointers hold only until the next ClearScene.
    layers_[i] = &Node::Create(*sceneRoot_, kLayerNames[i]);
    layers_[i]->StretchToParent();
  }
  layers_[static_cast<size_t>(Layer::TopUi)]->SetRealTime(true);
}

Node& World::LayerRoot(Layer layer) { return *layers_[static_cast<size_t>(layer)]; }

// The scene is searched first, so a scene node hides a persistent one of the same name.
Node* World::FindNode(std::string_view name) const {
  if (Node* found = sceneRoot_->Find(name)) return found;
  return persistentRoot_->Find(name);
}

// The order matters: the clock moves first so that everything sees the same frame, and a pending
// scene loads before the starts so that its components can start at once. Parked nodes are freed
// only after all callbacks have run, and views sync last to show the frame's final state.
void World::Step() {
  clock_.Advance();
  scenes_.ApplyPendingLoad();
  RunStarts();
  RunUpdates();
  routines_.Step(false);
  tweens_.Step();
  delays_.Step();
  routines_.Step(true);
  graveyard_.clear();
  SyncViews();
}

void World::StepSeconds(double seconds) {
  // Rounds to the nearest whole frame: 2.4 steps' worth of time runs 2 frames, 2.6 runs 3. An
  // inexact quotient such as 2.9999 therefore loses no frame.
  const auto frames = static_cast<int64_t>(seconds / Clock::kStep + 0.5);
  for (int64_t i = 0; i < frames; ++i) Step();
}

bool World::IsIdle() const {
  return routines_.Count() == 0 && tweens_.Count() == 0 && delays_.Count() == 0 && startQueue_.empty() &&
         activationQueue_.empty() && updating_.empty() && !scenes_.LoadPending() && dirty_.empty();
}

// Returns 0 when the next frame already has work, which includes any running tween or registered
// update. Otherwise only routines and delayed calls are left, and the nearer of the two decides.
double World::SecondsUntilDue() const {
  if (tweens_.Count() != 0 || !startQueue_.empty() || !activationQueue_.empty() || !updating_.empty() ||
      scenes_.LoadPending() || !dirty_.empty()) {
    return 0;
  }
  return std::min(routines_.SecondsUntilDue(), delays_.SecondsUntilDue());
}

// While a tree is being built the component only waits in the queue. Otherwise Awake runs once in
// its life, OnActivated at each activation, and Start is queued until it has run.
void World::QueueActivation(Component& component) {
  if (building_) {
    activationQueue_.push_back(&component);
    return;
  }
  if (!component.awoken_) {
    component.awoken_ = true;
    component.Awake();
  }
  if (!component.IsActive()) return;  // Awake may deactivate its own node
  component.OnActivated();
  if (!component.started_ && !component.startQueued_ && component.IsActive()) QueueStart(component);
}

void World::SetBuilding(bool building) {
  building_ = building;
  if (building) return;
  // The queue is taken out first, so that a build begun by one of these Awake calls fills a fresh
  // list and not the one being walked. Null entries are components that Forget blanked.
  auto queue = std::move(activationQueue_);
  activationQueue_.clear();
  for (Component* c : queue) {
    if (c != nullptr && c->IsActive()) QueueActivation(*c);
  }
}

void World::QueueStart(Component& component) {
  component.startQueued_ = true;
  startQueue_.push_back(&component);
}

void World::RunStarts() {
  // Components made by a Start begin on the next frame, not inside the call that made them.
  auto queue = std::move(startQueue_);
  startQueue_.clear();
  for (Component* c : queue) {
    if (c == nullptr) continue;
    // Cleared even when the component is inactive and gets skipped, so that its next activation
    // can queue the start again.
    c->startQueued_ = false;
    if (c->started_ || !c->IsActive()) continue;
    c->started_ = true;
    c->Start();
  }
}

void World::RegisterUpdating(Component& component, bool updating) {
  if (updating) {
    updating_.push_back(&component);
  } else {
    // Blanked, not erased, because RunUpdates may be walking the list by index; it removes the
    // nulls after its loop.
    std::replace(updating_.begin(), updating_.end(), &component, static_cast<Component*>(nullptr));
  }
}

void World::RunUpdates() {
  const float dt = clock_.FrameTime();
  // The size is read anew each round, since an Update may register further components and move the
  // vector's storage.
  for (size_t i = 0; i < updating_.size(); ++i) {
    Component* c = updating_[i];
    if (c != nullptr && c->started_ && c->IsActive()) c->Update(dt);
  }
  std::erase(updating_, nullptr);
}

void World::Forget(Component& component) {
  std::replace(startQueue_.begin(), startQueue_.end(), &component, static_cast<Component*>(nullptr));
  std::replace(activationQueue_.begin(), activationQueue_.end(), &component, static_cast<Component*>(nullptr));
  std::replace(updating_.begin(), updating_.end(), &component, static_cast<Component*>(nullptr));
}

void World::QueueFree(std::unique_ptr<Node> node) { graveyard_.push_back(std::move(node)); }

// Without a factory nothing is listed; SetViewFactory later marks the whole tree instead.
void World::MarkViewDirty(Node& node) {
  if (viewFactory_ != nullptr) dirty_.push_back(node.GetRef());
}

void World::SyncViews() {
  if (viewFactory_ == nullptr) {
    dirty_.clear();
    return;
  }
  // What is to be drawn now has its template made first; the hidden ones wait until needed.
  // Taken first: what a made template's hooks instantiate joins the list meanwhile.
  auto pending = std::move(pendingTemplates_);
  pendingTemplates_.clear();
  for (const NodeRef& ref : pending) {
    const Node* node = ref.get();
    if (node != nullptr && node->TemplatePending() && node->ActiveInHierarchy()) node->MakeTemplate();
    if (node != nullptr && node->TemplatePending()) pendingTemplates_.push_back(ref);
  }
  // Nodes marked during the sync go into the fresh list and wait for the next frame. One listed
  // twice is synced once, as its bits are already 0 the second time.
  auto dirty = std::move(dirty_);
  dirty_.clear();
  for (const NodeRef& ref : dirty) {
    Node* node = ref.get();
    // A pending template keeps its changes until it is made (which marks it again).
    if (node == nullptr || node->Dirty() == 0 || node->TemplatePending()) continue;
    node->EnsureView();
    if (NodeView* view = node->View()) {
      const uint32_t bits = node->Dirty();
      // Cleared before Sync, so that a change made during Sync keeps its bit.
      node->ClearDirty();
      view->Sync(*node, bits);
    }
  }
  viewFactory_->AfterSync();
}

void World::SetViewFactory(ViewFactory* factory) {
  viewFactory_ = factory;
  if (!factory) return;
  // Every node that exists now needs a view.
  std::function<void(Node&)> mark = [&](Node& n) {
    n.dirty_ = kDirtyAll;
    dirty_.push_back(n.GetRef());
    for (auto& child : n.children_) mark(*child);
  };
  mark(*sceneRoot_);
  mark(*persistentRoot_);
}

template <class F>
void World::ForEachActiveComponent(Node& node, const F& fn) {
  // An inactive node ends the walk for its whole subtree.
  if (!node.ActiveInHierarchy()) return;
  for (size_t i = 0; i < node.components_.size(); ++i) fn(*node.components_[i]);
  for (size_t i = 0; i < node.children_.size(); ++i) ForEachActiveComponent(*node.children_[i], fn);
}

void World::SendPause(bool paused) {
  auto send = [paused](Component& c) { c.OnApplicationPause(paused); };
  ForEachActiveComponent(*sceneRoot_, send);
  ForEachActiveComponent(*persistentRoot_, send);
  // Comes after the components' pause calls, so that what they store there is saved too.
  if (paused) prefs_->Flush();
}

void World::SendBackKey() {
  auto send = [](Component& c) { c.OnBackKey(); };
  ForEachActiveComponent(*sceneRoot_, send);
  ForEachActiveComponent(*persistentRoot_, send);
}

void World::Quit() {
  // A second call does nothing, which lets the destructor follow an explicit Quit. The persistent
  // root is gone afterwards, so messages and searches belong before it.
  if (!persistentRoot_) return;
  auto send = [](Component& c) { c.OnApplicationQuit(); };
  ForEachActiveComponent(*sceneRoot_, send);
  ForEachActiveComponent(*persistentRoot_, send);
  // Tables store their last bets as they are destroyed, so the scene goes before the final save.
  scenes_.UnloadCurrent();
  for (size_t i = persistentRoot_->children_.size(); i-- > 0;) persistentRoot_->children_[i]->Destroy();
  // The parked nodes are freed before the final save, so preferences written while they go are
  // still included.
  graveyard_.clear();
  prefs_->FlushAndWait();
  persistentRoot_.reset();
}

}  // namespace baize::engine
