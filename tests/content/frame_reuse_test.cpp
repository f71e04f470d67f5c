// A frame of the software renderer drawn only where it changed (off-screen or in a window's frame
// buffer) is, pixel for pixel, the frame drawn whole: the start screen as it moves, and level 45 (turning wheels, a flying blade, bursts and fading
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

// Draws `frames` frames of the world (stepping it before each) with `reused` and with `whole`, which
// draws each frame whole; returns the frames in which the kept pictures were dropped (where up to
// `drop_pixels` may differ).
int compare_frames(test::GameScene& s, engine::SdlRenderer& reused, engine::SdlRenderer& whole, int frames,
                   int drop_pixels = 30) {
  whole.set_reusing(false);
  engine::RenderSystem& rs = s.world.system<engine::RenderSystem>();
  int dropped = 0;
  for (int f = 0; f < frames; ++f) {
    s.world.step_frame();
    const std::size_t drops = reused.sprites().drops();
    rs.draw(reused);
    const engine::Image a = reused.read_pixels();
    reused.present();
    rs.draw(whole);
    const engine::Image b = whole.read_pixels();
    whole.present();
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.height, b.height);
    const int differ = differing_pixels(a, b);
    if (reused.sprites().drops() != drops) {
      ++dropped;
      EXPECT_LT(differ, drop_pixels) << "frame " << f << ", pictures dropped";
    } else {
      EXPECT_EQ(differ, 0) << "frame " << f;
    }
  }
  return dropped;
}

int compare_frames(test::GameScene& s, int frames) {
  auto reused = engine::SdlRenderer::offscreen(540, 960);
  auto whole = engine::SdlRenderer::offscreen(540, 960);
  return compare_frames(s, *reused, *whole, frames);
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

// A window's frame buffer keeps the last frame as an off-screen picture does, until the window is
// resized: then the next frame is drawn whole into the new buffer. (Compared with a window drawn
// whole: a window's buffer has its own pixel format, so its pictures are blended a little apart from
// an off-screen picture's, and a picture made again after a drop differs in more edge pixels.)
TEST(FrameReuse, AWindowsFrameBufferIsDrawnAsWhole) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Window* windows[2] = {SDL_CreateWindow("reused", 0, 0, 540, 960, SDL_WINDOW_HIDDEN),
                            SDL_CreateWindow("whole", 0, 0, 540, 960, SDL_WINDOW_HIDDEN)};
  ASSERT_TRUE(windows[0] && windows[1]) << SDL_GetError();
  {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    auto reused = engine::SdlRenderer::for_window(windows[0]);
    auto whole = engine::SdlRenderer::for_window(windows[1]);
    test::GameScene s({{"Level", 44}});
    s.world.run_for(0.5);
    s.tap("startFirstLevel");
    s.world.run_for(0.5);
    s.pull_and_release();
    int dropped = compare_frames(s, *reused, *whole, 25, 400);
    for (SDL_Window* w : windows) SDL_SetWindowSize(w, 600, 1000);
    SDL_PumpEvents();
    dropped += compare_frames(s, *reused, *whole, 10, 400);
    EXPECT_LE(dropped, 4);
  }
  for (SDL_Window* w : windows) SDL_DestroyWindow(w);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
