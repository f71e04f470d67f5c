#pragma once
// A fruit: sways gently, and bursts when the flying blade passes through it, asking the controller
// to look (0.01 s later) whether any fruit is left. Its object carries the tag "fruit" and a
// trigger collider.

#include "engine/behaviour.h"
#include "engine/routine/routine.h"
#include "engine/scene/template.h"

class orange : public engine::Behaviour {
 public:
  /// The burst effect (carries crashEffect).
  const engine::Template* Crash_Efftkt = nullptr;

  void start() override;
  void on_trigger_enter(engine::Collider& other) override;

 private:
  float Dir = 15;  // sway angle, degrees

  engine::Routine liteRotateRutin();
};
