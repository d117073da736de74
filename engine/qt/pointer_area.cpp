/*
 * Turns mouse events on one item into a tap or a drag for its node. A press only records where it
 * began; movement past the threshold makes it a drag, and a release without one is a tap if still
 * inside the item. Handlers here call no listener: they post closures to the view factory's input
 * queue, which run when it is drained.
 */
#include "engine/qt/pointer_area.h"

#include <QMouseEvent>
#include <cmath>

#include "engine/qt/qt_view_factory.h"
#include "engine/widgets.h"

namespace baize::engine {

namespace {
// Canvas units a press must travel before it counts as a drag rather than a tap.
constexpr float kDragThreshold = 12;
enum DragPhase { kBegin, kMove, kEnd };
}  // namespace

PointerArea::PointerArea(QtViewFactory& views, NodeRef node, QQuickItem* parent)
    : QQuickItem(parent), views_(views), node_(std::move(node)) {
  setAcceptedMouseButtons(Qt::LeftButton);
  setObjectName(QStringLiteral("pointerArea"));
}

void PointerArea::mousePressEvent(QMouseEvent* event) {
  pressed_ = true;
  dragging_ = false;
  pressScenePos_ = event->scenePosition();
  event->accept();
}

void PointerArea::mouseMoveEvent(QMouseEvent* event) {
  if (!pressed_) return;
  Node* node = node_.get();
  auto* drag = node ? node->GetComponent<Draggable>() : nullptr;
  // Without an enabled Draggable, dragging_ stays false, so a wandering press can still end as a
  // tap.
  if (!drag || !drag->enabled) return;
  if (!dragging_) {
    Vec2 from = views_.SceneToCanvas(pressScenePos_);
    Vec2 to = views_.SceneToCanvas(event->scenePosition());
    // Travel of (8, 8) is about 11.3 and still a tap; (9, 8) is about 12.04 and starts a drag.
    if (std::hypot(to.x - from.x, to.y - from.y) < kDragThreshold) return;
    dragging_ = true;
    setKeepMouseGrab(true);
    // The drag begins where the press was, and the move posted next brings it to the pointer.
    PostDrag(kBegin, pressScenePos_);
  }
  PostDrag(kMove, event->scenePosition());
  event->accept();
}

void PointerArea::mouseReleaseEvent(QMouseEvent* event) {
  if (!pressed_) return;
  pressed_ = false;
  if (dragging_) {
    // Cleared before the grab is given up, so that an ungrab cannot post a second end.
    dragging_ = false;
    setKeepMouseGrab(false);
    PostDrag(kEnd, event->scenePosition());
  } else if (contains(event->position())) {
    PostTap();
  }
  event->accept();
}

void PointerArea::mouseUngrabEvent() {
  // No position comes with a lost grab, so the drag ends at its press point.
  if (dragging_) PostDrag(kEnd, pressScenePos_);
  pressed_ = false;
  dragging_ = false;
}

void PointerArea::PostTap() {
  // Captures the node reference, not this item, which may be gone when the queue runs.
  views_.Input().Post([ref = node_] {
    Node* node = ref.get();
    if (!node) return;
    if (auto* button = node->GetComponent<Button>(); button && button->CanTap()) button->Tap();
    if (auto* toggle = node->GetComponent<Toggle>(); toggle && node->ActiveInHierarchy()) toggle->Tap();
  });
}

void PointerArea::PostDrag(int phase, QPointF scenePos) {
  Vec2 at = views_.SceneToCanvas(scenePos);
  views_.Input().Post([ref = node_, phase, at] {
    Node* node = ref.get();
    auto* drag = node ? node->GetComponent<Draggable>() : nullptr;
    if (!drag) return;
    const auto& callback = phase == kBegin ? drag->onBeginDrag : phase == kMove ? drag->onDrag : drag->onEndDrag;
    if (callback) callback(at);
  });
}

}  // namespace baize::engine
