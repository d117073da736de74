// One node drawn in Qt Quick: a frame item that carries the node's transform, the item of its
// visual, and the place where its children's frames go.
//
// A plain node's frame has no size and sits on the node's centre, so a child's position is
// simply its offset from there. A node adopted from a template moves the template's own item.
#pragma once

#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/node_view.h"

namespace baize::engine {

class QtViewFactory;
class NodeTransform;
class PointerArea;

class QtNodeView final : public NodeView {
 public:
  QtNodeView(QtViewFactory& views, Node& node);
  ~QtNodeView() override;
  QtNodeView(const QtNodeView&) = delete;
  QtNodeView& operator=(const QtNodeView&) = delete;

  void Sync(Node& node, uint32_t dirty) override;
  Vec2 ContentSize(const Node& node) const override;
  Value ReadProperty(const std::string& name) const override;

  // Shows a template's root item as this node's content.
  void SetTemplateRoot(QQuickItem* root, const std::string& path);
  // Takes over an item inside a template. reference is the item whose centre is the parent
  // node's centre; the node's position, size and activity are read from the item. A node that
  // existed before (a clone's part) keeps its own text and properties and writes them over.
  void Adopt(Node& node, QQuickItem* item, QQuickItem* reference, bool existing);
  // This node is a scroll view's content: its size is the flickable's content size.
  void SetFlickableContent(QQuickItem* flickable) { flickable_ = flickable; }
  // The item takes the pointer itself (it declares an interaction signal); when it answers taps
  // too, no pointer area is laid over it.
  void SetWiredByTemplate(bool taps) {
    wiredByTemplate_ = true;
    tapsByTemplate_ = tapsByTemplate_ || taps;
  }

  QQuickItem* Frame() const { return frame_; }
  // Where child nodes' frames go: the frame itself, or a point at the centre of an adopted item.
  QQuickItem* ChildHost();
  // The item whose properties SetProperty writes: the template's root or the adopted item.
  QQuickItem* PropertyTarget() const;
  // The item that a tap on this node must reach, or null when nothing there takes taps.
  QQuickItem* TapTarget() const;
  bool Adopted() const { return adopted_; }

 private:
  void SyncVisual(Node& node);
  void SyncParent(Node& node);
  void SyncTransform(Node& node);
  void SyncSize(Node& node);
  void SyncColor(Node& node);
  void SyncProperties(Node& node);
  void SyncInput(Node& node);
  void ScrollTo(Node& node, QQuickItem& flickable, const Value& value);
  void ReplaceContent(QQuickItem* content);
  void ApplySprite(const SpriteVisual& sprite);
  void ApplyLabel(const LabelVisual& label);
  void ApplyTransformMatrix(Vec3 scale, Vec3 degrees, QPointF origin);
  void PlaceContent();
  void EnterLayout(Node& node);
  void LeaveLayout(Node& node);
  void Rehost(Node& node);
  // Whether the frame has a size of its own (and so a separate centre point for children).
  bool HasSize() const { return adopted_ || laidOut_; }
  static bool IsLayout(const QQuickItem* item);
  QSizeF ContentItemSize(const Node& node) const;

  QtViewFactory& views_;
  // Context of the connections that call back into this view: its items may outlive it.
  QObject alive_;
  QPointer<QQuickItem> frame_;
  QPointer<QQuickItem> content_;
  QPointer<QQuickItem> childHost_;  // adopted nodes only: a point kept at the item's centre
  QPointer<PointerArea> pointerArea_;
  QPointer<NodeTransform> transform_;
  QPointer<QQuickItem> flickable_;
  int contentKind_ = -1;
  std::string templatePath_;
  bool adopted_ = false;
  // The size last given to an adopted item: only a change made by code is written, so an item
  // that sizes itself (a wrapping text) keeps its binding when only its content changes.
  Vec2 adoptedSize_;
  bool inTemplate_ = false;      // still where the template laid it out
  bool laidOut_ = false;         // a child of a template's row or column, which places it
  bool frameIsContent_ = false;  // laid out: the visual's item is the frame
  bool wiredByTemplate_ = false;
  bool tapsByTemplate_ = false;
  const Node* adoptedParent_ = nullptr;
  QPointF adoptedItemPos_;
  Vec3 adoptedNodePos_;
  std::vector<std::pair<std::string, Value>> written_;
};

}  // namespace baize::engine
