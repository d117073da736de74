// Draws a sprite: an image, tinted, optionally cut to a fill (horizontal, vertical or radial).
#pragma once

#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>

#include "engine/visual.h"

namespace baize::engine {

class SpriteItem final : public QQuickPaintedItem {
 public:
  explicit SpriteItem(QQuickItem* parent = nullptr);

  void SetImage(QImage image);
  void SetTint(QColor tint);  // multiplies the image's colours; alpha is the item's opacity
  void SetFill(FillMethod method, float amount);
  void SetPreserveAspect(bool preserve);
  // Device pixels per canvas unit, so that the texture stays sharp when the canvas is scaled up.
  void SetPixelScale(qreal scale);
  QSize NaturalSize() const { return image_.size(); }

  void paint(QPainter* painter) override;

 protected:
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

 private:
  void UpdateTextureSize();

  QImage image_;  // shared with the art store and every other item showing it
  QColor tint_ = Qt::white;
  FillMethod fill_ = FillMethod::None;
  float fillAmount_ = 1;
  bool preserveAspect_ = true;
  qreal pixelScale_ = 1;
};

}  // namespace baize::engine
