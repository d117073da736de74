// The table's felt behind everything: a radial gradient that fills the whole window.
#pragma once

#include <QColor>
#include <QQuickPaintedItem>

namespace baize::engine {

class FeltItem final : public QQuickPaintedItem {
 public:
  explicit FeltItem(QQuickItem* parent = nullptr);
  // Centre, middle and edge colours; a family of games may bring its own hue.
  void SetColors(QColor centre, QColor middle, QColor edge);
  void paint(QPainter* painter) override;

 protected:
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

 private:
  static constexpr qreal kDownscale = 4;
  QColor centre_{0x17, 0x80, 0x5A};
  QColor middle_{0x0E, 0x5C, 0x40};
  QColor edge_{0x06, 0x30, 0x1F};
};

}  // namespace baize::engine
