/*
 * Builds interface pieces, from plain nodes and labels to cards, buttons and icons, as child
 * objects carrying shape components. node() makes the child objects and shape() adds renderers to
 * them; the larger builders are stacks of these calls. Within one object the shapes are added from
 * back to front, so the order of the calls is the order of the layers. Icons draw around the
 * origin of the object they are given and scale with `s`.
 */
#include "content/ui_kit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/scene/world.h"

namespace content::ui {

namespace {

constexpr float deg = std::numbers::pi_v<float> / 180.0f;

// Children are created in their parent's own world, whichever world is current at the time.
engine::World& world_of(GameObject& g) { return g.world(); }

template <class R, class... Args>
R& shape(GameObject& at, Args&&... args) {
  return at.add_component<R>(std::forward<Args>(args)...);
}

}  // namespace

Color tint(Color c, float k) {
  if (k <= 1) return {c.r * k, c.g * k, c.b * k, c.a};
  const float t = std::min(k - 1, 1.0f);
  return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
}

GameObject& node(GameObject& parent, const std::string& name, Vec2 pos) {
  GameObject& g = world_of(parent).create_object(name, &parent);
  g.transform().set_local_position({pos.x, pos.y, 0});
  return g;
}

engine::TextLabel& text(GameObject& parent, const std::string& name, const std::string& str, Vec2 pos,
                        float size, Color color, bool shadow, bool bold) {
  GameObject& g = node(parent, name, pos);
  auto& l = g.add_component<engine::TextLabel>(str, size, color);
  l.bold = bold;
  if (shadow) l.shadow = {{size * 0.05f, -size * 0.07f}, Color{0, 0, 0, 0.35f}};
  return l;
}

// Replaces a shadow that text() may have set. The outline and shadow are worked out from
// label.size at this moment, so a later size change needs another call.
engine::TextLabel& outlined(engine::TextLabel& label) {
  label.outline = {label.size * 0.08f, Color{0.08f, 0.05f, 0.10f, 0.9f}};
  label.shadow = {{label.size * 0.03f, -label.size * 0.1f}, Color{0, 0, 0, 0.45f}};
  return label;
}

GameObject& rounded_rect(GameObject& parent, const std::string& name, Vec2 pos, Vec2 size, float radius,
                         Color color) {
  GameObject& g = node(parent, name, pos);
  // One outline, so that a translucent colour shows evenly (overlapping pieces would darken).
  const float r = std::min({radius, size.x * 0.5f, size.y * 0.5f});
  // The centres of the corner arcs lie this far from the middle. A 90 x 48 pill asked for radius
  // 25 gets r = 24, so hx = 21 and hy = 0: its ends are pure arcs.
  const float hx = size.x * 0.5f - r, hy = size.y * 0.5f - r;
  // Counter-clockwise from the top right, matching the quarter turn that starts at 90 * c degrees;
  // another order would make the outline cross itself.
  const Vec2 corners[] = {{hx, hy}, {-hx, hy}, {-hx, -hy}, {hx, -hy}};
  std::vector<Vec2> pts;
  constexpr int steps = 8;
  for (int c = 0; c < 4; ++c) {
    for (int i = 0; i <= steps; ++i) {
      const float a = (90.0f * static_cast<float>(c) + 90.0f * static_cast<float>(i) / steps) * deg;
      const Vec2 p{corners[c].x + r * std::cos(a), corners[c].y + r * std::sin(a)};
      // Where a side has no straight part two corners meet in one point: keep it once.
      if (!pts.empty() && (p - pts.back()).length() < 1e-3f) continue;
      pts.push_back(p);
    }
  }
  // The last arc ends at 360 degrees, where the first began, so with hy = 0 the loop closes on its
  // own start. For the 90 x 48 pill one point goes here and one in the loop, leaving 34 of 36.
  if (pts.size() > 1 && (pts.front() - pts.back()).length() < 1e-3f) pts.pop_back();
  shape<engine::PolygonRenderer>(g, std::move(pts), color);
  return g;
}

GameObject& card(GameObject& parent, Vec2 pos, Vec2 size) {
  GameObject& g = node(parent, "Card", pos);
  rounded_rect(g, "Shadow", {0, -10}, size, 36, Color{0, 0, 0, 0.35f});
  rounded_rect(g, "Rim", {}, size, 36, card_rim);
  rounded_rect(g, "Face", {}, {size.x - 12, size.y - 12}, 31, card_face);
  return g;
}

GameObject& full_view(GameObject& parent, const std::string& name, Color color) {
  GameObject& g = node(parent, name);
  shape<engine::RectRenderer>(g, Vec2{540, 960}, color);
  return g;
}

GameObject& gradient(GameObject& parent, const std::string& name, Color top, Color bottom, Vec2 size,
                     float pixels_per_unit, Vec2 pos) {
  GameObject& g = node(parent, name, pos);
  // At least one row, so that a zero height does not make row_h divide by zero.
  const int rows = std::max(1, static_cast<int>(std::ceil(size.y * pixels_per_unit)));
  // Colours are compared as whole 0 to 255 levels, so neighbouring rows that round to the same
  // colour become one strip. A fade over 10 levels in one channel alone needs 11 strips at most,
  // however many rows there are.
  const auto level = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  const auto row_colour = [&](int y) {
    const float t = (static_cast<float>(y) + 0.5f) / static_cast<float>(rows);
    return std::array<int, 4>{level(top.r + (bottom.r - top.r) * t), level(top.g + (bottom.g - top.g) * t),
                              level(top.b + (bottom.b - top.b) * t), level(top.a + (bottom.a - top.a) * t)};
  };
  const float row_h = size.y / static_cast<float>(rows);
  for (int y = 0; y < rows;) {
    const std::array<int, 4> c = row_colour(y);
    int end = y + 1;
    while (end < rows && row_colour(end) == c) ++end;
    // Each strip reaches half a row into the next, which paints over it: no seam shows between them.
    const float h = static_cast<float>(end - y) * row_h + (end < rows ? row_h * 0.5f : 0);
    shape<engine::RectRenderer>(g, Vec2{size.x, h},
                                Color{static_cast<float>(c[0]) / 255, static_cast<float>(c[1]) / 255,
                                      static_cast<float>(c[2]) / 255, static_cast<float>(c[3]) / 255})
        .center = {0, size.y * 0.5f - static_cast<float>(y) * row_h - h * 0.5f};
    y = end;
  }
  return g;
}

engine::Button& pill_button(GameObject& parent, const std::string& name, Vec2 pos, Vec2 size, Color face,
                            const std::string& label, float label_size, std::function<void()> on_click) {
  GameObject& g = node(parent, name, pos);
  engine::Button& b = g.add_component<engine::Button>(size, std::move(on_click));
  GameObject& img = node(g, "Image");
  shape<engine::CapsuleRenderer>(img, size, Color{0, 0, 0, 0.3f}).center = {0, -9};
  shape<engine::CapsuleRenderer>(img, size, tint(face, 0.72f)).center = {0, -5};
  b.image = &shape<engine::CapsuleRenderer>(img, size, face);
  // At height 100 the highlight is 34 tall and centred 22 up, so it covers 5 to 39 above the
  // middle and stays below the face's top at 50.
  shape<engine::CapsuleRenderer>(img, Vec2{size.x - 24, size.y * 0.34f}, tint(face, 1.22f)).center = {
      0, size.y * 0.22f};
  if (!label.empty()) {
    GameObject& lab = node(g, "Label", {0, -2});
    b.label = &lab.add_component<engine::TextLabel>(label, label_size, white);
    b.label->bold = true;
  }
  return b;
}

engine::Button& round_button(GameObject& parent, const std::string& name, Vec2 pos, float radius, Color face,
                             std::function<void()> on_click) {
  GameObject& g = node(parent, name, pos);
  engine::Button& b = g.add_component<engine::Button>(Vec2{radius * 2, radius * 2}, std::move(on_click));
  GameObject& img = node(g, "Image");
  shape<engine::CircleRenderer>(img, radius, Color{0, 0, 0, 0.3f}).center = {0, -7};
  shape<engine::CircleRenderer>(img, radius, tint(face, 0.72f)).center = {0, -4};
  b.image = &shape<engine::CircleRenderer>(img, radius, face);
  shape<engine::RingRenderer>(img, radius, radius * 0.09f, tint(face, 1.25f));
  return b;
}

engine::Button& tap_area(GameObject& parent, const std::string& name, Vec2 pos, Vec2 size,
                         std::function<void()> on_click) {
  GameObject& g = node(parent, name, pos);
  return g.add_component<engine::Button>(size, std::move(on_click));
}

// ------------------------------------------------------------------------------------ icons

GameObject& coin_icon(GameObject& parent, Vec2 pos, float s) {
  GameObject& g = node(parent, "Coin", pos);
  const float r = s * 0.5f;
  shape<engine::CircleRenderer>(g, r, gold_dark).center = {0, -r * 0.12f};
  shape<engine::CircleRenderer>(g, r, gold);
  shape<engine::RingRenderer>(g, r * 0.72f, r * 0.12f, gold_dark);
  shape<engine::RectRenderer>(g, Vec2{r * 0.22f, r * 0.8f}, gold_dark);
  return g;
}

// Walks the outer arc forwards and the inner arc back, so the points form one closed outline of 2
// * (segments + 1) corners. `thickness` grows inwards from `radius`, and `segments` has to be at
// least 1 because it divides.
std::vector<Vec2> arc_band(Vec2 c, float radius, float thickness, float from_deg, float to_deg,
                           int segments) {
  std::vector<Vec2> pts;
  const float inner = radius - thickness;
  for (int i = 0; i <= segments; ++i) {
    const float a =
        (from_deg + (to_deg - from_deg) * static_cast<float>(i) / static_cast<float>(segments)) * deg;
    pts.push_back({c.x + radius * std::cos(a), c.y + radius * std::sin(a)});
  }
  for (int i = segments; i >= 0; --i) {
    const float a =
        (from_deg + (to_deg - from_deg) * static_cast<float>(i) / static_cast<float>(segments)) * deg;
    pts.push_back({c.x + inner * std::cos(a), c.y + inner * std::sin(a)});
  }
  return pts;
}

// Starts with an outer tip at 90 degrees, straight up, and goes counter-clockwise. With 5 points
// the step is 36 degrees and the outline has 10 corners.
std::vector<Vec2> star_points(float outer, float inner, int points) {
  std::vector<Vec2> pts;
  for (int i = 0; i < points * 2; ++i) {
    const float r = i % 2 == 0 ? outer : inner;
    const float a = (90.0f + 180.0f * static_cast<float>(i) / static_cast<float>(points)) * deg;
    pts.push_back({r * std::cos(a), r * std::sin(a)});
  }
  return pts;
}

engine::PolygonRenderer& stroke(GameObject& at, Vec2 a, Vec2 b, float width, Color c) {
  const Vec2 d = b - a;
  // Keeps the division below valid when `a` and `b` coincide; the quad then has no area.
  const float len = std::max(d.length(), 1e-4f);
  // Half the width at right angles to the line: from (0, 0) to (10, 0) at width 4, n is (0, 2) and
  // the corners are (0, 2), (10, 2), (10, -2) and (0, -2).
  const Vec2 n{-d.y / len * width * 0.5f, d.x / len * width * 0.5f};
  return shape<engine::PolygonRenderer>(at, std::vector<Vec2>{a + n, b + n, b - n, a - n}, c);
}

void gear_icon(GameObject& at, float s, Color c) {
  const float r = s * 0.34f;
  for (int i = 0; i < 8; ++i) {
    const float a = static_cast<float>(i) * 45.0f * deg;
    const Vec2 dir{std::cos(a), std::sin(a)};
    stroke(at, dir * (r * 0.6f), dir * (r * 1.38f), s * 0.16f, c);
  }
  shape<engine::RingRenderer>(at, r * 1.05f, r * 0.55f, c);
}

void share_icon(GameObject& at, float s, Color c) {
  const Vec2 a{s * 0.22f, s * 0.24f}, b{-s * 0.22f, 0}, d{s * 0.22f, -s * 0.24f};
  stroke(at, a, b, s * 0.08f, c);
  stroke(at, b, d, s * 0.08f, c);
  for (Vec2 p : {a, b, d}) shape<engine::CircleRenderer>(at, s * 0.12f, c).center = p;
}

void star_icon(GameObject& at, float s, Color c) {
  shape<engine::PolygonRenderer>(at, star_points(s * 0.42f, s * 0.18f), c);
}

void blade_icon(GameObject& at, float s) {
  // A knife leaning to the right: steel blade, dark handle.
  GameObject& k = node(at, "Knife");
  k.transform().set_local_rotation(-40);
  shape<engine::PolygonRenderer>(k,
                                 std::vector<Vec2>{{-s * 0.09f, -s * 0.08f},
                                                   {s * 0.09f, -s * 0.08f},
                                                   {s * 0.09f, s * 0.3f},
                                                   {0, s * 0.46f},
                                                   {-s * 0.09f, s * 0.3f}},
                                 Color{0.88f, 0.91f, 0.96f, 1});
  shape<engine::RectRenderer>(k, Vec2{s * 0.3f, s * 0.06f}, Color{0.55f, 0.58f, 0.66f, 1}).center = {
      0, -s * 0.1f};
  shape<engine::CapsuleRenderer>(k, Vec2{s * 0.13f, s * 0.32f}, Color{0.45f, 0.25f, 0.14f, 1}).center = {
      0, -s * 0.28f};
}

void back_arrow_icon(GameObject& at, float s, Color c) {
  // The shaft starts inside the head: at x = -0.28 s the head reaches 0.093 s either side of the
  // axis, more than the shaft's 0.065 s, so no square end shows.
  stroke(at, {-s * 0.28f, 0}, {s * 0.28f, 0}, s * 0.13f, c);
  shape<engine::PolygonRenderer>(
      at, std::vector<Vec2>{{-s * 0.38f, 0}, {-s * 0.08f, s * 0.28f}, {-s * 0.08f, -s * 0.28f}}, c);
}

void speaker_icon(GameObject& at, float s, Color c) {
  shape<engine::RectRenderer>(at, Vec2{s * 0.18f, s * 0.26f}, c).center = {-s * 0.26f, 0};
  shape<engine::PolygonRenderer>(
      at,
      std::vector<Vec2>{
          {-s * 0.2f, s * 0.13f}, {s * 0.02f, s * 0.34f}, {s * 0.02f, -s * 0.34f}, {-s * 0.2f, -s * 0.13f}},
      c);
}

// Both bands are centred on the cone's mouth in speaker_icon, x = 0.02 s, so the two icons must be
// drawn at the same place with the same `s`.
void sound_waves_icon(GameObject& at, float s, Color c) {
  shape<engine::PolygonRenderer>(at, arc_band({s * 0.02f, 0}, s * 0.22f, s * 0.07f, -50, 50), c);
  shape<engine::PolygonRenderer>(at, arc_band({s * 0.02f, 0}, s * 0.38f, s * 0.07f, -50, 50), c);
}

void phone_icon(GameObject& at, float s, Color c) {
  rounded_rect(at, "Phone", {}, {s * 0.36f, s * 0.62f}, s * 0.07f, c);
  rounded_rect(at, "Screen", {0, s * 0.02f}, {s * 0.26f, s * 0.44f}, s * 0.03f, tint(c, 0.45f));
}

// The inner marks sit at 0.27 s and are 0.06 s wide, so they begin at 0.24 s, clear of the phone's
// half width of 0.18 s.
void vibration_marks_icon(GameObject& at, float s, Color c) {
  for (float side : {-1.0f, 1.0f}) {
    stroke(at, {side * s * 0.27f, -s * 0.16f}, {side * s * 0.27f, s * 0.16f}, s * 0.06f, c);
    stroke(at, {side * s * 0.37f, -s * 0.1f}, {side * s * 0.37f, s * 0.1f}, s * 0.06f, c);
  }
}

}  // namespace content::ui
