#pragma once
// A 2D rigid body. It sits on a scene object and carries the colliders of that object and of the
// objects below it that have no body of their own. Units: world units, seconds, degrees; mass in
// the same arbitrary unit the forces use (a force F acting for one step on mass m changes the speed
// by F x 0.02 / m).
//
// The body and its object's transform are kept together by the Physics system: before each fixed
// step a body whose object was moved by its transform (a tween, a turning parent, game code) is
// placed there; after the step a dynamic or kinematic body that moved writes its pose back.
// Properties may be set before the object goes live (while a template builds); they take effect
// when it does.

#include "engine/math.h"
#include "engine/scene/component.h"

class b2Body;

namespace engine {

class Physics;

enum class BodyType {
  Dynamic,    // moved by forces, gravity and contacts
  Kinematic,  // moved by its velocity or its transform; not pushed by anything
  Static,     // moved only by its transform
};

/// How add_force applies its vector.
enum class ForceMode {
  Force,    // acts during the next fixed step: speed changes by F x 0.02 / m
  Impulse,  // changes the speed at once by I / m
};

class Body : public Component {
 public:
  BodyType type() const { return type_; }
  void set_type(BodyType type);

  /// The body's mass; always the value set here (default 1), whatever its colliders' areas. Only
  /// dynamic bodies use it. Must be above zero.
  float mass() const { return mass_; }
  void set_mass(float mass);

  /// Multiplies the world's gravity for this body (default 1; 0 floats).
  float gravity_scale() const { return gravity_scale_; }
  void set_gravity_scale(float scale);

  /// Velocity damping per second (Box2D's model: v *= 1 / (1 + dt x damping) each step). Default 0.
  float linear_damping() const { return linear_damping_; }
  void set_linear_damping(float damping);
  float angular_damping() const { return angular_damping_; }
  void set_angular_damping(float damping);

  /// When set the body never turns from contacts (its rotation still follows its transform).
  bool fixed_rotation() const { return fixed_rotation_; }
  void set_fixed_rotation(bool fixed);

  /// Linear velocity in units per second; angular velocity in degrees per second, counterclockwise.
  Vec2 velocity() const;
  void set_velocity(Vec2 v);
  float angular_velocity() const;
  void set_angular_velocity(float deg_per_s);

  /// The body's position (the object's world x and y). Setting it moves body and object at once,
  /// as a teleport; the object keeps its z.
  Vec2 position() const;
  void set_position(Vec2 p);
  /// The body's rotation in degrees; setting it turns body and object at once.
  double rotation() const;
  void set_rotation(double deg);

  /// Applies a force through the body's centre of mass. In ForceMode::Force the forces added before
  /// a fixed step act during that step only and are then cleared; a frame that runs no fixed step
  /// keeps them for the next one. Only dynamic bodies respond.
  void add_force(Vec2 force, ForceMode mode = ForceMode::Force);

  /// Forces waiting for the next fixed step.
  Vec2 pending_force() const { return pending_force_; }

 protected:
  void on_attached() override;
  void on_activation_changed(bool active) override;
  void on_detaching() override;

 private:
  friend class Physics;

  BodyType type_ = BodyType::Dynamic;
  float mass_ = 1;
  float gravity_scale_ = 1;
  float linear_damping_ = 0;
  float angular_damping_ = 0;
  bool fixed_rotation_ = false;
  Vec2 velocity_{};  // used until the Box2D body exists
  float angular_velocity_ = 0;
  Vec2 pending_force_{};

  Physics* physics_ = nullptr;
  b2Body* b2_ = nullptr;
  bool active_ = false;
  // The object's pose when body and transform last agreed; a difference means the transform moved.
  float synced_x_ = 0, synced_y_ = 0;
  double synced_rot_ = 0;
  float pre_x_ = 0, pre_y_ = 0, pre_angle_ = 0;  // Box2D pose before the step, to see if it moved
};

}  // namespace engine
