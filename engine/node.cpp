/*
 * Implements a tree in which each parent owns its children and passes activity, size and
 * destruction down to them. Setters record changes as dirty bits, and the first bit set on a clean
 * node reports it to the world for drawing. Templates are built late: lookups and reads go through
 * MakeTemplate, which builds a pending one on first need. Component hooks may change the tree in
 * the middle of a walk, so the walks here use copies, handles or indexes and test the state again
 * after a hook.
 */
#include "engine/node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/component.h"
#include "engine/world.h"

namespace baize::engine {

Node::Node(World& world, std::string name) : world_(world), name_(std::move(name)) { world_.CountNode(1); }

Node::~Node() {
  world_.CountNode(-1);
  // Children and components go with their node; their hooks ran in Destroy().
  liveness_->alive = false;
  // Clearing here frees the children first; left to the reverse order of declaration, the
  // components would go before them.
  children_.clear();
  components_.clear();
}

Node& Node::Create(Node& parent, std::string name, Visual visual) {
  auto node = std::make_unique<Node>(parent.world_, std::move(name));
  node->visual_ = std::move(visual);
  Node& ref = *node;
  // The node is on the heap, so ref stays valid while ownership moves into the parent's list and
  // when that list grows.
  parent.AddChild(std::move(node), parent.children_.size());
  return ref;
}

Node& Node::Instantiate(Node& parent, const std::string& templatePath, std::string name) {
  // An unnamed node is called after the last part of the path: "ui/shop" gives "shop". Without a
  // slash, npos + 1 wraps to 0 and the whole path is the name.
  Node& node = Create(parent, name.empty() ? templatePath.substr(templatePath.find_last_of('/') + 1) : std::move(name),
                      TemplateVisual{templatePath});
  ViewFactory* views = parent.world_.Views();
  // Without a renderer the node is never pending and stays without template parts.
  if (views == nullptr) return node;
  if (!views->HasTemplate(templatePath)) {
    parent.world_.GetLog().Error("no template '" + templatePath + "'");
    return node;
  }
  node.templatePending_ = true;
  parent.world_.QueueTemplate(node);
  return node;
}

void Node::MakePendingTemplate() const {
  auto& self = const_cast<Node&>(*this);
  // Cleared before the build: anything in it that goes through MakeTemplate, such as AddChild on
  // this node, would otherwise start the build again.
  templatePending_ = false;
  const auto* look = std::get_if<TemplateVisual>(&visual_);
  ViewFactory* views = world_.Views();
  if (!look || !views || !liveness_->alive) return;
  if (!views->BuildTemplate(self, look->path)) world_.GetLog().Error("no template '" + look->path + "'");
  // Passed over by the synchronisation while pending: what code set shows in its items at once,
  // as it would have, and the next synchronisation draws it.
  if (dirty_ != 0) {
    if (view_) view_->Sync(self, dirty_);
    world_.MarkViewDirty(self);
  }
  // Taken first: a hook may add components.
  std::vector<Component*> awake;
  for (const auto& c : components_) {
    if (c->awoken_) awake.push_back(c.get());
  }
  for (Component* c : awake) c->OnTemplateMade();
}

Node& Node::Clone(const Node& sample, Node& parent) {
  Node& copy = Create(parent, sample.name_, sample.visual_);
  // Written straight to the fields: a new node starts with kDirtyAll, so these need no mark of
  // their own.
  copy.position_ = sample.position_;
  copy.scale_ = sample.scale_;
  copy.rotation_ = sample.rotation_;
  copy.size_ = sample.size_;
  copy.tint_ = sample.tint_;
  copy.groupAlpha_ = sample.groupAlpha_;
  copy.blocksInput_ = sample.blocksInput_;
  copy.stretched_ = sample.stretched_;
  copy.properties_ = sample.properties_;
  // Reads children_ directly, so copying a sample whose template is pending doesn't build the
  // sample's.
  for (const auto& child : sample.children_) Clone(*child, copy);
  // A template's items are made anew; the copied parts adopt them by name.
  const auto* look = std::get_if<TemplateVisual>(&copy.visual_);
  if (ViewFactory* views = parent.world_.Views(); look && views) views->BuildTemplate(copy, look->path);
  // Create leaves the copy active by itself, so the sample's own flag is applied last, when the
  // whole sub-tree is there to follow it.
  copy.SetActive(sample.activeSelf_);
  return copy;
}

// A root counts as 0. The search is linear in the number of siblings.
int Node::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  for (size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) return static_cast<int>(i);
  }
  return -1;
}

// The index is the place after the move, and one past the end means last. In A, B, C, moving A to
// 2 first leaves B, C and then inserts at 2, giving B, C, A.
void Node::SetSiblingIndex(size_t index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  const auto from = static_cast<size_t>(SiblingIndex());
  index = std::min(index, siblings.size() - 1);
  if (from == index) return;
  // Ownership is taken out before the erase, which would otherwise free this node.
  auto self = std::move(siblings[from]);
  siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
  for (auto& sibling : siblings) sibling->MarkDirty(kDirtyOrder);
}

void Node::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(parent_->children_.size() - 1);
}

void Node::AddChild(std::unique_ptr<Node> child, size_t index) {
  // A template's parts come first, as they would had it been made at once.
  const bool atEnd = index >= children_.size();
  MakeTemplate();
  // The end is read again because the build may have added parts: an index of 0 meant as the end
  // of an empty list becomes 4 once four parts exist.
  if (atEnd) index = children_.size();
  child->parent_ = this;
  child->persistent_ = persistent_;
  Node& ref = *child;
  index = std::min(index, children_.size());
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
  ref.MarkDirty(kDirtyParent | kDirtyOrder);
  if (ref.stretched_) ref.Resize(size_);
  // Reported directly as well, because MarkDirty reports only a node with no bits set, and a new
  // one already has them all.
  world_.MarkViewDirty(ref);
  // Comes last, so that hooks find the node linked and sized.
  ref.UpdateActiveInHierarchy(activeInHierarchy_);
}

// Hands ownership to the caller, who must keep the result or the node is freed. Activity is left
// as it was until AddChild works it out anew.
std::unique_ptr<Node> Node::DetachFromParent() {
  if (!parent_) return nullptr;
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
  std::unique_ptr<Node> self = std::move(*it);
  siblings.erase(it);
  parent_ = nullptr;
  return self;
}

// Refuses a move under itself or its own descendant, which would make a cycle. Only the position
// can be kept: local rotation and scale stay as they are and now act under the new parent.
void Node::SetParent(Node& parent, bool keepWorldPosition) {
  if (&parent == parent_ || parent.IsDescendantOf(*this) || &parent == this) return;
  // Read while the old ancestors are still linked, as their transforms go into it.
  const Vec2 world = WorldPosition();
  auto self = DetachFromParent();
  if (!self) return;
  parent.AddChild(std::move(self), parent.children_.size());
  if (keepWorldPosition) SetWorldPosition(world);
}

bool Node::InRealTime() const {
  for (const Node* n = this; n != nullptr; n = n->parent_) {
    if (n->realTime_) return true;
  }
  return false;
}

// A node is not its own descendant, which is why SetParent tests that case separately.
bool Node::IsDescendantOf(const Node& ancestor) const {
  for (const Node* n = parent_; n != nullptr; n = n->parent_) {
    if (n == &ancestor) return true;
  }
  return false;
}

const Node* Node::FindDirect(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name_ == name) return child.get();
  }
  return nullptr;
}

Node* Node::Find(std::string_view name) const {
  if (auto slash = name.find('/'); slash != std::string_view::npos) {
    // Each step takes the first match and doesn't come back to try another: if the first "a" has
    // no "b" below it, "a/b" gives null even when a later "a" has one.
    const Node* step = Find(name.substr(0, slash));
    return step ? step->Find(name.substr(slash + 1)) : nullptr;
  }
  MakeTemplate();
  if (Node* found = FindMade(name)) return found;
  return FindInPending(name);
}

// Only once nothing made matches are the pending templates below made, in the order of the tree.
Node* Node::FindInPending(std::string_view name) const {
  // Goes by index, since making a template can run hooks that add children here.
  for (size_t i = 0; i < children_.size(); ++i) {
    const Node& child = *children_[i];
    Node* found = child.templatePending_ ? child.Find(name) : child.FindInPending(name);
    if (found) return found;
  }
  return nullptr;
}

// Direct children win over deeper nodes, even those under an earlier sibling. A pending child can
// itself match by name, but isn't looked into.
Node* Node::FindMade(std::string_view name) const {
  if (const Node* direct = FindDirect(name)) return const_cast<Node*>(direct);
  for (const auto& child : children_) {
    if (child->templatePending_) continue;
    if (Node* found = child->FindMade(name)) return found;
  }
  return nullptr;
}

Node& Node::Require(std::string_view name) const {
  if (Node* found = Find(name)) return *found;
  world_.GetLog().Error("scene '" + world_.Scenes().CurrentName() + "' has no node '" + std::string(name) +
                        "' under '" + name_ + "'");
  // A stand-in keeps the caller running; the error above fails every test and drive.
  Node& missing = world_.PersistentRoot();
  Node* holder = missing.Find("__missing");
  if (!holder) {
    holder = &Create(missing, "__missing");
    holder->SetActive(false);
  }
  return Create(*holder, std::string(name));
}

void Node::SetActive(bool active) {
  if (active == activeSelf_) return;
  activeSelf_ = active;
  MarkDirty(kDirtyActive);
  // A node without a parent is treated as if its parent were active.
  UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

// Works out the activity in the tree and goes further down only when it changed. Components are
// told before children; activation is queued, while deactivation runs its hook at once, after the
// component's routines are stopped.
void Node::UpdateActiveInHierarchy(bool parentActive) {
  const bool now = parentActive && activeSelf_ && liveness_->alive;
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  MarkDirty(kDirtyActive);
  // Goes by index because a hook may add components and so move the list's storage.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    if (now) {
      world_.QueueActivation(c);
    } else {
      world_.Routines().StopAll(&c);
      if (c.awoken_) c.OnDeactivated();
    }
    // A hook that hid or showed its own node has already told the children.
    if (activeInHierarchy_ != now) return;
  }
  // Handles: a hook below may destroy or move a sibling while this runs.
  std::vector<NodeRef> children;
  children.reserve(children_.size());
  for (auto& child : children_) children.push_back(child->GetRef());
  for (const NodeRef& child : children) {
    if (child && child->parent_ == this) child->UpdateActiveInHierarchy(activeInHierarchy_);
  }
}

void Node::Attach(std::unique_ptr<Component> component) {
  component->node_ = this;
  Component& ref = *component;
  components_.push_back(std::move(component));
  // On an inactive node nothing is queued yet; UpdateActiveInHierarchy does so when the node
  // becomes active.
  if (activeInHierarchy_) world_.QueueActivation(ref);
}

void Node::Destroy() {
  if (!liveness_->alive) return;
  // Deactivate first, so that hooks see the usual order, then mark the sub-tree dead.
  if (activeInHierarchy_) {
    activeSelf_ = false;
    UpdateActiveInHierarchy(false);
  }
  if (!liveness_->alive) return;  // a deactivation hook destroyed it already
  // The whole sub-tree is dead before any destroy hook runs, so a hook that destroys another
  // part of it does nothing, and one that looks finds it gone.
  std::vector<Component*> dying;
  MarkDead(dying);
  for (Component* c : dying) {
    // A component that never awoke gets no OnDestroyed, but its routines are still stopped and the
    // world still forgets it.
    world_.Routines().StopAll(c);
    if (c->awoken_) c->OnDestroyed();
    world_.Forget(*c);
  }
  // Ownership passes to the world instead of ending here, since one of this node's hooks may be
  // what called Destroy. A root has no parent to leave, so it stays with its owner.
  if (auto self = DetachFromParent()) world_.QueueFree(std::move(self));
}

// Collects a node's components before those of its children, which is the order their destroy
// hooks run in.
void Node::MarkDead(std::vector<Component*>& dying) {
  liveness_->alive = false;
  activeInHierarchy_ = false;
  for (auto& c : components_) dying.push_back(c.get());
  for (auto& child : children_) child->MarkDead(dying);
}

void Node::SetLocalPosition(Vec3 position) {
  position_ = position;
  MarkDirty(kDirtyTransform);
}

void Node::SetLocalScale(Vec3 scale) {
  scale_ = scale;
  MarkDirty(kDirtyTransform);
}

namespace {
// Angles read back in 0..360, as they are drawn: -10 reads 350.
float Normalised(float degrees) {
  // fmod keeps the sign: -370 gives -10, which becomes 350.
  const float wrapped = std::fmod(degrees, 360.F);
  return wrapped < 0 ? wrapped + 360.F : wrapped;
}
}  // namespace

void Node::SetLocalEulerAngles(Vec3 degrees) {
  rotation_ = {Normalised(degrees.x), Normalised(degrees.y), Normalised(degrees.z)};
  MarkDirty(kDirtyTransform);
}

namespace {
// Anticlockwise for positive degrees: (1, 0) turned by 90 gives (0, 1), up to rounding.
Vec2 Rotate(Vec2 v, float degrees) {
  const double rad = degrees * std::numbers::pi / 180.0;
  const auto c = static_cast<float>(std::cos(rad));
  const auto s = static_cast<float>(std::sin(rad));
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

Vec2 Node::WorldPosition() const {
  Vec2 p = position_.xy();
  for (const Node* n = parent_; n != nullptr; n = n->parent_) {
    // Each ancestor scales, then rotates, then shifts. A local (10, 0) under a parent at (100, 0)
    // with scale 2 and rotation 90 becomes (20, 0), then (0, 20), then (100, 20).
    p = Rotate({p.x * n->scale_.x, p.y * n->scale_.y}, n->rotation_.z) + n->position_.xy();
  }
  return p;
}

void Node::SetWorldPosition(Vec2 position) {
  if (!parent_) {
    SetLocalPosition({position.x, position.y, position_.z});
    return;
  }
  // Undo the parent's transform: subtract its world origin, then unrotate and unscale.
  const Node& p = *parent_;
  Vec2 local = position - p.WorldPosition();
  float rotation = 0;
  Vec2 scale{1, 1};
  for (const Node* n = &p; n != nullptr; n = n->parent_) {
    rotation += n->rotation_.z;
    scale = {scale.x * n->scale_.x, scale.y * n->scale_.y};
  }
  // The example in WorldPosition backwards: (100, 20) less (100, 0) is (0, 20), turned by -90 is
  // (20, 0), and divided by 2 is (10, 0).
  local = Rotate(local, -rotation);
  // A zero scale on an axis can't be undone, so that coordinate becomes 0 instead of dividing by
  // zero.
  local = {scale.x != 0 ? local.x / scale.x : 0, scale.y != 0 ? local.y / scale.y : 0};
  SetLocalPosition({local.x, local.y, position_.z});
}

void Node::SetSize(Vec2 size) {
  // An explicit size ends the stretching; Resize alone leaves the flag, so parents can use it to
  // pass their size down.
  stretched_ = false;
  Resize(size);
}

void Node::Resize(Vec2 size) {
  if (size == size_) return;
  size_ = size;
  MarkDirty(kDirtySize);
  for (auto& child : children_) {
    if (child->stretched_) child->Resize(size);
  }
}

void Node::StretchToParent() {
  stretched_ = true;
  position_ = {0, 0, position_.z};
  MarkDirty(kDirtyTransform);
  // Without a parent the size waits until AddChild.
  if (parent_) Resize(parent_->size_);
}

Visual& Node::EditVisual() {
  // Marked before the caller writes, so the edit belongs right after the call. A reference kept
  // and written to after the next synchronisation changes the visual without a mark.
  MarkDirty(kDirtyVisual);
  return visual_;
}

void Node::SetVisual(Visual visual) {
  visual_ = std::move(visual);
  MarkDirty(kDirtyVisual);
}

void Node::SetTint(Color tint) {
  if (tint == tint_) return;
  tint_ = tint;
  MarkDirty(kDirtyColor);
}

void Node::SetGroupAlpha(float alpha) {
  if (alpha == groupAlpha_) return;
  groupAlpha_ = alpha;
  MarkDirty(kDirtyColor);
}

float Node::EffectiveAlpha() const {
  float alpha = tint_.a;
  // Starts at this node, so its own group alpha counts too: tint alpha 0.8, own group 0.5 and
  // parent's group 0.5 give 0.2.
  for (const Node* n = this; n != nullptr; n = n->parent_) alpha *= n->groupAlpha_;
  return alpha;
}

void Node::SetBlocksInput(bool blocks) {
  blocksInput_ = blocks;
  MarkDirty(kDirtyVisual);
}

void Node::SetText(std::string text) {
  if (auto* label = std::get_if<LabelVisual>(&visual_)) {
    if (label->text == text) return;
    label->text = std::move(text);
    MarkDirty(kDirtyVisual);
  } else {
    // Without a label visual the text is kept as the property "text", where Text() looks for it.
    SetProperty("text", std::move(text));
  }
}

const std::string& Node::Text() const {
  // Static, so that the returned reference outlives the call.
  static const std::string kNone;
  if (const auto* label = std::get_if<LabelVisual>(&visual_)) return label->text;
  for (const auto& [name, value] : properties_) {
    if (name == "text") {
      if (const auto* s = std::get_if<std::string>(&value)) return *s;
    }
  }
  return kNone;
}

Vec2 Node::ContentSize() const {
  MakeTemplate();
  return view_ ? view_->ContentSize(*this) : size_;
}

void Node::SetProperty(const std::string& name, Value value) {
  for (auto& [key, stored] : properties_) {
    if (key == name) {
      // An equal value leaves the node clean.
      if (stored == value) return;
      stored = std::move(value);
      MarkDirty(kDirtyProperty);
      return;
    }
  }
  properties_.emplace_back(name, std::move(value));
  MarkDirty(kDirtyProperty);
}

Value Node::Property(const std::string& name) const {
  MakeTemplate();
  if (view_) {
    Value live = view_->ReadProperty(name);
    // monostate means that the view has no value for this name, so the stored one answers.
    if (!std::holds_alternative<std::monostate>(live)) return live;
  }
  for (const auto& [key, stored] : properties_) {
    if (key == name) return stored;
  }
  return {};
}

void Node::MarkDirty(uint32_t bits) {
  // Non-zero bits mean that the node was already reported, so a run of setters reports it once
  // until ClearDirty.
  if (dirty_ == 0) world_.MarkViewDirty(*this);
  dirty_ |= bits;
}

void Node::EnsureView() {
  if (view_ || !liveness_->alive) return;
  ViewFactory* views = world_.Views();
  if (!views) return;
  // Recurses up to the root first, so a view is created after those of its ancestors.
  if (parent_) parent_->EnsureView();
  view_ = views->CreateView(*this);
  // A new view has seen nothing yet, so its first synchronisation must cover everything.
  dirty_ = kDirtyAll;
}

}  // namespace baize::engine
