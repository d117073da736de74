// The seam between the node tree and whatever draws it. The engine core never includes a renderer.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/math.h"
#include "engine/visual.h"

namespace baize::engine {

class Node;

// Which parts of a node changed since its view last synchronised.
enum DirtyBits : uint32_t {
  kDirtyTransform = 1U << 0,
  kDirtyVisual = 1U << 1,
  kDirtyActive = 1U << 2,
  kDirtyParent = 1U << 3,
  kDirtyOrder = 1U << 4,
  kDirtyColor = 1U << 5,
  kDirtyProperty = 1U << 6,
  kDirtySize = 1U << 7,
  kDirtyAll = 0xFFFFFFFFU,
};

// One node's drawn counterpart. Destroyed with its node.
class NodeView {
 public:
  virtual ~NodeView() = default;
  virtual void Sync(Node& node, uint32_t dirty) = 0;
  // The drawn width and height of the content, in canvas units (a label's text, an image's size).
  virtual Vec2 ContentSize(const Node& node) const = 0;
  // A value the template holds (an input field's text, for instance).
  virtual Value ReadProperty(const std::string& name) const = 0;
};

// Made by the renderer; absent when the world runs headless.
class ViewFactory {
 public:
  virtual ~ViewFactory() = default;
  virtual std::unique_ptr<NodeView> CreateView(Node& node) = 0;
  // Instantiates a stored template under parent: fills the node with its named parts.
  // Returns false when there is no such template.
  virtual bool BuildTemplate(Node& node, const std::string& path) = 0;
  // Whether there is such a template, read and ready to make (see Node::Instantiate).
  virtual bool HasTemplate(const std::string& /*path*/) { return true; }
  // Called once per logic step after the views have synchronised.
  virtual void AfterSync() {}
};

}  // namespace baize::engine
