// Takes the pointer over a node that has no template to do it: taps for a Button or Toggle,
// press-drags for a Draggable, and a swallowed press where the node blocks input (a mask).
#pragma once

#include <QPointF>
#include <QQuickItem>

#include "engine/math.h"
#include "engine/node.h"

namespace baize::engine {

class QtViewFactory;

class PointerArea final : public QQuickItem {
 public:
  PointerArea(QtViewFactory& views, NodeRef node, QQuickItem* parent);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseUngrabEvent() override;

 private:
  void PostTap();
  void PostDrag(int phase, QPointF scenePos);

  QtViewFactory& views_;
  NodeRef node_;
  QPointF pressScenePos_;
  bool pressed_ = false;
  bool dragging_ = false;
};

}  // namespace baize::engine
