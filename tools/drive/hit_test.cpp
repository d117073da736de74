#include "tools/drive/hit_test.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <optional>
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

// The item's scene-to-local mapping, made once for all the points asked about: read off three
// mapped points when the item's transform is affine, as every 2D one is; otherwise each point is
// mapped on its own.
struct SceneToLocal {
  const QQuickItem* item;
  std::optional<QTransform> affine;
  explicit SceneToLocal(const QQuickItem& it) : item(&it) {
    const QPointF o = it.mapToScene(QPointF(0, 0));
    const QPointF x = it.mapToScene(QPointF(1, 0)) - o;
    const QPointF y = it.mapToScene(QPointF(0, 1)) - o;
    const QPointF far = it.mapToScene(QPointF(1, 1));
    constexpr double kExact = 1e-9;
    bool invertible = false;
    const QTransform inverse = QTransform(x.x(), x.y(), y.x(), y.y(), o.x(), o.y()).inverted(&invertible);
    if (invertible && std::abs(far.x() - (o.x() + x.x() + y.x())) < kExact &&
        std::abs(far.y() - (o.y() + x.y() + y.y())) < kExact) {
      affine = inverse;
    }
  }
  QPointF operator()(QPointF scenePos) const { return affine ? affine->map(scenePos) : item->mapFromScene(scenePos); }
};

// The topmost pointer taker under each pending point, in one walk of the tree for all of them:
// a point is settled by the first item found, in paint order, and leaves the walk.
void Topmost(QQuickItem* item, const std::vector<QPointF>& points, std::vector<size_t> pending,
             std::vector<QQuickItem*>& found) {
  if (pending.empty() || !item->isVisible() || !item->isEnabled()) return;
  const SceneToLocal toLocal(*item);
  if (item->clip()) {
    std::erase_if(pending, [&](size_t i) { return !item->contains(toLocal(points[i])); });
    if (pending.empty()) return;
  }
  // Paint order: by z, and among equal z by the order of the children.
  QList<QQuickItem*> items = item->childItems();
  std::vector<std::pair<qreal, qsizetype>> order;
  for (qsizetype i = 0; i < items.size(); ++i) order.emplace_back(items[i]->z(), i);
  std::sort(order.begin(), order.end());
  for (auto it = order.rbegin(); it != order.rend() && !pending.empty(); ++it) {
    // A hidden child (a pooled chip, say) is passed over before its copy of the points is made.
    QQuickItem* child = items[it->second];
    if (!child->isVisible() || !child->isEnabled()) continue;
    Topmost(child, points, pending, found);
    std::erase_if(pending, [&](size_t i) { return found[i] != nullptr; });
  }
  if (!TakesPointer(*item)) return;
  for (size_t i : pending) {
    if (item->contains(toLocal(points[i]))) found[i] = item;
  }
}

}  // namespace

std::vector<QQuickItem*> PointerTakersAt(QQuickWindow& window, const std::vector<QPointF>& scenePoints) {
  std::vector<QQuickItem*> found(scenePoints.size(), nullptr);
  std::vector<size_t> pending(scenePoints.size());
  for (size_t i = 0; i < pending.size(); ++i) pending[i] = i;
  Topmost(window.contentItem(), scenePoints, std::move(pending), found);
  return found;
}

QQuickItem* PointerTakerAt(QQuickWindow& window, QPointF scenePos) {
  return PointerTakersAt(window, {scenePos}).front();
}

std::string Describe(const QQuickItem* item) {
  for (const QQuickItem* at = item; at != nullptr; at = at->parentItem()) {
    if (!at->objectName().isEmpty()) return at->objectName().toStdString();
  }
  return item ? item->metaObject()->className() : "nothing";
}

}  // namespace baize::drive
