#pragma once
// A picture of a hand that trails the pointer (closing a fifth of its distance each frame) and
// plays a three-frame press animation when the pointer goes down, and the same frames backwards
// when it comes up.

#include <array>

#include "engine/behaviour.h"
#include "engine/render/camera.h"
#include "engine/routine/routine.h"
#include "engine/scene/ref.h"

namespace Tarn_Engine {

class Finger : public engine::Behaviour {
 public:
  /// The hand's frames, from released (0) to fully pressed (2).
  std::array<engine::ObjectRef, 3> Fingers;
  /// The camera whose screen-to-world mapping places the hand.
  engine::Ref<engine::Camera> cam;

  void late_update() override;

 private:
  bool pressed = false;

  engine::Routine PressRoutine();
  engine::Routine ReleaseRoutine();
  void ShowOnly(int frame);
};

}  // namespace Tarn_Engine
