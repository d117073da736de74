// Which item of a window would take a press at a point: the topmost one that is visible,
// enabled and takes the pointer, as Qt Quick itself chooses.
#pragma once

#include <QPointF>
#include <string>
#include <vector>

class QQuickItem;
class QQuickWindow;

namespace baize::drive {

QQuickItem* PointerTakerAt(QQuickWindow& window, QPointF scenePos);
// The same for many points at once, in one walk of the window's items.
std::vector<QQuickItem*> PointerTakersAt(QQuickWindow& window, const std::vector<QPointF>& scenePoints);
// A short name for an item in messages: its objectName, or its type's.
std::string Describe(const QQuickItem* item);

}  // namespace baize::drive
