#pragma once
// A circle collider: a circle of `radius` around the offset, in the object's local space. Under a
// non-uniform scale it keeps the larger of the two scaled radii.

#include "engine/physics/collider.h"

namespace engine {

class CircleCollider : public Collider {
 public:
  float radius() const { return radius_; }
  /// Radius in local units; must be above zero.
  void set_radius(float radius);

 protected:
  void build_shapes(const Affine& to_frame, ShapeSet& out) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
