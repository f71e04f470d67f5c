#pragma once
// Where a scene object is: a local position (x, y, z), a rotation about the screen normal (z) in
// degrees and a local scale, relative to the parent object. World values are composed through the
// parents. Angles read back in [0, 360).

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
  void set_local_position(Vec3 p) { local_pos_ = p; }
  /// Local rotation about z, degrees in [0, 360).
  double local_rotation() const { return local_rot_; }
  void set_local_rotation(double deg) { local_rot_ = wrap_degrees(deg); }
  Vec3 local_scale() const { return local_scale_; }
  void set_local_scale(Vec3 s) { local_scale_ = s; }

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

  Affine local_matrix() const;
  Affine world_matrix() const;

 private:
  GameObject* owner_;
  Vec3 local_pos_{};
  double local_rot_ = 0;  // double: level turns add up over hours of play
  Vec3 local_scale_{1, 1, 1};
};

}  // namespace engine
