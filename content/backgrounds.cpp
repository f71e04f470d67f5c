/*
 * Paints seven sceneries from gradients, discs, capsules, rectangles and polygons, and returns
 * them hidden. build_backgrounds makes one object per painter, scales it from painted units to the
 * camera's view and lets the painter fill it. Each painter calls sky first, then adds its shapes
 * to the object sky returns. All shapes end up with one sorting order, so what covers what rests
 * on the order of adding: far things first, near things last.
 */
#include "content/backgrounds.h"

#include <cmath>
#include <string>

#include "content/ui_kit.h"
#include "content/view.h"
#include "engine/render/graphic.h"
#include "engine/scene/game_object.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using ui::gradient;
using ui::node;

// The backgrounds are painted for a view 10 units high (portrait 9:16), with a margin, and fitted
// to the camera's view when built.
constexpr Vec2 view{5.8f, 10.2f};
// How large a painted unit shows: the view's 960 pixel rows over its 10 units.
constexpr float sky_pixels_per_unit = 96;

template <class R, class... Args>
R& add(GameObject& g, Args&&... args) {
  return g.add_component<R>(std::forward<Args>(args)...);
}

// The disc is placed by its own centre, not by the object's transform, so many discs can share one
// object.
engine::CircleRenderer& disc(GameObject& g, Vec2 c, float r, Color col) {
  auto& d = add<engine::CircleRenderer>(g, r, col);
  d.center = c;
  return d;
}

// The centres lie below the painted view, whose lower edge is y = -5.1, so only the caps show: the
// back pair rises to -7.2 + 4.0 = -3.2, the front hill to -4.0.
void hills(GameObject& g, Color back, Color front) {
  disc(g, {-2.2f, -7.2f}, 4.0f, back);
  disc(g, {2.6f, -7.6f}, 4.4f, back);
  disc(g, {0.2f, -8.6f}, 4.6f, front);
}

void cloud(GameObject& g, Vec2 c, float s, Color col) {
  disc(g, {c.x - 0.45f * s, c.y}, 0.38f * s, col);
  disc(g, {c.x + 0.42f * s, c.y - 0.02f * s}, 0.34f * s, col);
  disc(g, {c.x, c.y + 0.22f * s}, 0.5f * s, col);
  // Gives the puffs a level base: it reaches 0.43 * s below the centre, just under the lowest disc
  // at 0.38 * s.
  add<engine::CapsuleRenderer>(g, Vec2{1.6f * s, 0.5f * s}, col).center = {c.x, c.y - 0.18f * s};
}

void mountains(GameObject& g, float base, float peak, Color col, float shift) {
  std::vector<Vec2> pts{{-3.1f, -5.2f}};
  for (int i = 0; i <= 6; ++i) {
    const float x = -3.1f + i * (6.2f / 6);
    // Even points are valleys at `base`, odd ones three summits lowered by up to 0.35, with
    // `shift` varying the amounts. A peak of -2.2 gives summits between -2.55 and -2.2.
    const float h = (i % 2 == 0) ? base : peak - 0.35f * std::fabs(std::sin(static_cast<float>(i) + shift));
    pts.push_back({x, h});
  }
  pts.push_back({3.1f, -5.2f});
  add<engine::PolygonRenderer>(g, std::move(pts), col);
}

void pine(GameObject& g, Vec2 foot, float h, Color col) {
  add<engine::RectRenderer>(g, Vec2{0.12f * h, 0.3f * h}, Color{0.30f, 0.20f, 0.14f, 1}).center = {
      foot.x, foot.y + 0.1f * h};
  // Three overlapping tiers, each narrower than the one below: their bases lie at 0.25, 0.47 and
  // 0.69 of `h`, so the tip ends at 1.11 * h above the foot.
  for (int k = 0; k < 3; ++k) {
    const float y = foot.y + 0.25f * h + k * 0.22f * h;
    const float w = 0.5f * h * (1 - 0.25f * k);
    add<engine::PolygonRenderer>(
        g, std::vector<Vec2>{{foot.x - w / 2, y}, {foot.x + w / 2, y}, {foot.x, y + 0.42f * h}}, col);
  }
}

// The sky over the whole view, and the object to paint the scenery on: drawn after the sky (a
// child after it), so that the sky does not hide it.
GameObject& sky(GameObject& g, Color top, Color bottom) {
  gradient(g, "Sky", top, bottom, view, sky_pixels_per_unit);
  return node(g, "Scenery");
}

void morning(GameObject& at) {
  GameObject& g = sky(at, {0.55f, 0.80f, 0.95f, 1}, {0.99f, 0.93f, 0.72f, 1});
  disc(g, {-1.7f, -1.2f}, 0.75f, {1.0f, 0.92f, 0.55f, 1});
  hills(g, {0.55f, 0.78f, 0.42f, 1}, {0.38f, 0.66f, 0.32f, 1});
}

void noon(GameObject& at) {
  GameObject& g = sky(at, {0.20f, 0.48f, 0.86f, 1}, {0.62f, 0.84f, 0.98f, 1});
  disc(g, {1.9f, 4.2f}, 0.6f, {1.0f, 0.97f, 0.75f, 1});
  cloud(g, {-1.6f, 4.1f}, 0.8f, {1, 1, 1, 0.9f});
  cloud(g, {1.5f, -2.6f}, 1.0f, {1, 1, 1, 0.85f});
  cloud(g, {-1.9f, -4.3f}, 1.2f, {1, 1, 1, 0.9f});
}

void sunset(GameObject& at) {
  GameObject& g = sky(at, {0.40f, 0.20f, 0.50f, 1}, {1.0f, 0.56f, 0.30f, 1});
  disc(g, {0.6f, -3.4f}, 1.3f, {1.0f, 0.78f, 0.40f, 1});
  mountains(g, -3.6f, -2.2f, {0.32f, 0.16f, 0.30f, 1}, 0.3f);
}

void dusk(GameObject& at) {
  GameObject& g = sky(at, {0.16f, 0.14f, 0.36f, 1}, {0.36f, 0.55f, 0.62f, 1});
  mountains(g, -2.9f, -1.6f, {0.22f, 0.30f, 0.42f, 1}, 1.1f);
  mountains(g, -4.0f, -2.8f, {0.14f, 0.18f, 0.30f, 1}, 2.3f);
}

void night(GameObject& at) {
  GameObject& g = sky(at, {0.03f, 0.04f, 0.14f, 1}, {0.12f, 0.16f, 0.34f, 1});
  const Vec2 stars[] = {{-2.4f, 4.5f}, {-1.1f, 3.9f},  {0.4f, 4.6f},  {1.6f, 3.6f},
                        {2.5f, 4.7f},  {-2.0f, 2.6f},  {2.2f, 1.9f},  {-2.6f, -1.0f},
                        {2.5f, -0.6f}, {-1.4f, -3.1f}, {1.2f, -3.9f}, {-0.3f, -4.6f}};
  for (int i = 0; i < 12; ++i) disc(g, stars[i], i % 3 == 0 ? 0.06f : 0.035f, {1, 1, 0.9f, 0.9f});
  disc(g, {1.7f, 4.0f}, 0.55f, {0.98f, 0.96f, 0.82f, 1});
  // This disc bites the crescent out of the moon, so it must match the sky behind it. At y = 4.15
  // that is about 0.093 of the way down: red is 0.03 + 0.093 * 0.09 = 0.038. Changing the sky's
  // colours or moving the disc means working it out again.
  disc(g, {1.93f, 4.15f}, 0.48f, {0.038f, 0.051f, 0.157f, 1});  // the sky where it lies
}

void forest(GameObject& at) {
  GameObject& g = sky(at, {0.62f, 0.85f, 0.72f, 1}, {0.22f, 0.48f, 0.32f, 1});
  for (int i = 0; i < 7; ++i)
    pine(g, {-2.8f + i * 0.95f, -5.1f + (i % 2) * 0.25f}, 2.0f + (i % 3) * 0.4f, {0.13f, 0.36f, 0.22f, 1});
  for (int i = 0; i < 4; ++i) pine(g, {-2.3f + i * 1.55f, 3.6f}, 1.3f, {0.45f, 0.68f, 0.52f, 0.6f});
}

void sea(GameObject& at) {
  GameObject& g = sky(at, {0.45f, 0.85f, 0.95f, 1}, {0.08f, 0.34f, 0.62f, 1});
  for (int row = 0; row < 4; ++row) {
    for (int k = 0; k < 4; ++k) {
      add<engine::CapsuleRenderer>(g, Vec2{1.1f, 0.1f}, Color{1, 1, 1, 0.35f}).center = {
          -2.2f + k * 1.5f + (row % 2) * 0.7f, -1.8f - row * 0.8f};
    }
  }
  // The beach spans y from -5.3 to -4.3, past the view's lower edge and just below the last row of
  // waves at -4.2.
  add<engine::RectRenderer>(g, Vec2{view.x, 1.0f}, Color{0.96f, 0.86f, 0.60f, 1}).center = {0, -4.8f};
}

// Behind everything the world draws.
void send_back(GameObject& g) {
  for (engine::Graphic* gr : g.get_components<engine::Graphic>()) gr->sorting_order = -100;
  for (GameObject* c : g.children()) send_back(*c);
}

}  // namespace

std::vector<engine::ObjectRef> build_backgrounds(GameObject& parent) {
  void (*const painters[])(GameObject&) = {morning, noon, sunset, dusk, night, forest, sea};
  std::vector<engine::ObjectRef> out;
  int k = 0;
  for (auto paint : painters) {
    GameObject& g = node(parent, "BackGround_" + std::to_string(++k));
    // Painted units are 5 to each side of the centre, so this ratio fits the height; the width
    // takes the same factor to keep discs round.
    const float fit = view_half_height / 5.0f;
    g.transform().set_local_position({view_centre.x, view_centre.y, 0});
    g.transform().set_local_scale({fit, fit, 1});
    paint(g);
    // Has to follow the painting, since it only reaches the graphics and children that exist by
    // now.
    send_back(g);
    g.set_active(false);
    out.emplace_back(g);
  }
  return out;
}

}  // namespace content
