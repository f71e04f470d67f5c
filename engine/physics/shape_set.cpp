/*
 * Collects Box2D circles and convex polygons, filtering out degenerate input before it reaches
 * Box2D, and tests points against the result. A capsule is put together from the other two kinds,
 * so it needs no shape of its own.
 */
#include "engine/physics/shape_set.h"

#include <cmath>

namespace engine {

namespace {
// Box2D welds corners closer than half its linear slop and asserts on polygons that end up with no
// area; stay well clear of both.
constexpr float min_area = 1e-6f;
constexpr float min_edge = b2_linearSlop;
}  // namespace

void ShapeSet::add_circle(b2Vec2 centre, float radius) {
  // Written as a negation so that a NaN radius is refused too.
  if (!(radius > 0)) return;
  b2CircleShape s;
  s.m_p = centre;
  s.m_radius = radius;
  circles.push_back(s);
}

bool ShapeSet::add_convex(const b2Vec2* points, int count) {
  if (count < 3 || count > b2_maxPolygonVertices) return false;
  float twice_area = 0;
  for (int i = 0; i < count; ++i) {
    const b2Vec2 a = points[i], b = points[(i + 1) % count];
    twice_area += b2Cross(a, b);
    if (b2Distance(a, b) < min_edge) return false;
  }
  if (std::abs(twice_area) * 0.5f < min_area) return false;
  b2PolygonShape s;
  s.Set(points, count);
  polygons.push_back(s);
  return true;
}

void ShapeSet::add_capsule(b2Vec2 a, b2Vec2 b, float radius) {
  if (!(radius > 0)) return;
  const b2Vec2 d = b - a;
  const float len = d.Length();
  if (len < min_edge) {
    add_circle(0.5f * (a + b), radius);
    return;
  }
  add_circle(a, radius);
  add_circle(b, radius);
  // The segment's left normal, as long as the radius: from (0, 0) to (2, 0) with radius 0.5, n is
  // (0, 0.5) and the box spans y from -0.5 to 0.5.
  const b2Vec2 n = (radius / len) * b2Vec2(-d.y, d.x);
  const b2Vec2 box[4] = {a - n, b - n, b + n, a + n};
  add_convex(box, 4);
}

bool ShapeSet::contains(b2Vec2 p) const {
  // The shapes' points are already in the frame of p, so no further transform applies.
  const b2Transform identity(b2Vec2_zero, b2Rot(0.0f));
  for (const b2CircleShape& s : circles) {
    if (s.TestPoint(identity, p)) return true;
  }
  for (const b2PolygonShape& s : polygons) {
    if (s.TestPoint(identity, p)) return true;
  }
  return false;
}

}  // namespace engine
