// Draws a sprite: an image, tinted, optionally cut to a fill (horizontal, vertical or radial).
#pragma once

#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>
#include <cstddef>
#include <string>

#include "engine/visual.h"

namespace baize::engine {

class ArtCache;

class SpriteItem final : public QQuickPaintedItem {
 public:
  explicit SpriteItem(QQuickItem* parent = nullptr);
  ~SpriteItem() override;
  SpriteItem(const SpriteItem&) = delete;
  SpriteItem& operator=(const SpriteItem&) = delete;

  // A picture of its own, drawn as it is.
  void SetImage(QImage image);
  // A picture of the art, taken from the cache only while shown and at the size it is drawn:
  // a card face drawn at half the art's size holds a quarter of its bytes, a hidden card none.
  // `natural` is the art's own size, which sizes a node that gives none.
  void SetArt(ArtCache& art, std::string path, QSize natural);
  void SetTint(QColor tint);  // multiplies the image's colours; alpha is the item's opacity
  void SetFill(FillMethod method, float amount);
  void SetPreserveAspect(bool preserve);
  // Device pixels per canvas unit, so that the texture stays sharp when the canvas is scaled up.
  void SetPixelScale(qreal scale);
  QSize NaturalSize() const { return art_ ? natural_ : image_.size(); }

  void paint(QPainter* painter) override;

 protected:
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
  // A hidden sprite gives back its painted picture and its art, and takes both again when shown:
  // a panel hidden over a table (the slot machine's reels, say) would otherwise hold every
  // cell's copy.
  void itemChange(ItemChange change, const ItemChangeData& value) override;
  QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

 private:
  void UpdateTextureSize();
  void TakeArt();
  size_t PictureBytes() const;
  // Whether the picture is white throughout, only its alpha varying (a mask), which a tint turns
  // into plain colour; found once a picture.
  bool WhiteArt();

  QImage image_;  // shared with the art store and every other item showing it
  ArtCache* art_ = nullptr;
  std::string artPath_;
  QSize natural_;
  QColor tint_ = Qt::white;
  FillMethod fill_ = FillMethod::None;
  float fillAmount_ = 1;
  bool preserveAspect_ = true;
  qreal pixelScale_ = 1;
  bool painted_ = false;  // holds a painted picture in the scene graph
  qint64 whiteArtKey_ = 0;
  bool whiteArt_ = false;
};

}  // namespace baize::engine
