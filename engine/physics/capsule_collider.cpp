/*
 * Reduces a capsule to two mapped end-cap centres and a radius, from which the shape set builds
 * its parts.
 */
#include "engine/physics/capsule_collider.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/physics/shape_set.h"

namespace engine {

void CapsuleCollider::set_size(Vec2 size) {
  if (!(size.x > 0 && size.y > 0))
    log_line(LogLevel::error, "CapsuleCollider: both sides must be above zero; it collides with nothing");
  size_ = size;
  shape_changed();
}

void CapsuleCollider::set_direction(CapsuleDirection d) {
  direction_ = d;
  shape_changed();
}

void CapsuleCollider::build_shapes(const Affine& m, ShapeSet& out) const {
  const bool vertical = direction_ == CapsuleDirection::Vertical;
  const float across = vertical ? size_.x : size_.y;
  const float along = vertical ? size_.y : size_.x;
  // The default size (0.5, 1) upright gives 0.5 * (1 - 0.5) = 0.25; a shape wider than long clamps
  // to 0 and both centres coincide.
  const float half = std::max(0.0f, 0.5f * (along - across));  // centre to end-cap centre
  const Vec2 o = offset();
  const Vec2 axis = vertical ? Vec2{0, half} : Vec2{half, 0};
  // Only the scale across the axis counts here; scale along it moves the centres apart.
  const float radius = 0.5f * across * (vertical ? scale_x(m) : scale_y(m));
  out.add_capsule(map_point(m, o - axis), map_point(m, o + axis), radius);
}

}  // namespace engine
