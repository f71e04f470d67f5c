/*
 * Converts between view pixels and world points by scaling about the camera's position and
 * flipping y.
 */
#include "engine/render/camera.h"

#include "engine/scene/world.h"

namespace engine {

Vec3 Camera::screen_to_world(Vec2 px) const {
  const Vec3 c = transform().position();
  const float u = units_per_pixel();
  // With the default view, pixel (540, 0) lies 270 * 10 / 960 = 2.8125 units right of the camera
  // and 5 above it.
  return {c.x + (px.x - view_width * 0.5f) * u, c.y - (px.y - view_height * 0.5f) * u, c.z};
}

Vec2 Camera::world_to_screen(Vec3 w) const {
  const Vec3 c = transform().position();
  const float u = units_per_pixel();
  return {(w.x - c.x) / u + view_width * 0.5f, -(w.y - c.y) / u + view_height * 0.5f};
}

Camera* Camera::main() {
  World* w = World::current_or_null();
  return w ? w->find_first_of_type<Camera>() : nullptr;
}

}  // namespace engine
