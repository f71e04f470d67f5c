#pragma once
// A screen-space layer. Objects under an object with a Canvas are UI: their transforms are in view
// pixels with the origin at the centre of the view and y up (so rotations turn the same way as in
// the world), and the camera does not move them. Canvases draw over the world, in order of their
// sorting order (lower first), each in hierarchy order.

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace engine {

class Camera;
class GameObject;

class Canvas : public Component {
 public:
  int sorting_order = 0;
};

/// The nearest canvas at or above `object`, or null when it lives in the world.
Canvas* canvas_of(const GameObject& object);

/// The map from `object`'s local space to view pixels (origin top left, y down): through its canvas
/// when it has one, else through `camera` (null: nothing can be mapped, the result is false).
bool local_to_view(const GameObject& object, const Camera* camera, Affine& out);
/// The same, told whether `object` is under a canvas (canvas_of(object) != null).
bool local_to_view(const GameObject& object, const Camera* camera, bool in_canvas, Affine& out);

}  // namespace engine
