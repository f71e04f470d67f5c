#pragma once
// Box2D shapes of a collider, built in some frame (a body's local space for fixtures, world space
// for press tests). Engine-internal: game code never needs it.

#include <box2d/box2d.h>

#include <vector>

#include "engine/math.h"
#include "engine/scene/transform.h"

namespace engine {

struct ShapeSet {
  std::vector<b2CircleShape> circles;
  std::vector<b2PolygonShape> polygons;

  /// Adds a circle; a radius of zero or less is skipped.
  void add_circle(b2Vec2 centre, float radius);
  /// Adds a convex polygon of 3 to 8 points; a degenerate one (no area, points run together) is
  /// skipped and false returned.
  bool add_convex(const b2Vec2* points, int count);
  /// Adds a capsule: the segment from `a` to `b` swept by a circle of `radius`, as two circles and a
  /// box (a circle alone when the segment is too short for a box).
  void add_capsule(b2Vec2 a, b2Vec2 b, float radius);

  /// True when `p` (in the frame the shapes were built in) lies in one of the shapes.
  bool contains(b2Vec2 p) const;
  bool empty() const { return circles.empty() && polygons.empty(); }
};

/// Maps a point of the object's local space through `m` (z ignored).
inline b2Vec2 map_point(const Affine& m, Vec2 p) {
  return {static_cast<float>(m.a * p.x + m.c * p.y + m.tx), static_cast<float>(m.b * p.x + m.d * p.y + m.ty)};
}
/// How much `m` stretches lengths along its x and y axes.
inline float scale_x(const Affine& m) { return static_cast<float>(std::hypot(m.a, m.b)); }
inline float scale_y(const Affine& m) { return static_cast<float>(std::hypot(m.c, m.d)); }

}  // namespace engine
