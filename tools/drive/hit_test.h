// Which item of a window would take a press at a point: the topmost one that is visible,
// enabled and takes the pointer, as Qt Quick itself chooses.
#pragma once

#include <QPointF>
#include <string>

class QQuickItem;
class QQuickWindow;

namespace baize::drive {

QQuickItem* PointerTakerAt(QQuickWindow& window, QPointF scenePos);
// A short name for an item in messages: its objectName, or its type's.
std::string Describe(const QQuickItem* item);

}  // namespace baize::drive
