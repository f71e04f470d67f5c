#pragma once
// Presses on world colliders: the pointer's screen pixel is mapped through the main camera
// (Camera::main()) onto the world, and the object of the front-most active collider (enabled, on a
// shown object, its body if any enabled) that contains that point is the target. Front-most is the
// object nearest the camera in z (|object z - camera z| smallest); among equals, the collider created
// last. Triggers take presses like solid colliders. With no camera nothing is pressed.
// The Physics system registers one with the Pointer at priority 0, below screen-space UI.

#include "engine/pointer.h"

namespace engine {

class Physics;

class ColliderPressSource : public PressTargetSource {
 public:
  explicit ColliderPressSource(Physics& physics) : physics_(physics) {}
  GameObject* press_target(Vec2 px) override;

 private:
  Physics& physics_;
};

}  // namespace engine
