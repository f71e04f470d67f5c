#pragma once
// The sixteen blade templates (the controller's `knifes`) and the figures that set a shot's feel.
//
// Flight: a release pushes the blade with 1750 for one 0.02 s physics step, so its speed is
// 1750 x 0.02 / mass. With a mass of 0.5 it leaves at 70 units/s and crosses the whole 11.7-unit-high
// view in about 0.17 s, well inside the 0.32 s before its decision, while still visibly flying (about
// 10 frames on screen with its comet trail). It has no gravity and no damping: it flies straight
// where it was aimed. At 1.4 units per step the physics cuts each step into 6 substeps of at most
// 0.25 units, so a blade 1.4 long meets even a fruit it only grazes.
//
// Pull: the pointer's world point lies on the camera's plane, and the reach (blade_reach in
// core/blade_rest.h, each template's maxDistance) is measured in three dimensions. With the camera
// 1 unit in front of the blade's plane and a reach of 2.5, a pull of up
// to 2.29 units (sqrt(2.5^2 - 1)) puts the blade right under the finger; beyond it the blade is held
// at 2.5 r / sqrt(r^2 + 1) from the rest point, which meets the finger at 2.29 and creeps on towards
// 2.5 the further the finger goes: a band that stretches ever harder, like a slingshot's, with no
// jump where the clamp takes over.

#include <vector>

#include "engine/physics/capsule_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/scene/template.h"

namespace content {

/// The blade body's mass.
inline constexpr float blade_mass = 0.5f;
/// The blade's body collider: a capsule of this width and length along the blade's up axis.
inline constexpr float blade_capsule_width = 0.26f, blade_capsule_length = 1.45f;
/// The camera's z; blades, fruits and bombs live at z = 0.
inline constexpr float camera_z = -1.0f;

/// The colliders a blade's body carries: the circle it is pressed by, the capsule that slices.
struct BladeColliders {
  engine::CircleCollider* press;
  engine::CapsuleCollider* capsule;
};
/// Makes `root` the blade's body: dynamic, of blade_mass, without gravity or turning, with its two
/// trigger colliders.
BladeColliders add_blade_body(engine::GameObject& root);

/// The sixteen blade templates, in shop order (blade 1 first). Each root carries the tag "knife";
/// the templates they use (shadow, comet, texts, bursts) last for the whole program.
std::vector<engine::Template> blade_templates();

}  // namespace content
