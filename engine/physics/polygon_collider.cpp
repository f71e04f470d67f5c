/*
 * Turns an outline of corners into convex Box2D polygons. The setter stores the outline and
 * reports the change through shape_changed(); build_shapes shifts the corners by the offset, tries
 * to add them as one polygon and otherwise cuts them into triangles by clipping ears. The helpers
 * read direction from signs: positive means counterclockwise.
 */
#include "engine/physics/polygon_collider.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/log.h"
#include "engine/physics/shape_set.h"

namespace engine {

namespace {
float cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Shoelace sum: the default unit square gives 1, the same corners in reverse order give -1.
float signed_area(const std::vector<Vec2>& p) {
  float twice = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Vec2 a = p[i], b = p[(i + 1) % p.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return 0.5f * twice;
}

bool is_convex(const std::vector<Vec2>& p) {
  int sign = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const float c = cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]);
    // A corner on a straight line has no turn, so it says nothing about convexity.
    if (std::abs(c) < 1e-9f) continue;
    const int s = c > 0 ? 1 : -1;
    if (sign != 0 && s != sign) return false;
    sign = s;
  }
  return true;
}

bool inside_triangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  // Points on an edge count as inside, so a corner that touches the candidate ear also blocks it.
  return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

/// Cuts a simple polygon, counterclockwise, into triangles by clipping ears.
std::vector<std::array<Vec2, 3>> triangulate(std::vector<Vec2> p) {
  std::vector<std::array<Vec2, 3>> out;
  while (p.size() > 3) {
    bool clipped = false;
    for (std::size_t i = 0; i < p.size(); ++i) {
      const std::size_t ip = (i + p.size() - 1) % p.size(), in = (i + 1) % p.size();
      const Vec2 a = p[ip], b = p[i], c = p[in];
      if (cross(a, b, c) <= 0) continue;  // reflex corner
      bool empty = true;
      for (std::size_t j = 0; j < p.size() && empty; ++j) {
        if (j != ip && j != i && j != in && inside_triangle(p[j], a, b, c)) empty = false;
      }
      if (!empty) continue;
      out.push_back({a, b, c});
      // Cutting off b leaves one corner fewer, so five corners end as three triangles.
      p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
      break;
    }
    if (!clipped) return out;  // an outline that crosses itself: keep what was cut
  }
  if (p.size() == 3) out.push_back({p[0], p[1], p[2]});
  return out;
}
}  // namespace

void PolygonCollider::set_points(std::vector<Vec2> points) {
  if (points.size() < 3 || std::abs(signed_area(points)) < 1e-6f) {
    log_line(
        LogLevel::error,
        "PolygonCollider: the outline needs three or more corners enclosing some area; it collides with nothing");
  }
  points_ = std::move(points);
  shape_changed();
}

void PolygonCollider::build_shapes(const Affine& m, ShapeSet& out) const {
  if (points_.size() < 3) return;
  std::vector<Vec2> local = points_;
  for (Vec2& p : local) p = p + offset();
  if (local.size() <= static_cast<std::size_t>(b2_maxPolygonVertices) && is_convex(local)) {
    std::vector<b2Vec2> mapped;
    for (Vec2 p : local) mapped.push_back(map_point(m, p));
    // When the set refuses the polygon, for instance over one very short edge, the triangles below
    // are tried one by one.
    if (out.add_convex(mapped.data(), static_cast<int>(mapped.size()))) return;
  }
  // triangulate takes a corner with a negative cross product for reflex, so a clockwise outline
  // must be turned round first.
  if (signed_area(local) < 0) std::reverse(local.begin(), local.end());
  for (const auto& t : triangulate(std::move(local))) {
    const b2Vec2 tri[3] = {map_point(m, t[0]), map_point(m, t[1]), map_point(m, t[2])};
    out.add_convex(tri, 3);
  }
}

}  // namespace engine
