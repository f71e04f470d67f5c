#pragma once
// Where a scene object is: a local position (x, y, z), a rotation about the screen normal (z) in
// degrees and a local scale, relative to the parent object. World values are composed through the
// parents. Angles read back in [0, 360).
//
// The local matrix and the world matrix and rotation are cached: a read recomputes them only after
// this object or one of its parents changed (a set, or a new parent). A recomputation composes the
// parents' cached local matrices in the same order as a walk up the chain, so cached values are
// bit for bit the ones an uncached walk gives. A rotation read while they are stale is summed up
// the chain in that order too, and leaves the matrices to the next read that needs them.

#include <cstdint>

#include "engine/math.h"

namespace engine {

class GameObject;

/// A 2D affine map (x, y) plus an independent z axis: world = M * local.
struct Affine {
  double a = 1, b = 0, c = 0, d = 1;  // [a c; b d]
  double tx = 0, ty = 0;
  double sz = 1, tz = 0;

  Vec3 apply(Vec3 p) const {
    return {static_cast<float>(a * p.x + c * p.y + tx), static_cast<float>(b * p.x + d * p.y + ty),
            static_cast<float>(sz * p.z + tz)};
  }
  Affine then(const Affine& inner) const;  // this * inner
  Affine inverse() const;
};

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}

  // --- local ---
  Vec3 local_position() const { return local_pos_; }
  void set_local_position(Vec3 p) {
    local_pos_ = p;
    local_changed();
  }
  /// Local rotation about z, degrees in [0, 360).
  double local_rotation() const { return local_rot_; }
  void set_local_rotation(double deg) {
    local_rot_ = wrap_degrees(deg);
    local_changed();
  }
  Vec3 local_scale() const { return local_scale_; }
  void set_local_scale(Vec3 s) {
    local_scale_ = s;
    local_changed();
  }

  // --- world ---
  Vec3 position() const;
  void set_position(Vec3 world);
  /// World rotation about z, degrees in [0, 360).
  double rotation() const;
  void set_rotation(double world_deg);
  /// World Euler angles (x and y are always 0 in this 2D engine), each in [0, 360).
  Vec3 euler_angles() const { return {0, 0, static_cast<float>(rotation())}; }
  /// Turns the object by `deg` about its own z axis.
  void rotate(double deg) { set_local_rotation(local_rot_ + deg); }
  /// Product of the scales down the parent chain.
  Vec3 lossy_scale() const;

  /// Maps a point of this object's local space to world space, and back.
  Vec3 transform_point(Vec3 local) const { return world_matrix().apply(local); }
  Vec3 inverse_transform_point(Vec3 world) const { return world_matrix().inverse().apply(world); }

  const Affine& local_matrix() const;
  const Affine& world_matrix() const;

  /// Grows whenever the world values may have changed (this object's or a parent's transform was
  /// set, or the object was re-parented): a reader that saw the same version saw the same values.
  std::uint32_t version() const { return version_; }

 private:
  friend class GameObject;
  friend class World;
  void local_changed() {
    local_valid_ = false;
    world_changed();
  }
  /// Drops the cached world values here and below. A cached world value implies cached world values
  /// all the way up (refresh_world keeps that), so a walk that meets a stale object can stop there.
  void world_changed() {
    if (world_valid_) drop_world();
  }
  void drop_world();
  void refresh_world() const;
  void refresh_world_if_needed() const {
    if (!world_valid_) refresh_world();
  }

  GameObject* owner_;
  Vec3 local_pos_{};
  double local_rot_ = 0;  // double: level turns add up over hours of play
  Vec3 local_scale_{1, 1, 1};

  std::uint32_t version_ = 0;
  mutable bool local_valid_ = false;
  mutable bool world_valid_ = false;
  mutable Affine local_;
  mutable Affine world_;
  mutable double world_rot_ = 0;     // the sum of the local rotations up the chain, not yet folded
  mutable bool turn_known_ = false;  // turn_cos_ and turn_sin_ are of turn_deg_ (degrees)
  mutable double turn_deg_ = 0, turn_cos_ = 1, turn_sin_ = 0;
};

}  // namespace engine
