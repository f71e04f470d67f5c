#pragma once
// What the two aim guides (Points_4, Points_Animator) share: 48 dots in six groups of eight, a pop
// running along each group over and over (each dot jumps to a small scale and grows back in the pop
// time, then the next dot of its group pops), and every dot red while the guide overlaps a collider
// tagged "wrongway". The variants differ only in their pop time and pop scale.

#include <vector>

#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/render/graphic.h"
#include "engine/routine/routine.h"
#include "engine/scene/ref.h"

class AimDotRows : public engine::Behaviour {
 public:
  /// The 48 dots, group k (1 to 6) at [8(k - 1), 8k - 1] (set in the template).
  std::vector<engine::Ref<engine::Graphic>> rends;
  /// The first dot's colour when the guide was first shown; the dots return to it.
  engine::Color startcolor;

  void awake() override;
  void on_trigger_enter(engine::Collider& other) override;
  void on_trigger_exit(engine::Collider& other) override;

 protected:
  virtual float pop_time() const = 0;
  virtual float pop_scale() const = 0;

  engine::Routine Animate1Routine() { return animate(0); }
  engine::Routine Animate2Routine() { return animate(1); }
  engine::Routine Animate3Routine() { return animate(2); }
  engine::Routine Animate4Routine() { return animate(3); }
  engine::Routine Animate5Routine() { return animate(4); }
  engine::Routine Animate6Routine() { return animate(5); }

 private:
  engine::Routine animate(int group);
  void paint(engine::Color c);
};
