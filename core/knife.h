#pragma once
// The blade: it bobs at its rest point until pressed, follows the pointer back like a slingshot
// (held on a clamp beyond its reach), and on release gets one push back through the rest point.
// In flight it counts and scores every fruit it passes through; 0.32 s after the release it ends
// the attempt (no fruit hit, or a bomb touched) or shows the combo texts, and removes itself.
//
// Template contract: the root carries this behaviour, the tag "knife", a dynamic Body (no gravity
// needed: the push is all the flight), `tuchCol` (the press collider, not a capsule), `bodyCol`
// (a CapsuleCollider, the only collider targets react to), an AudioSource with the launch sound, and
// `points`, the aim guide, as a hidden child.

#include <cstdint>

#include "engine/audio/audio_source.h"
#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/routine/routine.h"
#include "engine/scene/ref.h"
#include "engine/scene/template.h"

class knife : public engine::Behaviour {
 public:
  engine::Ref<engine::Body> rb;
  /// Pull distance (three-dimensional, pointer on the camera's plane) beyond which the blade is held
  /// on the clamp.
  float maxDistance = 1;
  /// A release nearer than this to the rest point (world units) is a tap, not a shot: the blade goes
  /// back to rest and waits. Above the 0.2 of the idle bob, below every deliberate pull.
  static constexpr float min_pull = 0.25f;
  engine::Vec3 StartPosition;
  engine::Ref<engine::Collider> bodyCol;
  engine::Ref<engine::Collider> tuchCol;
  engine::Ref<engine::AudioSource> knifeSource;
  std::int32_t collcount = 0;
  const engine::Template* flyingscore = nullptr;
  const engine::Template* PScometEffect = nullptr;
  engine::ObjectRef points;
  const engine::Template* flyingCombo = nullptr;
  const engine::Template* shadow = nullptr;
  engine::ObjectRef sss;
  const engine::Template* flyingBriliance = nullptr;

  /// The combo text for two or more hits, and the praise for four or more.
  void ShowCombo();
  /// A pulse of `millisecods` when vibration is on.
  void Vibrate(std::int64_t millisecods);

  void awake() override;
  void update() override;
  void on_press() override;
  void on_release() override;
  void on_trigger_enter(engine::Collider& other) override;

 private:
  bool isPressed = false;

  /// Back to the waiting state after a release too short to be a shot.
  void return_to_rest();
  engine::Routine MoveUpDown();
  engine::Routine VibroRoutine();
  engine::Routine CheckGameOverRoutine();
  engine::Routine ActivateStarsEffectRoutine();
};
