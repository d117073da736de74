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
