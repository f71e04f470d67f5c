#pragma once
// The orthographic camera. It sits on a scene object (its position, z included, is the camera's);
// `orthographic_size` is half the height of the view in world units. The view is portrait, 540 x 960
// logical pixels by default; a window of another size shows it letterboxed.

#include "engine/behaviour.h"
#include "engine/math.h"

namespace engine {

class Camera : public Component {
 public:
  /// Half the view's height, world units.
  float orthographic_size = 5.0f;
  /// Size of the logical view in pixels (screen coordinates run from the top left, y down).
  int view_width = 540;
  int view_height = 960;
  Color background{0, 0, 0, 1};

  /// The world point under screen pixel `px`, on the camera's own plane (its z is the camera's z).
  Vec3 screen_to_world(Vec2 px) const;
  /// The screen pixel of a world point (z is ignored: the projection is orthographic).
  Vec2 world_to_screen(Vec3 world) const;
  /// World units per screen pixel.
  float units_per_pixel() const { return 2.0f * orthographic_size / static_cast<float>(view_height); }

  /// The first shown camera of the current world, or null.
  static Camera* main();
};

}  // namespace engine
