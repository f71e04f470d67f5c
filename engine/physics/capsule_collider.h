#pragma once
// A capsule collider: a stadium of `size` (width, height) centred on the offset, rounded at the ends
// of its long axis (`direction`). Box2D has no capsule: it is made of two circles and a box, three
// fixtures, but it reports its contacts once per other collider like any other shape, and weighs what
// its body's mass says. A capsule no longer than it is wide is a circle as wide as it.

#include "engine/physics/collider.h"

namespace engine {

enum class CapsuleDirection { Vertical, Horizontal };

class CapsuleCollider : public Collider {
 public:
  Vec2 size() const { return size_; }
  /// Width and height in local units; both must be above zero.
  void set_size(Vec2 size);
  CapsuleDirection direction() const { return direction_; }
  void set_direction(CapsuleDirection d);

 protected:
  void build_shapes(const Affine& to_frame, ShapeSet& out) const override;

 private:
  Vec2 size_{0.5f, 1};
  CapsuleDirection direction_ = CapsuleDirection::Vertical;
};

}  // namespace engine
