#include <gtest/gtest.h>

#include "engine/render/letterbox.h"

namespace {

using engine::Letterbox;
using engine::Vec2;

// Window pixels map back to the 540 x 960 view through the letterbox, and back again.
TEST(Letterbox, WindowPixelsMapToTheView) {
  struct Case {
    int w, h;
    Vec2 window_px, view_px;
  };
  const Case cases[] = {
      {540, 960, {100, 200}, {100, 200}},    // the view's own size
      {1080, 1920, {540, 960}, {270, 480}},  // twice as large
      {1080, 960, {270, 0}, {0, 0}},         // too wide: bars left and right of 270 px
      {1080, 960, {810, 960}, {540, 960}},
      {540, 1160, {0, 100}, {0, 0}},  // too tall: bars of 100 px above and below
      {540, 1160, {540, 1060}, {540, 960}},
      {1080, 960, {100, 480}, {-170, 480}},  // on a bar: outside the view
  };
  for (const Case& c : cases) {
    const Letterbox box = Letterbox::fit(c.w, c.h, 540, 960);
    const Vec2 v = box.to_view(c.window_px);
    EXPECT_NEAR(v.x, c.view_px.x, 1e-3) << c.w << "x" << c.h;
    EXPECT_NEAR(v.y, c.view_px.y, 1e-3) << c.w << "x" << c.h;
    const Vec2 back = box.to_output(v);
    EXPECT_NEAR(back.x, c.window_px.x, 1e-3);
    EXPECT_NEAR(back.y, c.window_px.y, 1e-3);
  }
}

}  // namespace
