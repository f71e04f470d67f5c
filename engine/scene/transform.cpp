#include "engine/scene/transform.h"

#include <cmath>
#include <numbers>

#include "engine/scene/game_object.h"

namespace engine {

Affine Affine::then(const Affine& m) const {
  Affine r;
  r.a = a * m.a + c * m.b;
  r.b = b * m.a + d * m.b;
  r.c = a * m.c + c * m.d;
  r.d = b * m.c + d * m.d;
  r.tx = a * m.tx + c * m.ty + tx;
  r.ty = b * m.tx + d * m.ty + ty;
  r.sz = sz * m.sz;
  r.tz = sz * m.tz + tz;
  return r;
}

Affine Affine::inverse() const {
  Affine r;
  double det = a * d - b * c;
  if (det == 0) det = 1e-12;  // a zero scale has no inverse; keep the result finite
  r.a = d / det;
  r.b = -b / det;
  r.c = -c / det;
  r.d = a / det;
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  r.sz = sz == 0 ? 0 : 1 / sz;
  r.tz = -r.sz * tz;
  return r;
}

const Affine& Transform::local_matrix() const {
  if (local_valid_) return local_;
  // A move or a scale leaves the turn as it was: its cosine and sine are worked out again only
  // when the angle changed.
  if (!turn_known_ || turn_deg_ != local_rot_) {
    const double rad = local_rot_ * std::numbers::pi / 180.0;
    turn_cos_ = std::cos(rad);
    turn_sin_ = std::sin(rad);
    turn_deg_ = local_rot_;
    turn_known_ = true;
  }
  const double cs = turn_cos_, sn = turn_sin_;
  Affine& m = local_;
  m.a = cs * local_scale_.x;
  m.b = sn * local_scale_.x;
  m.c = -sn * local_scale_.y;
  m.d = cs * local_scale_.y;
  m.tx = local_pos_.x;
  m.ty = local_pos_.y;
  m.sz = local_scale_.z;
  m.tz = local_pos_.z;
  local_valid_ = true;
  return m;
}

void Transform::drop_world() {
  world_valid_ = false;
  ++version_;
  for (GameObject* c : owner_->children()) c->transform().world_changed();
}

void Transform::refresh_world() const {
  GameObject* parent = owner_->parent();
  if (parent) parent->transform().refresh_world_if_needed();
  // Composed as an uncached walk up the chain would: the innermost product first.
  Affine m = local_matrix();
  double r = local_rot_;
  for (GameObject* p = parent; p; p = p->parent()) {
    const Transform& t = p->transform();
    m = t.local_matrix().then(m);
    r += t.local_rot_;
  }
  world_ = m;
  world_rot_ = r;
  world_valid_ = true;
}

const Affine& Transform::world_matrix() const {
  refresh_world_if_needed();
  return world_;
}

Vec3 Transform::position() const {
  GameObject* p = owner_->parent();
  return p ? p->transform().transform_point(local_pos_) : local_pos_;
}

void Transform::set_position(Vec3 world) {
  GameObject* p = owner_->parent();
  local_pos_ = p ? p->transform().inverse_transform_point(world) : world;
  local_changed();
}

double Transform::rotation() const {
  if (world_valid_) return wrap_degrees(world_rot_);
  // The sum refresh_world forms, in its order, without the matrices: a turn read under a parent
  // that has just turned (a rotate-to tween's step) leaves the sines and cosines to whoever needs
  // the matrix, once the frame's changes are made.
  double r = local_rot_;
  for (GameObject* p = owner_->parent(); p; p = p->parent()) r += p->transform().local_rot_;
  return wrap_degrees(r);
}

void Transform::set_rotation(double world_deg) {
  GameObject* p = owner_->parent();
  set_local_rotation(p ? world_deg - p->transform().rotation() : world_deg);
}

Vec3 Transform::lossy_scale() const {
  Vec3 s = local_scale_;
  for (GameObject* p = owner_->parent(); p; p = p->parent()) {
    Vec3 ps = p->transform().local_scale_;
    s = {s.x * ps.x, s.y * ps.y, s.z * ps.z};
  }
  return s;
}

}  // namespace engine
