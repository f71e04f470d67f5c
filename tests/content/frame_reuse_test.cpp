// An off-screen frame drawn only where it changed is, pixel for pixel, the frame drawn whole: the
// start screen as it moves, and level 45 (turning wheels, a flying blade, bursts and fading
// effects) through a shot, compared frame by frame. One exception: in a frame where the kept
// pictures filled their pages and were dropped, a picture made again may sit a pixel apart where
// the frame was not drawn (the frame after is drawn whole); such frames may differ in a few pixels.
#include <gtest/gtest.h>

#include "engine/render/render_system.h"
#include "engine/render/sdl_renderer.h"
#include "support/game_scene.h"

namespace {

int differing_pixels(const engine::Image& a, const engine::Image& b) {
  int n = 0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i) n += (i % 4 != 3) && a.pixels[i] != b.pixels[i];
  return n;
}

// Draws `frames` frames of the world (stepping it before each) with and without reuse; returns the
// frames in which the kept pictures were dropped.
int compare_frames(test::GameScene& s, int frames) {
  auto reused = engine::SdlRenderer::offscreen(540, 960);
  auto whole = engine::SdlRenderer::offscreen(540, 960);
  whole->set_reusing(false);
  engine::RenderSystem& rs = s.world.system<engine::RenderSystem>();
  int dropped = 0;
  for (int f = 0; f < frames; ++f) {
    s.world.step_frame();
    const std::size_t drops = reused->sprites().drops();
    rs.draw(*reused);
    const engine::Image a = reused->read_pixels();
    reused->present();
    rs.draw(*whole);
    const engine::Image b = whole->read_pixels();
    whole->present();
    const int differ = differing_pixels(a, b);
    if (reused->sprites().drops() != drops) {
      ++dropped;
      EXPECT_LT(differ, 30) << "frame " << f << ", pictures dropped";
    } else {
      EXPECT_EQ(differ, 0) << "frame " << f;
    }
  }
  return dropped;
}

TEST(FrameReuse, TheStartScreenIsDrawnAsWhole) {
  test::GameScene s({{"Coins", 120}, {"Level", 3}});
  s.world.run_for(0.5);
  EXPECT_EQ(compare_frames(s, 40), 0);
}

TEST(FrameReuse, ALevelThroughAShotIsDrawnAsWhole) {
  test::GameScene s({{"Level", 44}});
  s.world.run_for(0.5);
  s.tap("startFirstLevel");
  s.world.run_for(0.5);
  s.pull_and_release();
  EXPECT_LE(compare_frames(s, 45), 4);
}

}  // namespace
