// A node's scale and Euler rotation as one Qt Quick transform; turns about x and y foreshorten.
#pragma once

#include <QPointF>
#include <QQuickTransform>

#include "engine/math.h"

namespace baize::engine {

class NodeTransform final : public QQuickTransform {
 public:
  using QQuickTransform::QQuickTransform;

  // Scale and degrees as the node holds them (y up, anticlockwise); origin in item coordinates.
  void Set(Vec3 scale, Vec3 degrees, QPointF origin);
  bool IsIdentity() const;
  void applyTo(QMatrix4x4* matrix) const override;

 private:
  Vec3 scale_ = Vec3::One();
  Vec3 degrees_;
  QPointF origin_;
};

}  // namespace baize::engine
