#include "engine/qt/felt_item.h"

#include <QPainter>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

namespace baize::engine {

FeltItem::FeltItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setOpaquePainting(true);
  setFillColor(edge_);
}

void FeltItem::SetColors(QColor centre, QColor middle, QColor edge) {
  centre_ = centre;
  middle_ = middle;
  edge_ = edge;
  setFillColor(edge_);
  update();
}

void FeltItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
  // A soft gradient loses nothing painted at a quarter of the window's size and drawn four
  // times as large, and keeps a sixteenth of the memory (the renderer holds two copies).
  QSize quarter(static_cast<int>(std::ceil(width() / kDownscale)), static_cast<int>(std::ceil(height() / kDownscale)));
  if (!quarter.isEmpty() && quarter != textureSize()) setTextureSize(quarter);
}

void FeltItem::paint(QPainter* painter) {
  QRectF r = boundingRect();
  // The light falls on the middle of the table; reach the corners of a wide window too.
  qreal radius = std::hypot(r.width(), r.height()) * 0.55;
  QRadialGradient gradient(r.center(), radius);
  gradient.setColorAt(0, centre_);
  gradient.setColorAt(0.55, middle_);
  gradient.setColorAt(1, edge_);
  painter->fillRect(r, gradient);
}

}  // namespace baize::engine
