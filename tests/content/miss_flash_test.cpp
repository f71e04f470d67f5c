// The miss flash alone over a plain view: a red glow from the edges that fades smoothly to nothing
// in the middle, with no hard edge anywhere along the way.
#include <gtest/gtest.h>

#include <cstdlib>

#include "content/screens.h"
#include "core/respawner.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/scene/world.h"
#include "support/screenshot.h"

namespace {

TEST(MissFlash, GlowsRedFromTheEdgesAndFadesSmoothlyToAClearMiddle) {
  engine::World world;
  engine::GameObject& cam = world.create_object("Main Camera");
  cam.transform().set_position({0, 0, -1});
  cam.add_component<engine::Camera>().background = {0.5f, 0.5f, 0.5f, 1};
  engine::GameObject& canvas = world.create_object("Canvas");
  canvas.add_component<engine::Canvas>();
  engine::GameObject& holder = world.create_object("respawner");
  holder.set_active(false);  // only a place for the flash's reference, never woken
  respawner& r = holder.add_component<respawner>();
  content::build_miss_flash(canvas, r);
  r.missfon->set_active(true);
  const engine::Image img = test::picture(world);

  const int bg = img.at(270, 480).g;
  EXPECT_NEAR(bg, 128, 1) << "the middle stays clear";
  // Along a line from an edge to the middle: red at the edge, then ever less, never by a jump.
  struct Line {
    int x0, y0, dx, dy, n;
  } lines[] = {{0, 480, 1, 0, 270},
               {539, 480, -1, 0, 270},
               {270, 0, 0, 1, 480},
               {270, 959, 0, -1, 480},
               {0, 0, 1, 1, 270}};
  for (const Line& l : lines) {
    const engine::Rgba edge = img.at(l.x0, l.y0);
    EXPECT_GT(edge.r - edge.g, 80) << "red at the edge " << l.x0 << "," << l.y0;
    int prev = edge.g, steps = 0;
    for (int i = 1; i < l.n; ++i) {
      const int g = img.at(l.x0 + l.dx * i, l.y0 + l.dy * i).g;
      EXPECT_GE(g, prev) << "fading inwards, at step " << i;
      EXPECT_LE(g - prev, 6) << "no hard edge, at step " << i;
      steps += g != prev;
      prev = g;
    }
    EXPECT_EQ(prev, bg) << "nothing left towards the middle";
    EXPECT_GT(steps, 12) << "a gradient, not a few bands";
  }
}

}  // namespace
