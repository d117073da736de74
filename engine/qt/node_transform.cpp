#include "engine/qt/node_transform.h"

#include <QMatrix4x4>

namespace baize::engine {

void NodeTransform::Set(Vec3 scale, Vec3 degrees, QPointF origin) {
  if (scale == scale_ && degrees == degrees_ && origin == origin_) return;
  scale_ = scale;
  degrees_ = degrees;
  origin_ = origin;
  update();
}

bool NodeTransform::IsIdentity() const { return scale_ == Vec3::One() && degrees_ == Vec3{}; }

void NodeTransform::applyTo(QMatrix4x4* matrix) const {
  // The engine turns z, then x, then y, like the look's tools. Qt's y points down, so a turn
  // that is anticlockwise on screen is negative here; the projection is orthographic, so a turn
  // about x or y shows as a narrowing, as a card flip should.
  matrix->translate(static_cast<float>(origin_.x()), static_cast<float>(origin_.y()));
  if (degrees_.y != 0) matrix->rotate(degrees_.y, 0, 1, 0);
  if (degrees_.x != 0) matrix->rotate(degrees_.x, 1, 0, 0);
  if (degrees_.z != 0) matrix->rotate(-degrees_.z, 0, 0, 1);
  matrix->scale(scale_.x, scale_.y);
  matrix->translate(static_cast<float>(-origin_.x()), static_cast<float>(-origin_.y()));
}

}  // namespace baize::engine
