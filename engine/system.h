#pragma once
// A subsystem of the world (physics, tweens, rendering, sound...) with its hooks into the frame.
// The World calls every system's hook of a phase in the order the systems were created.

namespace engine {

class GameObject;
class World;

class System {
 public:
  explicit System(World& world) : world_(world) {}
  virtual ~System() = default;
  System(const System&) = delete;
  System& operator=(const System&) = delete;

  /// Frame phase 2: fixed physics steps with their trigger contacts.
  virtual void physics_phase(double /*dt*/) {}
  /// Frame phase 3: press and release of the pointer.
  virtual void pointer_phase() {}
  /// Frame phase 7: the tween facility.
  virtual void tween_phase(double /*dt*/) {}
  /// An object is about to be freed (end of frame): drop everything that refers to it.
  virtual void object_destroyed(GameObject& /*object*/) {}
  /// An object was shown or hidden in the hierarchy.
  virtual void object_activation_changed(GameObject& /*object*/) {}

 protected:
  World& world() const { return world_; }

 private:
  World& world_;
};

}  // namespace engine
