#pragma once
// What the main camera shows: the portrait view (540 x 960 pixels) over the play field. The camera
// stands camera_z in front of the blade's plane (content/blades.h: its depth sets how far the blade
// can be pulled); its x and y and its orthographic size only frame the picture, so the shot, which
// lives in world space, does not depend on them.

#include "engine/math.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace content {

/// The view's size in pixels.
inline constexpr int view_width = 540, view_height = 960;
/// Half the view's height, world units. A blade held at full stretch reaches 3.26 units from its
/// rest point, hilt included (2.5 of pull and 0.76 of hilt behind it): the view is as small as lets
/// it do so sideways, 16/9 x 3.26 = 5.80 high, with a few pixels to spare, so that the play field
/// shows as large as it can.
inline constexpr float view_half_height = 5.84f;
/// The world point at the centre of the view: as high as keeps that reach inside the bottom edge
/// (-2.5 - 3.26 = -5.76), which leaves the band above the levels' highest fruits (about 4.6) to the
/// heads-up bar.
inline constexpr engine::Vec2 view_centre{0, 0.05f};

/// Makes `object` the main camera: placed and sized as above.
engine::Camera& add_main_camera(engine::GameObject& object);

}  // namespace content
