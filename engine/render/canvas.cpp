/*
 * Composes an object's world matrix with a view matrix that scales, flips y and moves the origin
 * to the top left; having a canvas decides which view matrix is used.
 */
#include "engine/render/canvas.h"

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"

namespace engine {

Canvas* canvas_of(const GameObject& object) {
  // The search starts at the object itself, so the innermost of nested canvases wins.
  for (const GameObject* g = &object; g; g = g->parent()) {
    if (Canvas* c = g->get_component<Canvas>()) return c;
  }
  return nullptr;
}

bool local_to_view(const GameObject& object, const Camera* camera, Affine& out) {
  return local_to_view(object, camera, canvas_of(object) != nullptr, out);
}

bool local_to_view(const GameObject& object, const Camera* camera, bool in_canvas, Affine& out) {
  Affine view;  // world (or canvas) space -> view pixels
  if (in_canvas) {
    const int w = camera ? camera->view_width : 540, h = camera ? camera->view_height : 960;
    view = {1, 0, 0, -1, w * 0.5, h * 0.5};
  } else {
    if (!camera) return false;
    const Vec3 c = camera->transform().position();
    const double k = 1.0 / camera->units_per_pixel();
    // The offsets put the camera's position at the view's centre: with defaults k is 96, so for
    // c.x = 1 the offset is 174 and world x = 1 maps to 96 + 174 = 270.
    view = {k, 0, 0, -k, camera->view_width * 0.5 - k * c.x, camera->view_height * 0.5 + k * c.y};
  }
  out = view.then(object.transform().world_matrix());
  return true;
}

}  // namespace engine
