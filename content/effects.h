#pragma once
// The short-lived effect templates of a shot: the blade's shadow, one puff of its comet trail, the
// fruit burst (two halves, a small and a large splash, two decals), the bomb's explosion, and the
// three floating texts.

#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/render/graphic.h"
#include "engine/render/shape_renderer.h"
#include "engine/scene/ref.h"
#include "engine/scene/template.h"

namespace content {

/// Animates an effect object over `life` seconds of game time: its local scale goes from
/// `from_scale` to `to_scale` times its template scale, every graphic below it fades from its
/// template alpha to zero, and the object is destroyed at the end.
class Puff : public engine::Behaviour {
 public:
  Puff(float life, float from_scale, float to_scale, bool across_only = false, int steps = 0)
      : life(life), from_scale(from_scale), to_scale(to_scale), across_only(across_only), steps(steps) {}
  float life, from_scale, to_scale;
  /// Only the local x scale changes: a streak along its y axis thins but keeps its length, so that
  /// streaks laid end to end stay joined while they fade.
  bool across_only;
  /// With steps > 0 the puff changes in that many steps rather than every frame: puffs of one look
  /// then share the renderer's kept pictures of each step, which a trail of many puffs needs.
  int steps;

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

/// Turns one puff of the comet trail along the flying blade's path when it appears, and stretches
/// its streak back over the distance the blade flies in a physics step, so that the puffs of a
/// shot read as one line. A puff made before the blade moves stays a dot.
class AlongFlight : public engine::Behaviour {
 public:
  engine::Ref<engine::CapsuleRenderer> streak;
  void awake() override;
};

/// Moves a floating text that appears on top of another one of its kind a little along the flying
/// blade's path, until the two no longer overlap: two hits close together show two readable texts.
class ClearOfOthers : public engine::Behaviour {
 public:
  /// The text's box, in world units, centred on its object.
  engine::Vec2 size{0.8f, 0.62f};
  void awake() override;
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
