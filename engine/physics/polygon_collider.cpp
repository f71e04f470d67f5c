/*
 * Turns an outline of corners into Box2D shapes: one polygon when it is convex and small enough,
 * otherwise triangles. New points are stored and reported as a shape change; build_shapes later
 * works from a copy of them.
 */
#include "engine/physics/polygon_collider.h"

#include <cmath>

#include "engine/geometry.h"
#include "engine/log.h"
#include "engine/physics/shape_set.h"

namespace engine {

namespace {
bool is_convex(const std::vector<Vec2>& p) {
  int sign = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const float c = cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]);
    // Three corners nearly in line have no clear turning direction, so they neither set the sign
    // nor break convexity.
    if (std::abs(c) < 1e-9f) continue;
    const int s = c > 0 ? 1 : -1;
    if (sign != 0 && s != sign) return false;
    sign = s;
  }
  return true;
}
}  // namespace

void PolygonCollider::set_points(std::vector<Vec2> points) {
  if (points.size() < 3 || std::abs(signed_area(points)) < 1e-6) {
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
  // Added before m is applied, so the offset turns and scales with the outline.
  for (Vec2& p : local) p = p + offset();
  if (local.size() <= static_cast<std::size_t>(b2_maxPolygonVertices) && is_convex(local)) {
    std::vector<b2Vec2> mapped;
    for (Vec2 p : local) mapped.push_back(map_point(m, p));
    // A refused polygon falls through to the triangles below.
    if (out.add_convex(mapped.data(), static_cast<int>(mapped.size()))) return;
  }
  std::vector<Vec2> corners;
  triangulate(local, corners);
  // Every three corners make one triangle: 6 corners give i = 0 and 3, none give no shape.
  for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
    const b2Vec2 tri[3] = {map_point(m, corners[i]), map_point(m, corners[i + 1]),
                           map_point(m, corners[i + 2])};
    out.add_convex(tri, 3);
  }
}

}  // namespace engine
