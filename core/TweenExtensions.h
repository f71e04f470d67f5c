#pragma once
// The tween wrappers through which all animated content starts tweens. Each starts exactly one
// tween on one object; a handle to a destroyed object (or none) makes the call do nothing.

#include "engine/math.h"
#include "engine/scene/ref.h"
#include "engine/tween/ease.h"

/// The ease curves, numbered as the game stores them: in the order of the engine's curves, which a
/// compile-time check in TweenExtensions.cpp holds to.
enum class EaseType {
  easeInQuad = 0,
  easeOutQuad,
  easeInOutQuad,
  easeInCubic,
  easeOutCubic,
  easeInOutCubic,
  easeInQuart,
  easeOutQuart,
  easeInOutQuart,
  easeInQuint,
  easeOutQuint,
  easeInOutQuint,
  easeInSine,
  easeOutSine,
  easeInOutSine,
  easeInExpo,
  easeOutExpo,
  easeInOutExpo,
  easeInCirc,
  easeOutCirc,
  easeInOutCirc,
  linear,
  spring,
  easeInBounce,
  easeOutBounce,
  easeInOutBounce,
  easeInBack,
  easeOutBack,
  easeInOutBack,
  easeInElastic,
  easeOutElastic,
  easeInOutElastic,
  punch,  // 32
};

/// The engine's curve of `type`.
constexpr engine::Ease EaseTypeCurve(EaseType type) { return static_cast<engine::Ease>(type); }

/// The name of a curve as the game writes it ("easeInOutExpo").
const char* EaseTypeName(EaseType type);

class TweenExtensions {
 public:
  using GO = engine::ObjectRef;
  using Vec3 = engine::Vec3;

  /// Moves the world position to `position` from where the object stands when the tween starts.
  static void MoveTo(GO go, Vec3 position, float time, float delay, EaseType easeType);
  /// Puts the object at `position` now and moves it back to where it was.
  static void MoveFrom(GO go, Vec3 position, float time, float delay, EaseType easeType);
  /// Turns towards the world Euler angles `rotation`, the short way.
  static void RotateTo(GO go, Vec3 rotation, float time, float delay, EaseType easeType);
  /// Sets the world Euler angles to `rotation` now and turns back, the short way.
  static void RotateFrom(GO go, Vec3 rotation, float time, float delay, EaseType easeType);
  /// Turns by `amount` degrees about the object's own axes, on top of any other motion.
  static void RotateAdd(GO go, Vec3 amount, float time, float delay, EaseType easeType);
  /// Scales the local scale to `scale`.
  static void ScaleTo(GO go, Vec3 scale, float time, float delay, EaseType easeType);
  /// Sets the local scale to `scale` now and scales back.
  static void ScaleFrom(GO go, Vec3 scale, float time, float delay, EaseType easeType);
  /// As above, on the curve easeOutExpo.
  static void ScaleFrom(GO go, Vec3 scale, float time, float delay);
  /// A decaying oscillation of the local scale by `amount` per axis, ending on the start scale.
  static void PunchScale(GO go, Vec3 amount, float time, float delay);
  /// Random jitter of the local scale within a shrinking `amount`, ending on the start scale.
  static void ShakeScale(GO go, Vec3 amount, float time, float delay);
};
