/*
 * Cuts an outline into triangles by clipping ears from a list of corner indices. The sign of
 * signed_area tells triangulate how to list the corners counter-clockwise, which both its
 * convexity test and inside_triangle rely on. The last three corners, or those left when no ear is
 * found, go out as a fan.
 */
#include "engine/geometry.h"

#include <cstddef>

namespace engine {

namespace {
// Points on an edge count as inside, so a corner touching the candidate ear blocks it.
bool inside_triangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}
}  // namespace

double signed_area(const std::vector<Vec2>& points) {
  double twice = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vec2 a = points[i], b = points[(i + 1) % points.size()];
    // The unit square at the origin sums to 0 + 1 + 1 + 0 = 2, so its area is 1.
    twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  return twice / 2;
}

void triangulate(const std::vector<Vec2>& points, std::vector<Vec2>& out) {
  const std::size_t n = points.size();
  if (n < 3) return;
  std::vector<std::size_t> idx(n);  // the corners left, counter-clockwise
  const bool ccw = signed_area(points) >= 0;
  for (std::size_t i = 0; i < n; ++i) idx[i] = ccw ? i : n - 1 - i;
  while (idx.size() > 3) {
    bool clipped = false;
    for (std::size_t k = 0; k < idx.size() && !clipped; ++k) {
      const std::size_t m = idx.size(), prev = (k + m - 1) % m, next = (k + 1) % m;
      const Vec2 a = points[idx[prev]], b = points[idx[k]], c = points[idx[next]];
      if (cross(a, b, c) <= 0) continue;  // reflex (or flat) corner: not an ear
      bool empty = true;
      for (std::size_t j = 0; j < m && empty; ++j) {
        if (j == k || j == prev || j == next) continue;
        const Vec2 p = points[idx[j]];
        if (p == a || p == b || p == c) continue;  // a corner given twice
        if (inside_triangle(p, a, b, c)) empty = false;
      }
      if (!empty) continue;
      out.insert(out.end(), {a, b, c});
      // Later positions shift down here, so the scan stops and starts again from the first corner.
      idx.erase(idx.begin() + static_cast<std::ptrdiff_t>(k));
      clipped = true;
    }
    if (!clipped) break;  // no ear left (all corners flat, say)
  }
  for (std::size_t k = 1; k + 1 < idx.size(); ++k)
    out.insert(out.end(), {points[idx[0]], points[idx[k]], points[idx[k + 1]]});
}

}  // namespace engine
