/*
 * Default path for shapes: tessellated in local units, mapped to view pixels, then passed to the
 * back end's fill_triangles.
 */
#include "engine/render/renderer.h"

#include "engine/render/shape_renderer.h"

namespace engine {

void Renderer::shape_triangles(const ShapeRun& run, std::vector<Vec2>& out) {
  const std::size_t first = out.size();
  run.shape->tessellate(out, run.pixels_per_unit);
  // Corners already in the list are left alone, so several shapes can be appended.
  for (std::size_t i = first; i < out.size(); ++i) {
    const Vec3 v = run.to_view.apply({out[i].x, out[i].y, 0});
    out[i] = {v.x, v.y};
  }
}

std::size_t Renderer::draw_shape(const ShapeRun& run) {
  corners_.clear();
  shape_triangles(run, corners_);
  if (corners_.empty()) return 0;
  fill_triangles(corners_, run.color);
  return corners_.size() / 3;
}

}  // namespace engine
