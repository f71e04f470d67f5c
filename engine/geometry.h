#pragma once
// Plane geometry of outlines: their area, and cutting them into triangles. The polygon collider
// and the polygon renderer share these, so a polygon collides where it is drawn.

#include <vector>

#include "engine/math.h"

namespace engine {

/// Twice the area of the triangle o a b, positive when it turns counter-clockwise.
inline float cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

/// The outline's area, positive when its corners run counter-clockwise.
double signed_area(const std::vector<Vec2>& points);

/// Splits a simple polygon into counter-clockwise triangles (ear clipping) and appends their
/// corners, three per triangle: n - 2 triangles, or nothing for fewer than three points. An
/// outline that crosses itself is fanned from where no ear is left.
void triangulate(const std::vector<Vec2>& points, std::vector<Vec2>& out);

}  // namespace engine
