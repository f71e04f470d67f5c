#pragma once
// The short-lived effect templates of a shot: the blade's shadow, one puff of its comet trail, the
// fruit burst (two halves, a small and a large splash, two decals), the bomb's explosion, and the
// three floating texts.

#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/render/graphic.h"
#include "engine/scene/template.h"

namespace content {

/// Animates an effect object over `life` seconds of game time: its local scale goes from
/// `from_scale` to `to_scale` times its template scale, every graphic below it fades from its
/// template alpha to zero, and the object is destroyed at the end.
class Puff : public engine::Behaviour {
 public:
  Puff(float life, float from_scale, float to_scale)
      : life(life), from_scale(from_scale), to_scale(to_scale) {}
  float life, from_scale, to_scale;

  void awake() override;
  void update() override;

 private:
  void apply(float progress);
  engine::Vec3 base_scale_;
  struct Faded {
    engine::Graphic* graphic;
    float base_alpha;
  };
  std::vector<Faded> faded_;  // every graphic of the puff's objects, with its alpha at the start
  double age_ = 0;
};

/// The blade's shadow (tag "shadow"); the blade scales its root while it bobs.
const engine::Template& shadow_template();
/// One puff of the comet trail.
const engine::Template& comet_puff_template();
/// The fruit burst (crashEffect on its root).
const engine::Template& burst_template();
/// The bomb's explosion (bomb_explosion on its root).
const engine::Template& explosion_template();
/// The floating texts: "+k" (flyingScore), "Combo Xk" (flyingCombo), the praise (flyingBriliance).
const engine::Template& flying_score_template();
const engine::Template& flying_combo_template();
const engine::Template& flying_briliance_template();

}  // namespace content
