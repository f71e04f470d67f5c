#include "content/blades.h"

#include <memory>
#include <string>

#include "content/blade_designs.h"
#include "content/effects.h"
#include "content/game_over_cause.h"
#include "core/AimDotRows.h"
#include "core/Points_4.h"
#include "core/Points_Animator.h"
#include "core/blade_rest.h"
#include "core/knife.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/synth.h"
#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/render/shape_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace content {
namespace {

using engine::GameObject;

engine::ClipPtr launch_sound() {
  static const engine::ClipPtr clip = std::make_shared<engine::AudioClip>(engine::synth::mix(
      "launch",
      engine::synth::noise("whoosh", 0.22f, 0.5f, {.amplitude = 0.45f, .attack = 0.02f, .decay = 14}),
      engine::synth::sweep("swish", 900, 300, 0.2f, engine::synth::Wave::triangle,
                           {.amplitude = 0.15f, .decay = 12})));
  return clip;
}

// The guide shows where a shot will go, so nothing of the play field may hide it: over fruits and
// bombs (20 to 23), the blade (25 to 29) and the bursts (up to 41); under the floating texts (50).
constexpr int aim_guide_order = 45;

// The aim guide: 48 dots in six rows of eight, one after another along the blade's up axis (its
// direction of flight), with a trigger along them that meets the levels' "wrongway" colliders.
GameObject& aim_guide(GameObject& blade, bool fast_variant) {
  engine::World& w = engine::World::current();
  GameObject& guide = w.create_object("points", &blade);
  AimDotRows& rows = fast_variant ? static_cast<AimDotRows&>(guide.add_component<Points_Animator>())
                                  : static_cast<AimDotRows&>(guide.add_component<Points_4>());
  constexpr float first = 1.0f, spacing = 0.14f;
  for (int k = 0; k < 48; ++k) {
    GameObject& dot = w.create_object("dot", &guide);
    dot.transform().set_local_position({0, first + spacing * static_cast<float>(k), 0});
    // Each row a little smaller than the one before: the guide thins out towards its end.
    const float radius = 0.055f - 0.005f * static_cast<float>(k / 8);
    auto& r = dot.add_component<engine::CircleRenderer>(radius, engine::Color{1, 1, 1, 0.85f});
    r.sorting_order = aim_guide_order;
    rows.rends.emplace_back(&r);
  }
  auto& zone = guide.add_component<engine::BoxCollider>();
  zone.set_size({0.12f, spacing * 47});
  zone.set_offset({0, first + spacing * 47 / 2});
  zone.set_trigger(true);
  guide.set_active(false);
  return guide;
}

void build_blade(GameObject& root, int index) {
  root.set_tag("knife");
  root.add_component<GameOverCauseMark>(false);  // a new shot: no bomb of its own yet
  const BladeColliders colliders = add_blade_body(root);
  root.add_component<engine::AudioSource>(launch_sound());

  GameObject& art = engine::World::current().create_object("art", &root);
  draw_blade(art, index, 25);

  knife& k = root.add_component<knife>();
  k.maxDistance = blade_reach;
  k.tuchCol = colliders.press;
  k.bodyCol = colliders.capsule;
  k.points = aim_guide(root, index % 2 == 1);
  k.flyingscore = &flying_score_template();
  k.PScometEffect = &comet_puff_template();
  k.flyingCombo = &flying_combo_template();
  k.shadow = &shadow_template();
  k.flyingBriliance = &flying_briliance_template();
}

}  // namespace

BladeColliders add_blade_body(GameObject& root) {
  engine::Body& body = root.add_component<engine::Body>();
  body.set_mass(blade_mass);
  body.set_gravity_scale(0);
  body.set_fixed_rotation(true);
  auto& press = root.add_component<engine::CircleCollider>();
  press.set_radius(0.6f);
  press.set_trigger(true);
  auto& capsule = root.add_component<engine::CapsuleCollider>();
  capsule.set_size({blade_capsule_width, blade_capsule_length});
  capsule.set_trigger(true);
  return {&press, &capsule};
}

std::vector<engine::Template> blade_templates() {
  std::vector<engine::Template> out;
  for (int i = 0; i < blade_count; ++i) {
    out.push_back(
        {std::string("knife_") + std::to_string(i + 1), [i](GameObject& root) { build_blade(root, i); }});
  }
  return out;
}

}  // namespace content
