/*
 * Keeps a body's settings in the component and mirrors them into Box2D while b2_ exists. Attaching
 * makes Physics create b2_ from the stored values; until then the getters and setters work on the
 * fields and the transform alone. Property setters go through body_changed, whereas velocity and
 * pose calls reach b2_ directly. Angles are degrees here and radians in Box2D.
 */
#include "engine/physics/body.h"

#include <cassert>

#include "engine/physics/physics.h"
#include "engine/scene/world.h"

namespace engine {

// On a live body the change can end contacts, and their exit handlers may run before this returns.
void Body::set_type(BodyType type) {
  type_ = type;
  if (physics_) physics_->body_changed(*this);
}

void Body::set_mass(float mass) {
  assert(mass > 0 && "a body's mass must be above zero");
  mass_ = mass;
  if (physics_) physics_->body_changed(*this);
}

void Body::set_gravity_scale(float scale) {
  gravity_scale_ = scale;
  if (physics_) physics_->body_changed(*this);
}

void Body::set_linear_damping(float damping) {
  linear_damping_ = damping;
  if (physics_) physics_->body_changed(*this);
}

void Body::set_angular_damping(float damping) {
  angular_damping_ = damping;
  if (physics_) physics_->body_changed(*this);
}

void Body::set_fixed_rotation(bool fixed) {
  fixed_rotation_ = fixed;
  if (physics_) physics_->body_changed(*this);
}

Vec2 Body::velocity() const {
  if (!b2_) return velocity_;
  const b2Vec2 v = b2_->GetLinearVelocity();
  return {v.x, v.y};
}

void Body::set_velocity(Vec2 v) {
  velocity_ = v;
  if (b2_) b2_->SetLinearVelocity({v.x, v.y});
}

float Body::angular_velocity() const {
  if (!b2_) return angular_velocity_;
  return static_cast<float>(b2_->GetAngularVelocity() / deg_to_rad);
}

void Body::set_angular_velocity(float deg_per_s) {
  angular_velocity_ = deg_per_s;
  if (b2_) b2_->SetAngularVelocity(static_cast<float>(deg_per_s * deg_to_rad));
}

Vec2 Body::position() const {
  if (!b2_) return transform().position().xy();
  const b2Vec2 p = b2_->GetPosition();
  return {p.x, p.y};
}

void Body::set_position(Vec2 p) {
  Transform& t = transform();
  t.set_position({p.x, p.y, t.position().z});
  if (!b2_) return;
  b2_->SetTransform({p.x, p.y}, b2_->GetAngle());
  // Read back from the transform, which may round under a parent: sync_body compares exactly and
  // would place the body again on a difference.
  const Vec3 now = t.position();
  synced_x_ = now.x;
  synced_y_ = now.y;
}

double Body::rotation() const {
  if (!b2_) return transform().rotation();
  // Box2D's angle keeps counting past a full turn: 450 degrees comes back as 90.
  return wrap_degrees(b2_->GetAngle() / deg_to_rad);
}

void Body::set_rotation(double deg) {
  Transform& t = transform();
  t.set_rotation(deg);
  if (!b2_) return;
  b2_->SetTransform(b2_->GetPosition(), static_cast<float>(t.rotation() * deg_to_rad));
  synced_rot_ = t.rotation();
}

void Body::add_force(Vec2 force, ForceMode mode) {
  // Stored whatever the type; the fixed step applies it to active dynamic bodies and clears it for
  // all.
  if (mode == ForceMode::Force) {
    pending_force_ = pending_force_ + force;
    return;
  }
  if (type_ != BodyType::Dynamic) return;
  if (b2_) {
    b2_->ApplyLinearImpulseToCenter({force.x, force.y}, true);
  } else {
    // add_body starts the Box2D body with this speed; an impulse of 6 on mass 2 adds 3.
    velocity_ = velocity_ + force * (1.0f / mass_);
  }
}

void Body::on_attached() {
  physics_ = &world().system<Physics>();
  physics_->add_body(*this);
}

void Body::on_activation_changed(bool active) {
  if (physics_) physics_->body_activation(*this, active);
}

void Body::on_detaching() {
  // Exit handlers can run inside this call, with b2_ already null.
  if (physics_) physics_->remove_body(*this);
  physics_ = nullptr;
}

}  // namespace engine
