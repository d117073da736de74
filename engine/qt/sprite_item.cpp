#include "engine/qt/sprite_item.h"

#include <QPainter>
#include <QPainterPath>
#include <QSGNode>
#include <algorithm>
#include <cmath>

#include "engine/qt/art_cache.h"
#include "engine/qt/heap_trim.h"

namespace baize::engine {

SpriteItem::SpriteItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setAntialiasing(true);
  setMipmap(false);
}

// The scene graph frees the picture with the item: a closed table's thousands add up.
SpriteItem::~SpriteItem() {
  if (painted_) HeapTrim::Released(PictureBytes());
}

void SpriteItem::SetImage(QImage image) {
  art_ = nullptr;
  artPath_.clear();
  if (image.cacheKey() == image_.cacheKey()) return;
  image_ = std::move(image);
  update();
}

void SpriteItem::SetArt(ArtCache& art, std::string path, QSize natural) {
  if (art_ == &art && path == artPath_) return;
  art_ = &art;
  artPath_ = std::move(path);
  natural_ = natural;
  TakeArt();
}

void SpriteItem::TakeArt() {
  if (art_ == nullptr) return;
  QImage image;
  const QSize texture = textureSize();
  // Off the window is unseen too: a torn-down table's items lose their parents, and with them
  // their hiding, on their way out.
  if (isVisible() && window() != nullptr && !texture.isEmpty() && !natural_.isEmpty()) {
    // Scaled as paint() fits it, so that the picture is drawn pixel for pixel.
    const QSize drawn = natural_.scaled(texture, preserveAspect_ ? Qt::KeepAspectRatio : Qt::IgnoreAspectRatio);
    const bool smaller = drawn.width() < natural_.width() && drawn.height() < natural_.height();
    image = smaller ? art_->Get(artPath_, drawn) : art_->Get(artPath_);
  }
  if (image.cacheKey() == image_.cacheKey()) return;
  image_ = std::move(image);
  update();
}

void SpriteItem::SetTint(QColor tint) {
  // The tinted image has eight bits a channel: a finer change would repaint the same pixels.
  tint = QColor(tint.red(), tint.green(), tint.blue());
  if (tint == tint_) return;
  tint_ = tint;
  update();
}

void SpriteItem::SetFill(FillMethod method, float amount) {
  amount = std::clamp(amount, 0.F, 1.F);
  if (method == fill_ && amount == fillAmount_) return;
  fill_ = method;
  fillAmount_ = amount;
  update();
}

void SpriteItem::SetPreserveAspect(bool preserve) {
  if (preserve == preserveAspect_) return;
  preserveAspect_ = preserve;
  TakeArt();
  update();
}

void SpriteItem::SetPixelScale(qreal scale) {
  if (scale == pixelScale_) return;
  pixelScale_ = scale;
  UpdateTextureSize();
  update();
}

void SpriteItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
  // A move keeps the picture: repainting it would cost a moving sprite (a card, the trail's
  // glow) a paint of its texture every frame, where only its place changes.
  if (newGeometry.size() == oldGeometry.size()) return;
  UpdateTextureSize();
  update();
}

void SpriteItem::itemChange(ItemChange change, const ItemChangeData& value) {
  QQuickPaintedItem::itemChange(change, value);
  if (change == ItemVisibleHasChanged || change == ItemSceneChange) {
    TakeArt();
    update();
  }
}

QSGNode* SpriteItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) {
  // As the base does for an item of no size: the scene graph takes no node and draws nothing.
  if (!isVisible()) {
    if (oldNode != nullptr) HeapTrim::Released(PictureBytes());
    delete oldNode;
    painted_ = false;
    return nullptr;
  }
  QSGNode* node = QQuickPaintedItem::updatePaintNode(oldNode, data);
  painted_ = node != nullptr;
  return node;
}

bool SpriteItem::WhiteArt() {
  if (whiteArtKey_ == image_.cacheKey()) return whiteArt_;
  whiteArtKey_ = image_.cacheKey();
  whiteArt_ = false;
  const QImage art = image_.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < art.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(art.constScanLine(y));
    for (int x = 0; x < art.width(); ++x) {
      const QRgb pixel = row[x];
      const int alpha = qAlpha(pixel);
      if (qRed(pixel) != alpha || qGreen(pixel) != alpha || qBlue(pixel) != alpha) return false;
    }
  }
  whiteArt_ = true;
  return true;
}

size_t SpriteItem::PictureBytes() const {
  return static_cast<size_t>(textureSize().width()) * static_cast<size_t>(textureSize().height()) * 4;
}

void SpriteItem::UpdateTextureSize() {
  QSize size(static_cast<int>(std::ceil(width() * pixelScale_)), static_cast<int>(std::ceil(height() * pixelScale_)));
  if (size != textureSize()) {
    setTextureSize(size);
    TakeArt();
  }
}

void SpriteItem::paint(QPainter* painter) {
  if (image_.isNull() || fillAmount_ <= 0) return;
  QRectF target = boundingRect();
  if (preserveAspect_ && !image_.size().isEmpty()) {
    QSizeF fitted = QSizeF(image_.size()).scaled(target.size(), Qt::KeepAspectRatio);
    target = QRectF(target.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted);
  }
  painter->setRenderHint(QPainter::SmoothPixmapTransform);
  painter->setRenderHint(QPainter::Antialiasing);
  if (fill_ != FillMethod::None && fillAmount_ < 1) {
    QPainterPath clip;
    switch (fill_) {
      case FillMethod::Horizontal:
        clip.addRect(QRectF(target.left(), target.top(), target.width() * fillAmount_, target.height()));
        break;
      case FillMethod::Vertical: {
        qreal h = target.height() * fillAmount_;
        clip.addRect(QRectF(target.left(), target.bottom() - h, target.width(), h));
        break;
      }
      case FillMethod::Radial360: {
        // From twelve o'clock, clockwise, like a timer running down; the circle through the
        // corners covers the picture and no more.
        const qreal across = std::hypot(target.width(), target.height());
        const QRectF r(target.center() - QPointF(across / 2, across / 2), QSizeF(across, across));
        clip.moveTo(target.center());
        clip.arcTo(r, 90, -360.0 * fillAmount_);
        clip.closeSubpath();
        break;
      }
      case FillMethod::None: break;
    }
    if (tint_ != Qt::white && WhiteArt()) {
      // A white mask tinted is plain colour: the filled shape in the tint, kept where the art
      // is. Two passes, where a clip costs three passes through it, and no seam along its edge.
      painter->setPen(Qt::NoPen);
      painter->setBrush(tint_);
      painter->drawPath(clip);
      painter->setCompositionMode(QPainter::CompositionMode_DestinationIn);
      painter->drawImage(target, image_);
      return;
    }
    painter->setClipPath(clip);
  }
  painter->drawImage(target, image_);
  if (tint_ == Qt::white) return;
  // Tinted in the item's own picture, which holds nothing else: multiply the colours, then
  // restore the image's alpha. A tinted copy of the art per item (every greyed card) costs more.
  painter->setCompositionMode(QPainter::CompositionMode_Multiply);
  painter->fillRect(target, tint_);
  painter->setCompositionMode(QPainter::CompositionMode_DestinationIn);
  painter->drawImage(target, image_);
}

}  // namespace baize::engine
