// ChipScatter: where a board spot's chips may lie, and a random point there. A dense board's
// chips fall loose over a spot as on a cloth rather than in one stack, each at its own point.
// The area is a rectangle of the felt (y up) less a margin: 3 units inside it at the top and the
// bottom, and at the sides 3 inside or, for a spot whose chips may reach over its edges, up to 3
// beyond. The random source is the caller's, so that a test can fix the points.
#pragma once

#include "engine/math.h"
#include "engine/random.h"

namespace baize {

class ChipScatter {
 public:
  static constexpr float kMargin = 3;

  ChipScatter() = default;
  // The area of a rectangle given by its centre and size.
  ChipScatter(engine::Vec3 centre, engine::Vec2 size, bool insideSides);

  // A point of the area; every edge can be drawn.
  engine::Vec3 Point(engine::Random& random) const;

  float Left() const { return left_; }
  float Right() const { return right_; }
  float Bottom() const { return bottom_; }
  float Top() const { return top_; }

 private:
  float left_ = 0;
  float right_ = 0;
  float bottom_ = 0;
  float top_ = 0;
  float z_ = 0;
};

}  // namespace baize
