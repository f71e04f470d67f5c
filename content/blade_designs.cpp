/*
 * Builds a blade's picture from one row of a table. draw_blade looks the row up by index and
 * creates a child object for each part, coloured from the row: handle, wraps, pommel or ring,
 * blade, edge and guard. The row's Shape links it to blade_outline and edge_outline, which supply
 * the polygons. Parts are stacked by sorting order, counted up from the caller's value, and
 * nothing is kept between calls.
 */
#include "content/blade_designs.h"

#include <cassert>
#include <cmath>
#include <vector>

#include "engine/render/shape_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace content {
namespace {

using engine::Color;
using engine::Vec2;
using Outline = std::vector<Vec2>;

// Picks the outlines of a design. A new value needs a case of its own in blade_outline, while
// edge_outline has a default strip to fall back on.
enum class Shape {
  kitchen,
  dagger,
  cleaver,
  katana,
  kunai,
  machete,
  serrated,
  scimitar,
  bowie,
  crystal,
  kris,
  broad,
  leaf,
  tanto,
  icicle,
  dragon
};

// The table fills these fields by position, so a change of their order must be made in each row
// too. A row left out of the table would have a null name.
struct Design {
  const char* name;
  Shape shape;
  // `guard` also colours the pommel or ring, so it matters even in rows whose guard_width is 0.
  Color blade, edge, handle, guard;
  float guard_width;  // 0: no guard
  bool wrapped;       // stripes across the handle
  bool ring;          // a ring instead of a pommel
};

// Shared by several rows: changing one of these recolours each design that names it.
constexpr Color steel{0.78f, 0.82f, 0.86f, 1}, shine{0.95f, 0.97f, 1, 1}, black{0.12f, 0.12f, 0.14f, 1};
constexpr Color handle_wood{0.52f, 0.33f, 0.18f, 1}, brass{0.95f, 0.75f, 0.2f, 1},
    lacquer{0.8f, 0.15f, 0.15f, 1};

// clang-format off
const Design designs[blade_count] = {
    {"Kitchen Knife", Shape::kitchen, steel, shine, black, black, 0, false, false},
    {"Dagger", Shape::dagger, steel, shine, lacquer, brass, 0.3f, false, false},
    {"Cleaver", Shape::cleaver, {0.6f, 0.64f, 0.68f, 1}, shine, handle_wood, handle_wood, 0, false, false},
    {"Katana", Shape::katana, {0.85f, 0.87f, 0.9f, 1}, shine, {0.15f, 0.2f, 0.45f, 1}, brass, 0.18f, true, false},
    {"Kunai", Shape::kunai, {0.35f, 0.37f, 0.4f, 1}, {0.6f, 0.62f, 0.66f, 1}, {0.55f, 0.45f, 0.35f, 1}, black, 0, true, true},
    {"Machete", Shape::machete, {0.7f, 0.72f, 0.7f, 1}, shine, {0.2f, 0.45f, 0.2f, 1}, black, 0, false, false},
    {"Saw Tooth", Shape::serrated, steel, shine, {0.95f, 0.5f, 0.1f, 1}, black, 0.22f, false, false},
    {"Scimitar", Shape::scimitar, {0.88f, 0.88f, 0.82f, 1}, shine, brass, brass, 0.32f, false, false},
    {"Hunter", Shape::bowie, steel, shine, handle_wood, {0.7f, 0.55f, 0.3f, 1}, 0.28f, false, false},
    {"Crystal", Shape::crystal, {0.4f, 0.85f, 0.95f, 1}, {0.8f, 1, 1, 1}, {0.25f, 0.3f, 0.6f, 1}, {0.6f, 0.9f, 1, 1}, 0.26f, false, false},
    {"Flame", Shape::kris, {0.95f, 0.35f, 0.1f, 1}, {1, 0.85f, 0.2f, 1}, {0.3f, 0.1f, 0.05f, 1}, lacquer, 0.24f, true, false},
    {"Royal", Shape::broad, brass, {1, 0.95f, 0.6f, 1}, {0.45f, 0.1f, 0.5f, 1}, brass, 0.34f, false, false},
    {"Venom", Shape::leaf, {0.35f, 0.85f, 0.2f, 1}, {0.75f, 1, 0.4f, 1}, {0.4f, 0.15f, 0.5f, 1}, {0.25f, 0.25f, 0.25f, 1}, 0.2f, true, false},
    {"Shadow", Shape::tanto, {0.15f, 0.12f, 0.2f, 1}, {0.7f, 0.3f, 0.95f, 1}, black, {0.5f, 0.2f, 0.7f, 1}, 0.2f, true, false},
    {"Frost", Shape::icicle, {0.75f, 0.9f, 1, 1}, {1, 1, 1, 1}, {0.9f, 0.95f, 1, 1}, {0.5f, 0.7f, 0.9f, 1}, 0.28f, false, false},
    {"Dragon", Shape::dragon, {0.75f, 0.1f, 0.12f, 1}, {1, 0.55f, 0.2f, 1}, black, brass, 0.36f, false, true},
};
// clang-format on

// The blade itself runs from y = -0.1 (hilt) to about 0.8 (tip).
Outline blade_outline(Shape s) {
  // The points go once around the blade, counterclockwise from the hilt, and the last joins the
  // first. Some outlines, such as the katana's, are concave.
  switch (s) {
    case Shape::kitchen:
      return {{-0.07f, -0.1f}, {0.1f, -0.1f}, {0.1f, 0.3f}, {0.07f, 0.55f}, {-0.07f, 0.78f}};
    case Shape::dagger: return {{-0.1f, -0.1f}, {0.1f, -0.1f}, {0.07f, 0.5f}, {0, 0.8f}, {-0.07f, 0.5f}};
    case Shape::cleaver: return {{-0.08f, -0.1f}, {0.22f, -0.1f}, {0.22f, 0.58f}, {-0.08f, 0.62f}};
    case Shape::katana:
      return {{-0.05f, -0.1f}, {0.04f, -0.1f}, {0.07f, 0.4f},
              {0.05f, 0.72f},  {-0.03f, 0.9f}, {-0.01f, 0.45f}};
    case Shape::kunai: return {{-0.03f, -0.1f}, {0.03f, -0.1f}, {0.13f, 0.3f}, {0, 0.78f}, {-0.13f, 0.3f}};
    case Shape::machete:
      return {{-0.06f, -0.1f}, {0.1f, -0.1f}, {0.15f, 0.55f}, {0.06f, 0.8f}, {-0.06f, 0.72f}};
    case Shape::serrated: {
      Outline o{{-0.07f, -0.1f}};
      // Teeth up the right side: x alternates between 0.1 and 0.06 while y climbs by 0.075, from
      // -0.1 at k = 0 to 0.575 at k = 9.
      for (int k = 0; k < 10; ++k)
        o.push_back({k % 2 ? 0.06f : 0.1f, -0.1f + 0.075f * static_cast<float>(k)});
      o.push_back({0, 0.8f});
      o.push_back({-0.07f, 0.62f});
      return o;
    }
    case Shape::scimitar:
      return {{-0.05f, -0.1f}, {0.07f, -0.1f}, {0.15f, 0.2f},  {0.2f, 0.45f},
              {0.14f, 0.7f},   {0.0f, 0.82f},  {0.06f, 0.55f}, {0.02f, 0.25f}};
    case Shape::bowie:
      return {{-0.08f, -0.1f}, {0.09f, -0.1f},  {0.11f, 0.45f},
              {0.02f, 0.78f},  {-0.02f, 0.58f}, {-0.08f, 0.52f}};
    case Shape::crystal:
      return {{0, -0.1f}, {0.13f, 0.15f}, {0.08f, 0.55f}, {0, 0.82f}, {-0.08f, 0.55f}, {-0.13f, 0.15f}};
    case Shape::kris: {
      Outline right, left;
      for (int k = 0; k <= 8; ++k) {
        const float y = -0.1f + 0.1f * static_cast<float>(k);
        // The same shift goes to both sides, so the blade snakes without changing its width, which
        // shrinks evenly towards the tip. For k = 1 the shift is about 0.035 and the half width
        // 0.072, giving x = 0.107 on the right and -0.037 on the left.
        const float wave = 0.035f * std::sin(static_cast<float>(k) * 1.6f);
        const float half = 0.08f * (1 - static_cast<float>(k) / 10.0f);
        right.push_back({wave + half, y});
        left.push_back({wave - half, y});
      }
      Outline o = right;
      o.push_back({0.02f, 0.85f});
      // The left side was collected from hilt to tip, so it is added backwards; in its own order
      // the outline would cross itself.
      for (auto it = left.rbegin(); it != left.rend(); ++it) o.push_back(*it);
      return o;
    }
    case Shape::broad: return {{-0.12f, -0.1f}, {0.12f, -0.1f}, {0.11f, 0.62f}, {0, 0.8f}, {-0.11f, 0.62f}};
    case Shape::leaf:
      return {{-0.04f, -0.1f}, {0.04f, -0.1f},  {0.12f, 0.2f}, {0.09f, 0.55f},
              {0, 0.8f},       {-0.09f, 0.55f}, {-0.12f, 0.2f}};
    case Shape::tanto: return {{-0.08f, -0.1f}, {0.08f, -0.1f}, {0.08f, 0.56f}, {-0.08f, 0.78f}};
    case Shape::icicle:
      return {{-0.1f, -0.1f}, {0.1f, -0.1f},   {0.06f, 0.3f},  {0.08f, 0.4f},
              {0.02f, 0.82f}, {-0.04f, 0.45f}, {-0.08f, 0.35f}};
    case Shape::dragon: {
      Outline o{{-0.08f, -0.1f}, {0.1f, -0.1f}, {0.1f, 0.5f}, {0, 0.82f}};
      // Four spikes down the back, from the tip towards the hilt to keep the direction of the
      // outline. The first goes from (-0.08, 0.6) out to (-0.16, 0.55), the last starts at y =
      // 0.09.
      for (int k = 0; k < 4; ++k) {
        const float y = 0.6f - 0.17f * static_cast<float>(k);
        o.push_back({-0.08f, y});
        o.push_back({-0.16f, y - 0.05f});
      }
      o.push_back({-0.08f, -0.05f});
      return o;
    }
  }
  // Reached only by a value that is none of the enumerators, as each case above returns.
  return {};
}

// A thin highlight along the edge or the middle of the blade.
Outline edge_outline(Shape s) {
  switch (s) {
    case Shape::dagger:
    case Shape::broad:
    case Shape::crystal:
      return {{-0.015f, -0.05f}, {0.015f, -0.05f}, {0.01f, 0.6f}, {0, 0.7f}, {-0.01f, 0.6f}};
    case Shape::cleaver: return {{0.17f, -0.08f}, {0.21f, -0.08f}, {0.21f, 0.56f}, {0.17f, 0.56f}};
    case Shape::tanto:
      return {{0.05f, -0.08f}, {0.08f, -0.08f}, {0.08f, 0.56f}, {-0.06f, 0.74f}, {0.05f, 0.54f}};
    // A fixed strip for the remaining shapes; it does not follow their outlines.
    default: return {{0.0f, -0.06f}, {0.03f, -0.06f}, {0.03f, 0.45f}, {0.0f, 0.5f}};
  }
}

// The object is made in the current world, not in one asked of `parent`, so draw while the
// parent's world is the current one.
engine::GameObject& part(engine::GameObject& parent, const char* name) {
  return engine::World::current().create_object(name, &parent);
}

}  // namespace

// The index must be in range: the assert is gone in builds with NDEBUG. The result points to a
// string literal, so it stays valid and is not to be freed.
const char* blade_name(int index) {
  assert(index >= 0 && index < blade_count);
  return designs[index].name;
}

// The parts take the orders from `order` to `order + 4`, 10 to 14 by default, so a neighbour meant
// to lie wholly above needs at least `order + 5`. Earlier children are not removed: a second call
// on the same parent adds a second picture.
void draw_blade(engine::GameObject& parent, int index, int order) {
  assert(index >= 0 && index < blade_count);
  const Design& d = designs[index];
  engine::GameObject& handle = part(parent, "handle");
  // Spans y from -0.60 to -0.16. The statement ends in setting the centre, which is why the
  // sorting order is set through a second lookup.
  handle.add_component<engine::RectRenderer>(Vec2{0.09f, 0.44f}, d.handle).center = {0, -0.38f};
  handle.get_component<engine::RectRenderer>()->sorting_order = order;
  if (d.wrapped) {
    for (int k = 0; k < 4; ++k) {
      engine::GameObject& band = part(parent, "wrap");
      // The bands sit at -0.22, -0.32, -0.42 and -0.52, all on the handle. Each is an object of
      // its own because the tilt belongs to the transform.
      band.transform().set_local_position({0, -0.22f - 0.1f * static_cast<float>(k), 0});
      band.transform().set_local_rotation(20);
      band.add_component<engine::RectRenderer>(Vec2{0.1f, 0.025f}, Color{0.9f, 0.88f, 0.8f, 1})
          .sorting_order = order + 1;
    }
  }
  engine::GameObject& pommel = part(parent, "pommel");
  // The ring hangs 0.06 lower than the pommel, being the larger of the two.
  pommel.transform().set_local_position({0, d.ring ? -0.68f : -0.62f, 0});
  if (d.ring) {
    pommel.add_component<engine::RingRenderer>(0.08f, 0.03f, d.guard).sorting_order = order + 1;
  } else {
    pommel.add_component<engine::CircleRenderer>(0.055f, d.guard).sorting_order = order + 1;
  }
  engine::GameObject& blade = part(parent, "blade");
  // The object is not moved, so the outline's coordinates hold directly in the parent's space; the
  // same goes for the edge.
  blade.add_component<engine::PolygonRenderer>(blade_outline(d.shape), d.blade).sorting_order = order + 2;
  engine::GameObject& edge = part(parent, "edge");
  edge.add_component<engine::PolygonRenderer>(edge_outline(d.shape), d.edge).sorting_order = order + 3;
  if (d.guard_width > 0) {
    engine::GameObject& guard = part(parent, "guard");
    // With a height of 0.06 the guard fills y from -0.16 to -0.10, exactly from the top of the
    // handle to the hilt of the blade.
    guard.transform().set_local_position({0, -0.13f, 0});
    guard.add_component<engine::CapsuleRenderer>(Vec2{d.guard_width, 0.06f}, d.guard).sorting_order =
        order + 4;
  }
}

}  // namespace content
