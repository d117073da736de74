// SceneObjectUtilsNewVer: plain frame-stepped animations of scene objects (linear, curve and
// sine moves, scale, rotation, fades, a run round a rounded rectangle) and delayed calls.
//
// They need no tween: each is one routine that steps linearly by the frame time, lands exactly on
// its target and calls back one frame later. All run on one holder made on first use in the
// current scene, so a scene change stops them without a callback. Durations are in game seconds
// and already scaled by the caller. Nothing is cancelled: two on one property both write it, and
// the one stepped later in the frame wins.
#pragma once

#include <functional>
#include <string_view>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/node.h"
#include "engine/routine.h"

namespace baize {

class SceneObjectUtilsNewVer {
 public:
  using Callback = std::function<void()>;
  // The curve move hands its callback the number 1.
  using ValueCallback = std::function<void(int)>;

  // The holder of every running animation; made when absent.
  static engine::Component& GetInstance();
  static void Init() { GetInstance(); }

  // Each starter runs its routine on the holder at once; the routine factories beside them only
  // make the routine. The origin is read when the routine first runs, before its delay.

  // Local position along a straight line. With isLoopBack it returns to the origin over the
  // same time and calls back once, when it is back.
  static void LinearMoveTo(engine::Node& obj, engine::Vec3 des, float time, float delay = 0, Callback callBack = {},
                           bool isLoopBack = false);
  static engine::Routine MoveToLinear(engine::NodeRef obj, engine::Vec3 des, float time, float delay, Callback callBack,
                                      bool isLoopBack);

  static void ScaleTo(engine::Node& obj, engine::Vec3 scale, float time, float delay = 0, Callback callBack = {});
  static engine::Routine ScaleObjTo(engine::NodeRef obj, engine::Vec3 scale, float time, float delay,
                                    Callback callBack);

  // Sets `start` first (read back in 0..360) and turns each angle without wrapping.
  static void RotateTo(engine::Node& obj, engine::Vec3 start, engine::Vec3 des, float time, float delay = 0,
                       Callback callBack = {}, bool isLoopBack = false);
  static engine::Routine RotateObjTo(engine::NodeRef obj, engine::Vec3 start, engine::Vec3 des, float time, float delay,
                                     Callback callBack, bool isLoopBack);

  // A canvas fade sets the own alpha of the object and of its active descendants that draw,
  // as found when it begins; otherwise the object's colour becomes white with that alpha.
  static void FadeTo(float startAlpha, float desAlpha, engine::Node& obj, float time, float delay = 0,
                     Callback callback = {}, bool isCanvasObj = true);
  static engine::Routine FadeCanvasObjectTo(float startAlpha, float desAlpha, engine::NodeRef obj, float time,
                                            float delay, Callback callback);
  static engine::Routine Fade3dObjectTo(float startAlpha, float desAlpha, engine::NodeRef obj, float time, float delay,
                                        Callback callback);

  // x runs to desX; y follows the cubic a + b u + c u^2 + d u^3 with u = x / 60, scaled by 60.
  // `e` is taken for its callers and has no effect.
  static void CurveMoveTo(engine::Node& obj, float desX, float a, float b, float c, float d, float e, float time,
                          float delay = 0, ValueCallback callBack = {});
  static engine::Routine MoveToCurve(engine::NodeRef obj, float desX, float a, float b, float c, float d, float e,
                                     float time, float delay, ValueCallback callBack);

  // y rises by yIncrease; x swings k1 * direction * sin(2 pi y / k2) about the origin's x.
  static void MoveBySin(engine::Node& obj, float yIncrease, float time, int direction, float k1, float k2,
                        float delay = 0, Callback callBack = {});
  static engine::Routine AnimMoveBySin(engine::NodeRef obj, float yIncrease, float time, int direction, float k1,
                                       float k2, float delay, Callback callBack);

  // Round a rectangle of half-width `width` and half-height `height` with quarter-circle corners,
  // clockwise, speedAccelerate units a step, for ever. startEdge 0 starts on the top edge, 2 on
  // the bottom edge, anything else where the object stands. It never calls back.
  static void MoveCurveRect(engine::Node& obj, engine::Vec3 center, float width, float height, float circleRadius,
                            float speedAccelerate, float angleAccelerate, float delay = 0, Callback callBack = {},
                            int startEdge = 0);
  static engine::Routine MoveRectCurve(engine::NodeRef obj, engine::Vec3 center, float width, float height,
                                       float circleRadius, float speedAccelerate, float angleAccelerate, float delay,
                                       Callback callBack, int startEdge);

  // Calls method after delayTime game seconds (0: the next frame), unless the scene changes first.
  static void DelayInvokeMethod(Callback method, float delayTime);
  static engine::Routine InvokeMethodDelay(Callback method, float delayTime);

  // The own alpha of the object and of its active descendants that draw, at once.
  static void SetAlpha(engine::Node& obj, float alpha);
  // A panel from a stored template under the canvas of that name, filling it, active.
  static engine::Node& AddPanelToCanvas(std::string_view templatePath, std::string_view canvasName);
};

}  // namespace baize
