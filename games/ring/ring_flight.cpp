/*
 * Moves a node in a straight line between two world positions with a tween. Start and target are
 * fixed at the call, and the node is held by a reference tested at each step and before done runs.
 */
#include "games/ring/ring_flight.h"

namespace baize {

engine::TweenRef FlyTo(engine::Node& node, engine::Vec2 canvasPoint, float seconds, engine::Ease ease,
                       std::function<void()> done) {
  const engine::Vec2 from = node.WorldPosition();
  engine::NodeRef ref = node.GetRef();
  return engine::tween::Value(0, 1, seconds,
                              [ref, from, canvasPoint](float k) {
                                if (ref) ref->SetWorldPosition(from + (canvasPoint - from) * k);
                              })
      .SetEase(ease)
      .OnComplete([ref, done = std::move(done)] {
        if (ref && done) done();
      });
}

}  // namespace baize
