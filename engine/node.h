// The scene graph: named nodes with a local transform, a visual and components.
//
// Canvas: 1920 x 1080 units, origin at the centre, y up, angles in degrees anticlockwise.
// A node's position is its centre relative to its parent's centre.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/math.h"
#include "engine/node_view.h"
#include "engine/ref.h"
#include "engine/visual.h"

namespace baize::engine {

class Component;
class World;
using NodeRef = Ref<class Node>;

// The three layers of a scene, drawn in this order; each keeps its children's order.
enum class Layer : uint8_t { Table, GameUi, TopUi };

class Node {
 public:
  Node(World& world, std::string name);
  ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  // Makes a node under parent (at the end of its children).
  static Node& Create(Node& parent, std::string name, Visual visual = EmptyVisual{});
  // Makes a node from a stored template of the look; its named parts become children. The
  // template's items are made the first time anything needs them: its parts, children or
  // components asked for, a property or content size read, or the node drawn. A panel that a
  // table shows only later so costs nothing until it shows.
  static Node& Instantiate(Node& parent, const std::string& templatePath, std::string name = {});
  // Copies a sample: name, transform, visual, properties and the sub-tree, not its components.
  static Node& Clone(const Node& sample, Node& parent);

  NodeRef GetRef() { return {this, liveness_}; }
  // Shared with every handle to this node or to one of its components.
  const std::shared_ptr<Liveness>& LivenessHandle() const { return liveness_; }
  World& GetWorld() const { return world_; }
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // Hierarchy.
  Node* Parent() const { return parent_; }
  const std::vector<std::unique_ptr<Node>>& Children() const {
    MakeTemplate();
    return children_;
  }
  size_t ChildCount() const { return Children().size(); }
  Node* Child(size_t index) const { return index < ChildCount() ? children_[index].get() : nullptr; }
  int SiblingIndex() const;
  void SetSiblingIndex(size_t index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();  // move to the front
  // Moves under a new parent. keepWorldPosition keeps where it stands on the canvas.
  void SetParent(Node& parent, bool keepWorldPosition = true);
  bool IsDescendantOf(const Node& ancestor) const;
  // A node on a clock of its own: the tweens of everything under it count real time, whatever
  // the game clock's scale (the popup layer, which belongs to the player and not to the table).
  void SetRealTime(bool realTime) { realTime_ = realTime; }
  bool InRealTime() const;
  // First descendant with that name, depth first; "a/b" walks a path of names.
  Node* Find(std::string_view name) const;
  // Like Find, and logs an error naming both when it is missing.
  Node& Require(std::string_view name) const;

  // Activity. Active-by-itself differs from active-in-the-tree.
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // Destroys this node and its sub-tree now: handles test absent at once.
  void Destroy();
  bool IsDestroyed() const { return !liveness_->alive; }

  // Transform.
  Vec3 LocalPosition() const { return position_; }
  void SetLocalPosition(Vec3 position);
  Vec3 LocalScale() const { return scale_; }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float uniform) { SetLocalScale(Vec3{uniform, uniform, 1}); }
  // Each in 0..360.
  Vec3 LocalEulerAngles() const { return rotation_; }
  void SetLocalEulerAngles(Vec3 degrees);
  // Canvas position of the centre, through every ancestor's transform.
  Vec2 WorldPosition() const;
  void SetWorldPosition(Vec2 position);
  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size);
  // Fills the parent: the size follows the parent's from now on, the position is its centre.
  void StretchToParent();
  bool Stretched() const { return stretched_; }

  // Look.
  const Visual& GetVisual() const { return visual_; }
  Visual& EditVisual();  // marks the visual changed
  void SetVisual(Visual visual);
  Color Tint() const { return tint_; }
  void SetTint(Color tint);
  float Alpha() const { return tint_.a; }
  void SetAlpha(float alpha) { SetTint(tint_.WithAlpha(alpha)); }
  // Multiplies with every descendant's own alpha.
  float GroupAlpha() const { return groupAlpha_; }
  void SetGroupAlpha(float alpha);
  // Product of own alpha and the group alphas of this node and its ancestors.
  float EffectiveAlpha() const;
  // Blocks taps to whatever lies beneath (a dialog's mask).
  bool BlocksInput() const { return blocksInput_; }
  void SetBlocksInput(bool blocks);
  // Text of a label visual, plain or rich.
  void SetText(std::string text);
  const std::string& Text() const;
  // The drawn size of the content (a label's text width), or Size() when nothing draws it.
  Vec2 ContentSize() const;
  // Properties of a template visual.
  void SetProperty(const std::string& name, Value value);
  // The value the view holds now (an input's text), else the last one set.
  Value Property(const std::string& name) const;
  const std::vector<std::pair<std::string, Value>>& Properties() const { return properties_; }

  // Components.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }
  template <class T>
  T* GetComponent() const {
    MakeTemplate();  // the template gives its root the components of its interaction
    for (const auto& c : components_) {
      if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
    }
    return nullptr;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Node* n = this; n != nullptr; n = n->parent_) {
      if (auto* c = n->GetComponent<T>()) return c;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const {
    MakeTemplate();
    return components_;
  }

  // Whether the template's items are still to be made; nothing of them has been needed yet.
  bool TemplatePending() const { return templatePending_; }
  // Makes them now, if they are still to be made.
  void MakeTemplate() const {
    if (templatePending_) MakePendingTemplate();
  }

  // For the renderer.
  NodeView* View() const { return view_.get(); }
  uint32_t Dirty() const { return dirty_; }
  void ClearDirty() { dirty_ = 0; }
  void MarkDirty(uint32_t bits);
  // Makes the view, after its ancestors' views, if the world has a renderer.
  void EnsureView();

 private:
  friend class World;
  friend class SceneManager;
  void Attach(std::unique_ptr<Component> component);
  void AddChild(std::unique_ptr<Node> child, size_t index);
  std::unique_ptr<Node> DetachFromParent();
  void UpdateActiveInHierarchy(bool parentActive);
  void MarkDead(std::vector<Component*>& dying);
  void Resize(Vec2 size);
  const Node* FindDirect(std::string_view name) const;
  // Searches only what is made: a pending template is looked into once nothing else matched.
  Node* FindMade(std::string_view name) const;
  Node* FindInPending(std::string_view name) const;
  void MakePendingTemplate() const;

  World& world_;
  std::string name_;
  std::shared_ptr<Liveness> liveness_ = std::make_shared<Liveness>();
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool blocksInput_ = false;
  bool stretched_ = false;
  bool persistent_ = false;
  bool realTime_ = false;
  mutable bool templatePending_ = false;
  Vec3 position_;
  Vec3 scale_ = Vec3::One();
  Vec3 rotation_;
  Vec2 size_;
  Visual visual_;
  Color tint_;
  float groupAlpha_ = 1;
  std::vector<std::pair<std::string, Value>> properties_;
  std::unique_ptr<NodeView> view_;
  uint32_t dirty_ = kDirtyAll;
};

}  // namespace baize::engine
