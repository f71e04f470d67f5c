/*
 * Maps the pixel to a world point and scans the active colliders, testing their shapes directly
 * and keeping the nearest in z.
 */
#include "engine/physics/collider_press_source.h"

#include <cmath>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"

namespace engine {

GameObject* ColliderPressSource::press_target(Vec2 px) {
  Camera* camera = Camera::main();
  if (!camera) return nullptr;
  const Vec3 point = camera->screen_to_world(px);
  const float camera_z = camera->transform().position().z;
  Collider* best = nullptr;
  float best_distance = 0;
  // In creation order, so that a later collider at the same depth wins.
  for (Collider* c : physics_.active_colliders()) {
    // A collider without a body passes; a disabled body rules out its colliders.
    if (Body* b = c->attached_body(); b && !b->active_and_enabled()) continue;
    if (!c->contains(point.xy())) continue;
    const float distance = std::abs(c->transform().position().z - camera_z);
    // With the camera at z -10, objects at z 0 and -20 are both 10 away, so the later one replaces
    // the earlier.
    if (!best || distance <= best_distance) {
      best = c;
      best_distance = distance;
    }
  }
  return best ? &best->game_object() : nullptr;
}

}  // namespace engine
