/*
 * Maps the circle's centre through the whole transform but scales its radius by a single factor,
 * so a stretched object still yields a true circle.
 */
#include "engine/physics/circle_collider.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/physics/shape_set.h"

namespace engine {

void CircleCollider::set_radius(float radius) {
  if (!(radius > 0))
    log_line(LogLevel::error, "CircleCollider: the radius must be above zero; it collides with nothing");
  radius_ = radius;
  shape_changed();
}

void CircleCollider::build_shapes(const Affine& m, ShapeSet& out) const {
  out.add_circle(map_point(m, offset()), radius_ * std::max(scale_x(m), scale_y(m)));
}

}  // namespace engine
