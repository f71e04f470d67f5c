#pragma once
// A box collider: a rectangle of `size` centred on the offset, in the object's local space.

#include "engine/physics/collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  Vec2 size() const { return size_; }
  /// Width and height in local units; both must be above zero.
  void set_size(Vec2 size);

 protected:
  void build_shapes(const Affine& to_frame, ShapeSet& out) const override;

 private:
  Vec2 size_{1, 1};
};

}  // namespace engine
