// TrailCountDown: a sparkle that runs round a small circle as a count-down progresses.
#pragma once

#include "engine/component.h"
#include "engine/math.h"

namespace baize {

class TrailCountDown : public engine::Component {
 public:
  // Shows the sparkle at its place for progress 0..1.
  void UpdatePos(float progress);

  engine::Vec2 flopCenter;  // the circle's centre, in the parent's units
  float period = 6;         // radians swept from progress 0 to 1
  float radius = 5;
  // Phase offsets of x and y, which make the circle an ellipse or tilt it.
  float phaseX = 0;
  float phaseY = 0;
};

}  // namespace baize
