/*
 * Turns an object into the main camera: it moves the object to the view's centre at depth
 * camera_z, then adds an orthographic camera with the view's sizes.
 */
#include "content/view.h"

#include "content/blades.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"

namespace content {

engine::Camera& add_main_camera(engine::GameObject& object) {
  object.transform().set_position({view_centre.x, view_centre.y, camera_z});
  engine::Camera& camera = object.add_component<engine::Camera>();
  camera.orthographic_size = view_half_height;
  camera.view_width = view_width;
  camera.view_height = view_height;
  return camera;
}

}  // namespace content
