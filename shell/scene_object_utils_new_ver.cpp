#include "shell/scene_object_utils_new_ver.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/world.h"
#include "shell/popup_maker.h"

namespace baize {

using engine::Node;
using engine::NodeRef;
using engine::Routine;
using engine::Vec3;

namespace {

// As the engine's waits and tweens: 0.05 s is three frames, not four by rounding.
constexpr double kTimeEpsilon = 1e-6;
// Degrees to radians as the badge light was tuned with.
constexpr float kRoughPi = 3.14F;
// The curve move's cubic is written for units sixty times larger.
constexpr float kCurveScale = 60;

class Holder final : public engine::Component {};

// When the delay is waited for: always (so a delay of 0 is one frame), only when it is above
// zero, or whenever it is not zero.
enum class DelayWait : uint8_t { Always, WhenPositive, WhenNonZero };

enum class Step : uint8_t { Go, Stop, FinishNext };

struct Interpolation {
  float time = 0;
  float delay = 0;
  DelayWait wait = DelayWait::Always;
  // The empty initialisers let a designated initialiser leave these out.
  // Writes the value at progress 0..1 (exactly 1 at the last step).
  std::function<Step(float)> apply = {};  // NOLINT(readability-redundant-member-init)
  // Runs once before the first value is written (the sine move's soft start).
  std::function<Routine(float)> leadIn = {};  // NOLINT(readability-redundant-member-init)
  std::function<void()> finish = {};          // NOLINT(readability-redundant-member-init)
};

bool WaitsFor(DelayWait wait, float delay) {
  switch (wait) {
    case DelayWait::Always: return true;
    case DelayWait::WhenPositive: return delay > 0;
    case DelayWait::WhenNonZero: return delay != 0;
  }
  return true;
}

// The one stepping of every time-driven animation here: the delay, then one value a frame,
// linear in frame time and clamped so that the last value is the target, then the finish a
// frame later.
Routine Interpolate(Interpolation p) {
  if (WaitsFor(p.wait, p.delay)) co_await engine::Seconds(p.delay);
  const engine::Clock& clock = engine::World::Current().GetClock();
  double elapsed = 0;
  bool first = true;
  while (elapsed + kTimeEpsilon < p.time) {
    elapsed += clock.FrameTime();
    if (elapsed + kTimeEpsilon >= p.time) elapsed = p.time;
    const auto progress = static_cast<float>(elapsed / p.time);
    if (first && p.leadIn) co_await p.leadIn(progress);
    first = false;
    const Step step = p.apply(progress);
    if (step == Step::Stop) co_return;
    if (step == Step::FinishNext) elapsed = std::numeric_limits<double>::max();
    co_await engine::NextFrame();
  }
  if (p.finish) p.finish();
}

// Exactly the target at the end, whatever the rounding of origin + distance.
float Mix(float origin, float target, float progress) {
  return progress >= 1 ? target : origin + (target - origin) * progress;
}
Vec3 Mix(Vec3 origin, Vec3 target, float progress) {
  return {Mix(origin.x, target.x, progress), Mix(origin.y, target.y, progress), Mix(origin.z, target.z, progress)};
}

// What a canvas fade writes: the object and its active descendants that draw. A template's
// parts are left out, since the template's own alpha already carries them.
void CollectRenderers(Node& node, std::vector<NodeRef>& out) {
  const engine::Visual& visual = node.GetVisual();
  if (!std::holds_alternative<engine::EmptyVisual>(visual)) out.push_back(node.GetRef());
  if (std::holds_alternative<engine::TemplateVisual>(visual)) return;
  for (const auto& child : node.Children()) {
    if (child->ActiveSelf()) CollectRenderers(*child, out);
  }
}

void Start(Routine routine) { SceneObjectUtilsNewVer::GetInstance().StartRoutine(std::move(routine)); }

using SetVec3 = void (*)(Node&, Vec3);
// Makes the routine that runs back to the origin, for a loop back.
using LoopBack = std::function<Routine()>;

// The moves, scales and turns: one Vec3 of the transform, landing exactly on the target; the
// finish checks the object still stands, then loops back or calls back.
Routine TransformTo(NodeRef obj, SetVec3 set, Vec3 origin, Vec3 target, float time, float delay,
                    SceneObjectUtilsNewVer::Callback callBack, LoopBack loopBack) {
  co_await Interpolate({
      .time = time,
      .delay = delay,
      .apply =
          [obj, set, origin, target](float k) {
            if (!obj) return Step::Stop;
            set(*obj, Mix(origin, target, k));
            return Step::Go;
          },
      .finish =
          [obj, set, target, callBack, loopBack] {
            if (!obj) return;
            set(*obj, target);
            if (loopBack) {
              Start(loopBack());
            } else if (callBack) {
              callBack();
            }
          },
  });
}

}  // namespace

engine::Component& SceneObjectUtilsNewVer::GetInstance() {
  return engine::World::Current().SceneSingleton<Holder>("SceneObjectUtilsNewVer");
}

void SceneObjectUtilsNewVer::LinearMoveTo(Node& obj, Vec3 des, float time, float delay, Callback callBack,
                                          bool isLoopBack) {
  Start(MoveToLinear(obj.GetRef(), des, time, delay, std::move(callBack), isLoopBack));
}

Routine SceneObjectUtilsNewVer::MoveToLinear(NodeRef obj, Vec3 des, float time, float delay, Callback callBack,
                                             bool isLoopBack) {
  if (!obj) co_return;
  const Vec3 origin = obj->LocalPosition();
  LoopBack back;
  if (isLoopBack) back = [=] { return MoveToLinear(obj, origin, time, 0, callBack, false); };
  co_await TransformTo(obj, [](Node& n, Vec3 v) { n.SetLocalPosition(v); }, origin, des, time, delay, callBack, back);
}

void SceneObjectUtilsNewVer::ScaleTo(Node& obj, Vec3 scale, float time, float delay, Callback callBack) {
  Start(ScaleObjTo(obj.GetRef(), scale, time, delay, std::move(callBack)));
}

Routine SceneObjectUtilsNewVer::ScaleObjTo(NodeRef obj, Vec3 scale, float time, float delay, Callback callBack) {
  if (!obj) co_return;
  co_await TransformTo(obj, [](Node& n, Vec3 v) { n.SetLocalScale(v); }, obj->LocalScale(), scale, time, delay,
                       callBack, {});
}

void SceneObjectUtilsNewVer::RotateTo(Node& obj, Vec3 start, Vec3 des, float time, float delay, Callback callBack,
                                      bool isLoopBack) {
  Start(RotateObjTo(obj.GetRef(), start, des, time, delay, std::move(callBack), isLoopBack));
}

Routine SceneObjectUtilsNewVer::RotateObjTo(NodeRef obj, Vec3 start, Vec3 des, float time, float delay,
                                            Callback callBack, bool isLoopBack) {
  if (!obj) co_return;
  // Read back as the node holds it, within one turn: a start of -10 turns from 350.
  obj->SetLocalEulerAngles(start);
  const Vec3 origin = obj->LocalEulerAngles();
  LoopBack back;
  if (isLoopBack) back = [=] { return RotateObjTo(obj, des, origin, time, 0, callBack, false); };
  co_await TransformTo(
      obj, [](Node& n, Vec3 v) { n.SetLocalEulerAngles(v); }, origin, des, time, delay, callBack, back);
}

void SceneObjectUtilsNewVer::FadeTo(float startAlpha, float desAlpha, Node& obj, float time, float delay,
                                    Callback callback, bool isCanvasObj) {
  Start(isCanvasObj ? FadeCanvasObjectTo(startAlpha, desAlpha, obj.GetRef(), time, delay, std::move(callback))
                    : Fade3dObjectTo(startAlpha, desAlpha, obj.GetRef(), time, delay, std::move(callback)));
}

Routine SceneObjectUtilsNewVer::FadeCanvasObjectTo(float startAlpha, float desAlpha, NodeRef obj, float time,
                                                   float delay, Callback callback) {
  if (!obj) co_return;
  std::vector<NodeRef> renderers;
  CollectRenderers(*obj, renderers);
  for (const NodeRef& r : renderers) r->SetAlpha(startAlpha);
  co_await Interpolate({
      .time = time,
      .delay = delay,
      .wait = DelayWait::WhenPositive,
      .apply =
          [renderers, startAlpha, desAlpha](float k) {
            for (const NodeRef& r : renderers) {
              // One gone: the fade ends at the next step, with its callback.
              if (!r) return Step::FinishNext;
              r->SetAlpha(Mix(startAlpha, desAlpha, k));
            }
            return Step::Go;
          },
      .finish = callback,
  });
}

Routine SceneObjectUtilsNewVer::Fade3dObjectTo(float startAlpha, float desAlpha, NodeRef obj, float time, float delay,
                                               Callback callback) {
  if (!obj) co_return;
  obj->SetTint(engine::Color{1, 1, 1, startAlpha});
  co_await Interpolate({
      .time = time,
      .delay = delay,
      .wait = DelayWait::WhenNonZero,
      .apply =
          [obj, startAlpha, desAlpha](float k) {
            if (!obj) return Step::Stop;
            obj->SetTint(engine::Color{1, 1, 1, Mix(startAlpha, desAlpha, k)});
            return Step::Go;
          },
      .finish = callback,
  });
}

void SceneObjectUtilsNewVer::CurveMoveTo(Node& obj, float desX, float a, float b, float c, float d, float e, float time,
                                         float delay, ValueCallback callBack) {
  Start(MoveToCurve(obj.GetRef(), desX, a, b, c, d, e, time, delay, std::move(callBack)));
}

Routine SceneObjectUtilsNewVer::MoveToCurve(NodeRef obj, float desX, float a, float b, float c, float d, float /*e*/,
                                            float time, float delay, ValueCallback callBack) {
  if (!obj) co_return;
  const float originX = obj->LocalPosition().x;
  co_await Interpolate({
      .time = time,
      .delay = delay,
      .wait = DelayWait::WhenNonZero,
      .apply =
          [obj, originX, desX, a, b, c, d](float k) {
            if (!obj) return Step::Stop;
            const float x = Mix(originX, desX, k);
            const float u = x / kCurveScale;
            obj->SetLocalPosition({x, kCurveScale * (a + b * u + c * u * u + d * u * u * u), 0});
            return Step::Go;
          },
      .finish =
          [callBack] {
            if (callBack) callBack(1);
          },
  });
}

void SceneObjectUtilsNewVer::MoveBySin(Node& obj, float yIncrease, float time, int direction, float k1, float k2,
                                       float delay, Callback callBack) {
  Start(AnimMoveBySin(obj.GetRef(), yIncrease, time, direction, k1, k2, delay, std::move(callBack)));
}

Routine SceneObjectUtilsNewVer::AnimMoveBySin(NodeRef obj, float yIncrease, float time, int direction, float k1,
                                              float k2, float delay, Callback callBack) {
  if (!obj) co_return;
  const Vec3 origin = obj->LocalPosition();
  // The phase follows where the object stands: k2 is the wavelength in units of y.
  auto pointAt = [origin, yIncrease, direction, k1, k2](float k) {
    const float y = Mix(origin.y, origin.y + yIncrease, k);
    const float x = origin.x + k1 * static_cast<float>(direction) * std::sin(y * kRoughPi * 2 / k2);
    return Vec3{x, y, origin.z};
  };
  co_await Interpolate({
      .time = time,
      .delay = delay,
      .wait = DelayWait::WhenNonZero,
      .apply =
          [obj, pointAt](float k) {
            if (!obj) return Step::Stop;
            obj->SetLocalPosition(pointAt(k));
            return Step::Go;
          },
      // Glides to the wave's first point instead of jumping there.
      .leadIn = [obj, pointAt, time](float k) -> Routine {
        if (obj) LinearMoveTo(*obj, pointAt(k), time / 30);
        co_await engine::Seconds(time / 30);
      },
      .finish =
          [obj, callBack] {
            if (obj && callBack) callBack();
          },
  });
}

void SceneObjectUtilsNewVer::MoveCurveRect(Node& obj, Vec3 center, float width, float height, float circleRadius,
                                           float speedAccelerate, float angleAccelerate, float delay, Callback callBack,
                                           int startEdge) {
  Start(MoveRectCurve(obj.GetRef(), center, width, height, circleRadius, speedAccelerate, angleAccelerate, delay,
                      std::move(callBack), startEdge));
}

// Runs for ever, so it has no end to call back at: the callback is taken for its callers only.
Routine SceneObjectUtilsNewVer::MoveRectCurve(NodeRef obj, Vec3 center, float width, float height, float circleRadius,
                                              float speedAccelerate, float angleAccelerate, float delay,
                                              Callback /*callBack*/, int startEdge) {
  const float s = speedAccelerate;
  const float r = circleRadius;
  const float cx = center.x;
  const float cy = center.y;
  const float w = width;
  const float h = height;
  co_await engine::Seconds(delay);
  if (!obj) co_return;
  if (startEdge == 0) obj->SetLocalPosition({cx - w + r + s / 5, cy + h, center.z});
  if (startEdge == 2) obj->SetLocalPosition({cx + w - r - s / 5, cy - h, center.z});
  int quarterSpace = 1;
  float angle = 0;
  float curX = obj->LocalPosition().x;
  float curY = obj->LocalPosition().y;
  float newX = curX;
  float newY = curY;
  while (true) {
    const int quadrant = curX < cx ? (curY > cy ? 1 : 4) : (curY > cy ? 2 : 3);
    if (quadrant != quarterSpace) {
      // Each quadrant's arc starts at its own angle; within a quadrant it carries on.
      static constexpr float kArcStart[] = {0, 180, 90, 360, 270};
      angle = kArcStart[quadrant];
      quarterSpace = quadrant;
    }
    bool onArc = false;
    bool alongEdge = false;
    float arcX = 0;
    float arcY = 0;
    engine::Vec2 edgeStep;
    engine::Vec2 sideStep;
    switch (quadrant) {
      case 1:
        onArc = curX <= cx - w + r && curY > cy + h - r;
        arcX = cx - w + r;
        arcY = cy + h - r;
        alongEdge = std::abs(cy + h - curY) <= 1 && curX >= cx - w + r;
        edgeStep = {s, 0};
        sideStep = {0, s};
        break;
      case 2:
        onArc = curX >= cx + w - r && curY >= cy + h - r;
        arcX = cx + w - r;
        arcY = cy + h - r;
        alongEdge = std::abs(cy + h - curY) <= 1 && curX <= cx + w - r;
        edgeStep = {s, 0};
        sideStep = {0, -s};
        break;
      case 3:
        onArc = curX >= cx + w - r && curY <= cy - h + r;
        arcX = cx + w - r;
        arcY = cy - h + r;
        alongEdge = curY >= cy - h && curX <= cx + w - r;
        edgeStep = {-s, 0};
        sideStep = {0, -s};
        break;
      default:
        onArc = curX <= cx - w + r && curY <= cy - h + r;
        arcX = cx - w + r;
        arcY = cy - h + r;
        alongEdge = std::abs(cy - h - curY) <= 1 && curX >= cx - w + r;
        edgeStep = {-s, 0};
        sideStep = {0, s};
        break;
    }
    if (onArc) {
      angle -= s * angleAccelerate;
      newX = arcX + r * std::cos(angle / 180 * kRoughPi);
      newY = arcY + r * std::sin(angle / 180 * kRoughPi);
    } else {
      const engine::Vec2 step = alongEdge ? edgeStep : sideStep;
      newX += step.x;
      newY += step.y;
    }
    curX = newX;
    curY = newY;
    // The pacing reads absolute coordinates, as tuned for a path round the origin.
    const bool inBorderY = std::abs(newY) <= h;
    if (std::abs(newX) > w) co_await engine::NextFrame();
    if (inBorderY) co_await engine::NextFrame();
    if (!obj) co_return;
    obj->SetLocalPosition({newX, newY, obj->LocalPosition().z});
    co_await engine::NextFrame();
  }
}

void SceneObjectUtilsNewVer::DelayInvokeMethod(Callback method, float delayTime) {
  Start(InvokeMethodDelay(std::move(method), delayTime));
}

Routine SceneObjectUtilsNewVer::InvokeMethodDelay(Callback method, float delayTime) {
  co_await engine::Seconds(delayTime);
  if (method) method();
}

void SceneObjectUtilsNewVer::SetAlpha(Node& obj, float alpha) {
  std::vector<NodeRef> renderers;
  CollectRenderers(obj, renderers);
  for (const NodeRef& r : renderers) r->SetAlpha(alpha);
}

Node& SceneObjectUtilsNewVer::AddPanelToCanvas(std::string_view templatePath, std::string_view canvasName) {
  return Utility::CreateInstance(templatePath, canvasName, true);
}

}  // namespace baize
