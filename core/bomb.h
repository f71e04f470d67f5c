#pragma once
// A bomb: sways, its fuse spark flickers and pulses, and when the flying blade touches it, it
// explodes and marks the shot as lost. The attempt ends at the blade's decision, not here.

#include <cstdint>

#include "engine/behaviour.h"
#include "engine/routine/routine.h"
#include "engine/scene/ref.h"
#include "engine/scene/template.h"

class bomb : public engine::Behaviour {
 public:
  /// The explosion (carries bomb_explosion).
  const engine::Template* Explosion_Effekt = nullptr;
  /// The fuse spark, a child object.
  engine::ObjectRef Spark;

  /// A pulse of `millisecods` when vibration is on.
  void Vibrate(std::int64_t millisecods);

  void start() override;
  void on_trigger_enter(engine::Collider& other) override;

 private:
  float Dir = 1;  // sense of the sway and of the spark's flicker

  engine::Routine liteRotateRutin();
  engine::Routine SparkRotateRutin();
  engine::Routine SparkScaleRutin();
};
