/*
 * Turns an object the caller supplies into a fruit or a bomb by adding a trigger circle, the core
 * behaviour and a picture built from simple shapes. Child shapes go through part(), which gives
 * them the tag that ties them to their level. Sorting orders from 19 to 23 stack the layers,
 * higher ones on top. Neither builder sets the object's position, and calling one twice on the
 * same object would add its parts again.
 */
#include "content/targets.h"

#include <cmath>
#include <vector>

#include "content/effects.h"
#include "core/bomb.h"
#include "core/orange.h"
#include "engine/physics/circle_collider.h"
#include "engine/render/shape_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

// Tags the new object itself, so a child of a part goes through its own call, as the bomb's "core"
// under "Spark" does. Creation is in World::current(), so `parent` is expected to belong to that
// world.
GameObject& part(GameObject& parent, const char* name, Vec2 pos, const char* tag = "level") {
  GameObject& g = engine::World::current().create_object(name, &parent);
  g.set_tag(tag);
  g.transform().set_local_position({pos.x, pos.y, 0});
  return g;
}

// Sine for x and cosine for y start the outline at the top and run clockwise, outer and inner
// corners in turn. Six points give 12 corners 30 degrees apart: (0, outer) first, then the inner
// radius 30 degrees to the right.
std::vector<Vec2> star(float outer, float inner, int points) {
  std::vector<Vec2> pts;
  for (int k = 0; k < 2 * points; ++k) {
    const float a = 3.14159265f * static_cast<float>(k) / static_cast<float>(points);
    const float r = k % 2 ? inner : outer;
    pts.push_back({r * std::sin(a), r * std::cos(a)});
  }
  return pts;
}

engine::CircleCollider& trigger_circle(GameObject& g, float radius) {
  auto& c = g.add_component<engine::CircleCollider>();
  c.set_radius(radius);
  c.set_trigger(true);
  return c;
}

}  // namespace

void build_fruit(GameObject& g) {
  g.set_tag("fruit");
  trigger_circle(g, target_radius);
  // The fruit behaviour of core, not a colour of the same name that a batch may bring into scope.
  g.add_component<::orange>().Crash_Efftkt = &burst_template();
  g.add_component<engine::CircleRenderer>(target_radius, Color{0.98f, 0.5f, 0.05f, 1}).sorting_order = 20;
  part(g, "shine", {-0.1f, 0.1f})
      .add_component<engine::CircleRenderer>(0.07f, Color{1, 0.85f, 0.55f, 0.9f})
      .sorting_order = 21;
  GameObject& leaf = part(g, "leaf", {0.02f, 0.27f});
  leaf.add_component<engine::PolygonRenderer>(std::vector<Vec2>{{0, 0}, {0.22f, 0.1f}, {0.04f, 0.17f}},
                                              Color{0.2f, 0.65f, 0.2f, 1})
      .sorting_order = 21;
}

// Unlike build_fruit, this leaves the tag of `g` as it was. The warning zone is a child because it
// needs a tag and a larger circle of its own: 0.3 * 1.5 = 0.45 against the bomb's 0.3.
void build_bomb(GameObject& g) {
  trigger_circle(g, target_radius);
  // A soft light glow and a pale rim: the dark body reads on the darkest backgrounds too.
  g.add_component<engine::CircleRenderer>(target_radius * 1.22f, Color{1, 0.96f, 0.85f, 0.22f})
      .sorting_order = 19;
  g.add_component<engine::CircleRenderer>(target_radius, Color{0.13f, 0.13f, 0.16f, 1}).sorting_order = 20;
  g.add_component<engine::RingRenderer>(target_radius, 0.035f, Color{0.80f, 0.82f, 0.90f, 1}).sorting_order =
      21;
  part(g, "shine", {-0.1f, 0.1f})
      .add_component<engine::CircleRenderer>(0.06f, Color{0.5f, 0.5f, 0.55f, 1})
      .sorting_order = 21;
  part(g, "cap", {0, 0.3f})
      .add_component<engine::RectRenderer>(Vec2{0.14f, 0.08f}, Color{0.35f, 0.35f, 0.38f, 1})
      .sorting_order = 21;
  part(g, "fuse", {0.03f, 0.39f})
      .add_component<engine::RectRenderer>(Vec2{0.03f, 0.12f}, Color{0.75f, 0.6f, 0.4f, 1})
      .sorting_order = 21;
  GameObject& spark = part(g, "Spark", {0.03f, 0.47f});
  spark.transform().set_local_scale({0.9f, 0.9f, 1});
  spark.add_component<engine::PolygonRenderer>(star(0.13f, 0.05f, 6), Color{1, 0.8f, 0.1f, 1}).sorting_order =
      22;
  part(spark, "core", {}).add_component<engine::CircleRenderer>(0.04f, Color{1, 1, 0.8f, 1}).sorting_order =
      23;
  // The zone the aim guide reads as "do not shoot here".
  trigger_circle(part(g, "wrongway", {}, "wrongway"), target_radius * 1.5f);
  bomb& b = g.add_component<bomb>();
  b.Explosion_Effekt = &explosion_template();
  b.Spark = spark;
}

}  // namespace content
