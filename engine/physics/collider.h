#pragma once
// The common base of the 2D colliders (CircleCollider, BoxCollider, CapsuleCollider,
// PolygonCollider). Each shape is a class of its own, so game code can tell them apart by their exact
// run-time type (typeid), whatever Box2D fixtures make them up.
//
// A collider belongs to the body on its own object or, failing that, to the nearest body above it;
// with no body anywhere above it gets a static body of its own that follows its object's transform.
// Its shape is given in its object's local space (offset and sizes) and follows the object's world
// scale.
//
// Trigger contacts: a contact between two colliders is reported when at least one of them is a
// trigger and at least one belongs to a dynamic body. Its begin and end reach every active behaviour
// (on_trigger_enter / on_trigger_exit, with the other collider) of the collider's object and, when the
// collider sits below its body's object, of the body's object too; for both colliders of the pair.
// They are delivered after the fixed step that found them, once per pair of colliders however many
// fixtures touch. Disabling the collider, hiding its object or destroying it ends its contacts at
// once: the exit is delivered to both sides inside that call (to the survivors only, when it is
// destroyed). Solid (non-trigger) contacts push bodies apart and report nothing.

#include <cstdint>
#include <vector>

#include "engine/math.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

class b2Body;
class b2Fixture;

namespace engine {

class Body;
class Physics;
struct Affine;
struct ShapeSet;

class Collider : public Component {
 public:
  /// A trigger reports contacts and pushes nothing.
  bool is_trigger() const { return is_trigger_; }
  void set_trigger(bool trigger);

  /// Centre of the shape in the object's local space.
  Vec2 offset() const { return offset_; }
  void set_offset(Vec2 offset);

  /// The body this collider belongs to, or null when it moves as a static body of its own.
  Body* attached_body() const { return body_; }

  /// True when world point `p` lies inside the shape at its object's current transform.
  bool contains(Vec2 p) const;

 protected:
  Collider() = default;

  /// Subclasses call this after any change to their shape.
  void shape_changed();
  /// Appends the Box2D shapes of this collider, each mapped by `to_frame` from the object's local
  /// space. Degenerate parts are skipped.
  virtual void build_shapes(const Affine& to_frame, ShapeSet& out) const = 0;

  void on_attached() override;
  void on_activation_changed(bool active) override;
  void on_detaching() override;

 private:
  friend class Physics;

  bool is_trigger_ = false;
  Vec2 offset_{};

  // Managed by Physics.
  Physics* physics_ = nullptr;
  std::uint32_t serial_ = 0;  // creation order; names the collider in contact records
  bool active_ = false;
  bool dirty_ = true;           // the fixtures must be rebuilt before the next step
  Body* body_ = nullptr;        // the body it belongs to, or null
  b2Body* b2_body_ = nullptr;   // Box2D body holding its fixtures (body_'s, or its own)
  b2Body* own_body_ = nullptr;  // its own static body when body_ is null
  std::vector<b2Fixture*> fixtures_;
  double frame_[6] = {1, 0, 0, 1, 0, 0};  // object-local to body-local map the fixtures were built with
  float synced_x_ = 0, synced_y_ = 0;     // pose of its own static body's last placement
  double synced_rot_ = 0;
  // The inverse of the pose frame its fixtures were last placed against (its body's pose, or its own),
  // kept while that pose stays the same: most colliders sit still, and the inverse costs a sine and a
  // cosine.
  double pose_x_ = 0, pose_y_ = 0, pose_rot_ = 0;
  bool pose_known_ = false;
  std::uint32_t seen_version_ = 0;  // its transform's version at the last look
  Affine pose_inverse_;
  // Its own static body is taken out of Box2D's broad phase while no dynamic body comes near it
  // (see Physics::place_own).
  bool parked_ = false;
  int touching_ = 0;  // trigger contacts of its fixtures that are counted (see Physics::pairs_)
  // How far its shape reaches from its object's origin, in the object's local units (at most).
  float reach_ = 0;
};

}  // namespace engine
