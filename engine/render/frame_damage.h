#pragma once
// What may look different between two frames, each given as the list of its draw calls in order.
// The calls of the new frame are matched to equal calls of the old one in the same order (a call
// matches the first equal old call after the previous match); every call left unmatched, in either
// frame, may have changed the pixels of its box. Anywhere outside those boxes the same calls paint
// in the same order, so the pixels there are the same as in the old frame.

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// Output pixels [x0, x1) x [y0, y1).
struct PixelRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  long long area() const { return empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
  bool overlaps(const PixelRect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

/// One draw call: `key` stands for everything that decides its pixels (what, where, how), `box`
/// holds every pixel it may paint.
struct DrawCall {
  std::uint64_t key = 0;
  PixelRect box;
};

/// Disjoint rectangles, inside `view`, that hold every pixel that may differ between a frame drawn
/// by `before` and one drawn by `now` over it. Boxes closer than `gap` pixels are joined into one
/// rectangle (fewer, larger rectangles).
std::vector<PixelRect> changed_rects(std::span<const DrawCall> before, std::span<const DrawCall> now,
                                     PixelRect view, int gap = 8);

}  // namespace engine
