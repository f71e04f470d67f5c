#pragma once
// The burst of a cut fruit: pushes the two halves apart, leaves a small and a large splash and two
// fading decals, vibrates, sounds at a random pitch, may shrink one half while it falls ever faster,
// and removes the whole burst 5 s after it appears. All of it runs from creation on.

#include <cstdint>

#include "engine/audio/audio_source.h"
#include "engine/behaviour.h"
#include "engine/physics/body.h"
#include "engine/routine/routine.h"
#include "engine/scene/ref.h"
#include "engine/scene/template.h"

class crashEffect : public engine::Behaviour {
 public:
  engine::ObjectRef LeftHalf;
  engine::ObjectRef RightHalf;
  engine::Ref<engine::Body> rb_LeftHalf;   // looked up at creation
  engine::Ref<engine::Body> rb_RightHalf;  // looked up at creation
  bool scaleRightHalf = false;             // drawn: which half may shrink
  bool possibility = false;                // drawn: whether a half shrinks at all
  const engine::Template* mini_splash_effekt = nullptr;
  const engine::Template* splash_effekt = nullptr;
  const engine::Template* clacs_effekt_1 = nullptr;
  const engine::Template* clacs_effekt_2 = nullptr;
  float Magnitude = 0;  // push force, drawn: 65 to 94
  engine::Ref<engine::AudioSource> Sourse;

  /// A pulse of `millisecods` when vibration is on.
  void Vibrate(std::int64_t millisecods);

  void awake() override;

 private:
  engine::Routine ScaleRoutine();
  engine::Routine GravityRoutine();
};
