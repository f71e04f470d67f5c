/*
 * Ties a collider to Physics while it is attached, and marks it dirty on changes so that its
 * fixtures are rebuilt in a later step, not inside the setter.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics.h"
#include "engine/physics/shape_set.h"
#include "engine/scene/world.h"

namespace engine {

void Collider::set_trigger(bool trigger) {
  if (is_trigger_ == trigger) return;
  is_trigger_ = trigger;
  shape_changed();
}

void Collider::set_offset(Vec2 offset) {
  offset_ = offset;
  shape_changed();
}

void Collider::shape_changed() { dirty_ = true; }

bool Collider::contains(Vec2 p) const {
  ShapeSet shapes;
  // Built afresh from the world matrix, so the answer is current even while the fixtures await a
  // rebuild.
  build_shapes(transform().world_matrix(), shapes);
  return shapes.contains({p.x, p.y});
}

void Collider::on_attached() {
  physics_ = &world().system<Physics>();
  physics_->add_collider(*this);
}

void Collider::on_activation_changed(bool active) {
  if (physics_) physics_->collider_activation(*this, active);
}

void Collider::on_detaching() {
  if (physics_) physics_->remove_collider(*this);
  physics_ = nullptr;
}

}  // namespace engine
