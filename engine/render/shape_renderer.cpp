/*
 * Turns each shape into local-space triangles and into a hash by which equal pictures can be
 * recognised. Both paths take their curve detail from segments_for, so a look has to use the same
 * radius and scale as the matching tessellate, or one hash could stand for two different meshes.
 * Tessellation appends to the caller's vector and never clears it.
 */
#include "engine/render/shape_renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/geometry.h"

namespace engine {

namespace {

// Segments for a full turn of a circle of radius r: about one every 4 screen pixels of arc.
int segments_for(float r, float pixels_per_unit) {
  const float arc_px = 2.0f * std::numbers::pi_v<float> * std::abs(r) * pixels_per_unit;
  // A radius of 0.5 at 100 pixels per unit gives an arc of about 314 pixels, 314 / 8 = 39.3, hence
  // 40 segments. The lower bound keeps tiny or zero radii at 12.
  return std::clamp(static_cast<int>(std::ceil(arc_px / 8.0f)), 12, 256);
}

void push(std::vector<Vec2>& out, Vec2 a, Vec2 b, Vec2 c) {
  out.push_back(a);
  out.push_back(b);
  out.push_back(c);
}

// A fan over the arc from angle a0 to a1 (radians) around c, `n` segments.
void arc_fan(std::vector<Vec2>& out, Vec2 c, float r, float a0, float a1, int n) {
  Vec2 prev{c.x + r * std::cos(a0), c.y + r * std::sin(a0)};
  for (int i = 1; i <= n; ++i) {
    // Each angle is computed from i rather than by adding a step, so rounding errors do not pile
    // up along the arc.
    const float a = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(n);
    const Vec2 p{c.x + r * std::cos(a), c.y + r * std::sin(a)};
    push(out, c, prev, p);
    prev = p;
  }
}

// FNV-1a over the bytes of the values, after a tag naming the kind of shape.
class Hasher {
 public:
  explicit Hasher(std::uint64_t tag) { add_bytes(&tag, sizeof tag); }
  Hasher& add(float v) {
    if (v == 0) v = 0;  // -0 looks like +0
    return add_bytes(&v, sizeof v);
  }
  Hasher& add(int v) { return add_bytes(&v, sizeof v); }
  std::uint64_t value() const { return h_; }

 private:
  Hasher& add_bytes(const void* p, std::size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (std::size_t i = 0; i < n; ++i) h_ = (h_ ^ b[i]) * 0x100000001b3ull;
    return *this;
  }
  std::uint64_t h_ = 0xcbf29ce484222325ull;
};

}  // namespace

// Corners are hashed where they lie, so the pivot stays at the origin and moving the shape within
// its object changes the hash.
ShapeLook ShapeRenderer::look(float ppu) const {
  std::vector<Vec2> tris;
  tessellate(tris, ppu);
  Hasher h(0);
  for (Vec2 p : tris) h.add(p.x).add(p.y);
  return {h.value(), {}, false};
}

ShapeLook CircleRenderer::look(float ppu) const {
  // The centre is left out of the hash and returned as the pivot, so equal discs at different
  // centres match. Hashing the segment count instead of ppu lets close scales match too: radius
  // 0.5 gives 40 segments at both 100 and 101.
  return {Hasher(1).add(radius).add(segments_for(radius, ppu)).value(), center, true};
}

ShapeLook RectRenderer::look(float) const {
  return {Hasher(2).add(size.x).add(size.y).value(), center, false};
}

ShapeLook CapsuleRenderer::look(float ppu) const {
  const float r = std::min(size.x, size.y) * 0.5f;
  return {Hasher(3).add(size.x).add(size.y).add(segments_for(r, ppu)).value(), center, false};
}

ShapeLook RingRenderer::look(float ppu) const {
  return {Hasher(4).add(radius).add(thickness).add(segments_for(radius, ppu)).value(), center, true};
}

ShapeLook PolygonRenderer::look(float) const {
  Hasher h(5);
  for (Vec2 p : points) h.add(p.x).add(p.y);
  return {h.value(), {}, false};
}

void CircleRenderer::tessellate(std::vector<Vec2>& out, float ppu) const {
  arc_fan(out, center, radius, 0, 2 * std::numbers::pi_v<float>, segments_for(radius, ppu));
}

void RectRenderer::tessellate(std::vector<Vec2>& out, float) const {
  const float hx = size.x * 0.5f, hy = size.y * 0.5f;
  const Vec2 a{center.x - hx, center.y - hy}, b{center.x + hx, center.y - hy};
  const Vec2 c{center.x + hx, center.y + hy}, d{center.x - hx, center.y + hy};
  push(out, a, b, c);
  push(out, a, c, d);
}

void CapsuleRenderer::tessellate(std::vector<Vec2>& out, float ppu) const {
  const bool along_x = size.x >= size.y;
  const float r = (along_x ? size.y : size.x) * 0.5f;
  // For size {1, 0.5}, r is 0.25 and half_core 0.25: caps centred at -0.25 and 0.25 reach exactly
  // -0.5 and 0.5. With equal sides the core has no area and the caps form a disc.
  const float half_core = (along_x ? size.x : size.y) * 0.5f - r;
  const float pi = std::numbers::pi_v<float>;
  const int n = std::max(6, segments_for(r, ppu) / 2);
  if (along_x) {
    RectRenderer core({2 * half_core, 2 * r});
    core.center = center;
    core.tessellate(out, ppu);
    arc_fan(out, {center.x + half_core, center.y}, r, -pi / 2, pi / 2, n);
    arc_fan(out, {center.x - half_core, center.y}, r, pi / 2, 3 * pi / 2, n);
  } else {
    RectRenderer core({2 * r, 2 * half_core});
    core.center = center;
    core.tessellate(out, ppu);
    arc_fan(out, {center.x, center.y + half_core}, r, 0, pi, n);
    arc_fan(out, {center.x, center.y - half_core}, r, pi, 2 * pi, n);
  }
}

void RingRenderer::tessellate(std::vector<Vec2>& out, float ppu) const {
  // A thickness of radius or more clamps the hole to a point, which leaves a full disc.
  const float outer = radius, inner = std::max(0.0f, radius - thickness);
  const int n = segments_for(outer, ppu);
  const float step = 2 * std::numbers::pi_v<float> / static_cast<float>(n);
  for (int i = 0; i < n; ++i) {
    // a1 is the same expression as the next step's a0, so neighbouring pieces meet at identical
    // corners without gaps.
    const float a0 = step * static_cast<float>(i), a1 = step * static_cast<float>(i + 1);
    const Vec2 o0{center.x + outer * std::cos(a0), center.y + outer * std::sin(a0)};
    const Vec2 o1{center.x + outer * std::cos(a1), center.y + outer * std::sin(a1)};
    const Vec2 i0{center.x + inner * std::cos(a0), center.y + inner * std::sin(a0)};
    const Vec2 i1{center.x + inner * std::cos(a1), center.y + inner * std::sin(a1)};
    push(out, i0, o0, o1);
    push(out, i0, o1, i1);
  }
}

void PolygonRenderer::tessellate(std::vector<Vec2>& out, float) const { triangulate(points, out); }

}  // namespace engine
