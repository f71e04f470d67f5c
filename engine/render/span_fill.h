#pragma once
// Solid triangles filled span by span into 32-bit pixels, giving exactly the pixels SDL's software
// renderer gives for the same SDL_RenderGeometry call with blending off (corners truncated to whole
// pixels, pixel centres inside, the top-left rule on shared edges; two triangles in a row that make
// an upright rectangle are filled as a blended rectangle, as the renderer does), but touching only
// covered pixels: the renderer tests every pixel of each triangle's bounding box, which for the
// fans of a disc or a splash visits each pixel many times over.

#include <cstdint>
#include <span>

#include "engine/math.h"

namespace engine {

/// Where to fill: `pixels` at row 0, column 0 of the clip; `pitch` in pixels; `clip` the
/// rectangle (pixels) that may be written, in the same coordinates as the corners.
struct SpanTarget {
  std::uint32_t* pixels = nullptr;
  int pitch = 0;
  int clip_x = 0, clip_y = 0, clip_w = 0, clip_h = 0;
};

/// Writes `value` (its top byte the alpha) to the pixels of the triangles (corners[3k],
/// corners[3k+1], corners[3k+2]), each corner shifted by (dx, dy) pixels first, as SDL adds the two
/// floats. Degenerate triangles fill nothing; a trailing partial triangle is ignored.
void fill_solid_triangles(const SpanTarget& target, std::span<const Vec2> corners, float dx, float dy,
                          std::uint32_t value);

}  // namespace engine
