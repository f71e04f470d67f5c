#pragma once
// A juice decal left by a burst: fades from opaque to nearly transparent in about 1.43 s (alpha
// falls by 0.7 per second of game time) and is removed 7 s after it appears.

#include "engine/behaviour.h"
#include "engine/render/graphic.h"
#include "engine/routine/routine.h"
#include "engine/scene/ref.h"

class clacs : public engine::Behaviour {
 public:
  /// The decal's renderer; its own material's alpha is faded.
  engine::Ref<engine::Graphic> rend;

  void awake() override;

 private:
  engine::Routine Hide();
};
