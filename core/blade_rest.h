#pragma once
// Where every blade rests and how far a pull takes it. The controller places each new blade at the
// rest point; a blade pulled beyond its maxDistance is held at the reach from it (the camera's depth
// counted in the pull), and the blade templates set maxDistance to the same reach.

#include <cmath>

#include "engine/math.h"

/// The rest point, in world units: where the controller places a new blade (its StartPosition).
inline constexpr engine::Vec3 blade_rest_point{0, -2.5f, 0};
/// World units from the rest point at which a blade pulled beyond its maxDistance is held; also the
/// maxDistance of every blade template.
inline constexpr float blade_reach = 2.5f;

/// The turn, in degrees, that points a blade at `at` towards `rest`: its up axis along the pull, as
/// a held blade turns.
inline float blade_turn_towards(engine::Vec2 rest, engine::Vec2 at) {
  return -57.29578f * std::atan2(rest.x - at.x, rest.y - at.y);
}
