#pragma once
// Fitting the portrait view into an output of any size. The view (540 x 960 logical pixels by
// default) is scaled by the largest factor that fits it whole, and centred; the rest of the output
// shows bars. Drawing maps view pixels to output pixels with it, and pointer input maps window
// pixels back to view pixels, so a click lands where the picture shows it.

#include <algorithm>

#include "engine/math.h"

namespace engine {

struct Letterbox {
  int view_width = 540, view_height = 960;
  float scale = 1;                   // output pixels per view pixel
  float offset_x = 0, offset_y = 0;  // output pixel of the view's top left corner

  /// The fit of a view of view_w x view_h into an output of out_w x out_h pixels (both > 0).
  static Letterbox fit(int out_w, int out_h, int view_w, int view_h) {
    Letterbox l;
    l.view_width = view_w;
    l.view_height = view_h;
    l.scale = std::min(static_cast<float>(out_w) / static_cast<float>(view_w),
                       static_cast<float>(out_h) / static_cast<float>(view_h));
    l.offset_x = (static_cast<float>(out_w) - view_w * l.scale) * 0.5f;
    l.offset_y = (static_cast<float>(out_h) - view_h * l.scale) * 0.5f;
    return l;
  }

  /// Output pixel -> view pixel. Points on the bars map outside [0, view size).
  Vec2 to_view(Vec2 out) const { return {(out.x - offset_x) / scale, (out.y - offset_y) / scale}; }
  /// View pixel -> output pixel.
  Vec2 to_output(Vec2 view) const { return {view.x * scale + offset_x, view.y * scale + offset_y}; }
};

}  // namespace engine
