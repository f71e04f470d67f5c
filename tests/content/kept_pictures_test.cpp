// Kept pictures of shapes and texts change nothing the player sees: the start screen, a level
// during a shot and the level-complete screen drawn with them and without them (every shape from
// its triangles, every text tinted) match within a moved edge. Both pictures and a map of their
// differences are written to the build's screenshots/ directory.
//
// Tolerance: channels within 6 of each other count as equal (blending rounds a little differently
// when a picture is copied than when triangles are filled). Any other pixel should find its colour,
// within the same 6, among the other picture's pixels at most one pixel away: a kept picture is
// copied at whole pixels, so an edge may move by one pixel, no more. Where two translucent layers
// meet at a soft edge (a text over its drop shadow) one layer moving by a pixel makes blends of the
// two that neither picture has near by: at most 0.1 % of the pixels may be such. And at most 2 % of
// the pixels may differ at all.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/render_system.h"
#include "engine/render/sdl_renderer.h"
#include "support/game_scene.h"

namespace {

using engine::Image;
using engine::Rgba;

constexpr int channel_tolerance = 6;

bool near(Rgba a, Rgba b) {
  return std::abs(a.r - b.r) <= channel_tolerance && std::abs(a.g - b.g) <= channel_tolerance &&
         std::abs(a.b - b.b) <= channel_tolerance;
}

bool found_nearby(const Image& img, int x, int y, Rgba want) {
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const int px = x + dx, py = y + dy;
      if (px >= 0 && py >= 0 && px < img.width && py < img.height && near(img.at(px, py), want)) return true;
    }
  }
  return false;
}

// Draws the world three times (the first two frames make the pictures) and reads the last.
Image draw(engine::World& world, bool keeping, std::size_t* kept = nullptr) {
  auto r = engine::SdlRenderer::offscreen(540, 960);
  r->set_keeping(keeping);
  engine::RenderSystem& rs = world.system<engine::RenderSystem>();
  for (int i = 0; i < 2; ++i) {
    rs.draw(*r);
    r->present();
  }
  rs.draw(*r);
  if (kept) *kept = r->sprites().kept();
  return r->read_pixels();
}

void compare(engine::World& world, const std::string& name) {
  std::size_t kept = 0;
  const Image reference = draw(world, false), with = draw(world, true, &kept);
  EXPECT_GT(kept, 5u) << name << ": pictures were kept";
  Image differences = reference;
  int differing = 0, unexplained = 0;
  for (int y = 0; y < reference.height; ++y) {
    for (int x = 0; x < reference.width; ++x) {
      const Rgba a = reference.at(x, y), b = with.at(x, y);
      const std::size_t i = (static_cast<std::size_t>(y) * reference.width + x) * 4;
      differences.pixels[i] = differences.pixels[i + 1] = differences.pixels[i + 2] = 0;
      if (near(a, b)) continue;
      ++differing;
      const bool moved_edge = found_nearby(reference, x, y, b) && found_nearby(with, x, y, a);
      unexplained += !moved_edge;
      differences.pixels[i] = moved_edge ? 0 : 255;
      differences.pixels[i + 1] = moved_edge ? 160 : 0;
    }
  }
  std::filesystem::create_directories(ZANDORO_SCREENSHOT_DIR);
  std::string error;
  const std::string base = std::string(ZANDORO_SCREENSHOT_DIR) + "/kept_pictures_" + name;
  EXPECT_TRUE(engine::save_png(reference, base + "_reference.png", error)) << error;
  EXPECT_TRUE(engine::save_png(with, base + ".png", error)) << error;
  EXPECT_TRUE(engine::save_png(differences, base + "_differences.png", error)) << error;
  EXPECT_LE(unexplained, reference.width * reference.height / 1000)
      << name << ": pixels that no moved edge explains (red in " << base << "_differences.png)";
  EXPECT_LT(differing, reference.width * reference.height / 50) << name;
}

TEST(KeptPictures, TheStartScreenLooksTheSame) {
  test::GameScene s({{"Coins", 120}, {"Level", 3}});
  s.world.run_for(1);
  compare(s.world, "start");
}

TEST(KeptPictures, ALevelDuringAShotLooksTheSame) {
  test::GameScene s({{"Level", 44}});
  s.world.run_for(0.5);
  s.tap("startFirstLevel");
  s.world.run_for(0.5);
  s.pull_and_release();
  s.world.run_for(0.12);  // the blade among the wheels, fruits bursting
  compare(s.world, "shot");
}

TEST(KeptPictures, TheLevelCompleteScreenLooksTheSame) {
  test::GameScene s({{"Level", 3}});
  s.tap("startFirstLevel");
  s.world.run_for(0.3);
  s.shot(s.count("fruit"));
  s.frames_until([&] { return s.shown("nextButton"); });
  s.world.run_for(0.3);
  compare(s.world, "level_complete");
}

}  // namespace
