#include "tools/drive/hit_test.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <vector>

namespace baize::drive {

namespace {

bool TakesPointer(const QQuickItem& item) {
  if (item.acceptedMouseButtons() != Qt::NoButton || item.acceptTouchEvents()) return true;
  // Tap and drag handlers are attached objects, not items.
  for (const QObject* child : item.children()) {
    if (child->inherits("QQuickPointerHandler") && child->property("enabled").toBool()) return true;
  }
  return false;
}

QQuickItem* Topmost(QQuickItem* item, QPointF scenePos) {
  if (!item->isVisible() || !item->isEnabled()) return nullptr;
  QPointF local = item->mapFromScene(scenePos);
  if (item->clip() && !item->contains(local)) return nullptr;
  // Paint order: by z, and among equal z by the order of the children.
  QList<QQuickItem*> items = item->childItems();
  std::vector<std::pair<qreal, qsizetype>> order;
  for (qsizetype i = 0; i < items.size(); ++i) order.emplace_back(items[i]->z(), i);
  std::sort(order.begin(), order.end());
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    if (QQuickItem* hit = Topmost(items[it->second], scenePos)) return hit;
  }
  return TakesPointer(*item) && item->contains(local) ? item : nullptr;
}

}  // namespace

QQuickItem* PointerTakerAt(QQuickWindow& window, QPointF scenePos) { return Topmost(window.contentItem(), scenePos); }

std::string Describe(const QQuickItem* item) {
  for (const QQuickItem* at = item; at != nullptr; at = at->parentItem()) {
    if (!at->objectName().isEmpty()) return at->objectName().toStdString();
  }
  return item ? item->metaObject()->className() : "nothing";
}

}  // namespace baize::drive
