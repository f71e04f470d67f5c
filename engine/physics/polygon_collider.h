#pragma once
// A polygon collider: a simple polygon (its outline must not cross itself) given by its corners in
// the object's local space, around the offset, in either winding. A convex polygon of up to 8 corners
// is one Box2D fixture; any other is cut into triangles.

#include <vector>

#include "engine/physics/collider.h"

namespace engine {

class PolygonCollider : public Collider {
 public:
  const std::vector<Vec2>& points() const { return points_; }
  /// At least three corners enclosing some area.
  void set_points(std::vector<Vec2> points);

 protected:
  void build_shapes(const Affine& to_frame, ShapeSet& out) const override;

 private:
  std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace engine
