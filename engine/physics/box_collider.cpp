/*
 * Turns a box's size and offset into one convex shape of four mapped corners; a new size only
 * marks the collider dirty, leaving the rebuild to Physics.
 */
#include "engine/physics/box_collider.h"

#include "engine/log.h"
#include "engine/physics/shape_set.h"

namespace engine {

void BoxCollider::set_size(Vec2 size) {
  // Negated so that NaN is logged too; the size is stored either way.
  if (!(size.x > 0 && size.y > 0))
    log_line(LogLevel::error, "BoxCollider: both sides must be above zero; it collides with nothing");
  size_ = size;
  shape_changed();
}

void BoxCollider::build_shapes(const Affine& m, ShapeSet& out) const {
  const Vec2 o = offset(), h = size_ * 0.5f;
  const b2Vec2 corners[4] = {map_point(m, {o.x - h.x, o.y - h.y}), map_point(m, {o.x + h.x, o.y - h.y}),
                             map_point(m, {o.x + h.x, o.y + h.y}), map_point(m, {o.x - h.x, o.y + h.y})};
  out.add_convex(corners, 4);
}

}  // namespace engine
