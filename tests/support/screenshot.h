#pragma once
// The picture of a world's current frame, drawn off-screen by the SDL back end with the software
// renderer, and written as PNG to the build's screenshots/ directory for anyone to look at.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/render/image.h"
#include "engine/render/render_system.h"
#include "engine/render/sdl_renderer.h"
#include "engine/scene/world.h"

namespace test {

/// Draws `world` at 540 x 960 and returns the picture; with a `name`, also writes it as name.png.
inline engine::Image picture(engine::World& world, const std::string& name = {}) {
  auto renderer = engine::SdlRenderer::offscreen(540, 960);
  world.system<engine::RenderSystem>().draw(*renderer);
  engine::Image img = renderer->read_pixels();
#ifdef ZANDORO_SCREENSHOT_DIR
  if (!name.empty()) {
    std::filesystem::create_directories(ZANDORO_SCREENSHOT_DIR);
    std::string error;
    EXPECT_TRUE(engine::save_png(img, std::string(ZANDORO_SCREENSHOT_DIR) + "/" + name + ".png", error))
        << error;
  }
#endif
  return img;
}

/// The number of view pixels in which `a` and `b` differ.
inline int pixels_differing(const engine::Image& a, const engine::Image& b) {
  int n = 0;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      const engine::Rgba p = a.at(x, y), q = b.at(x, y);
      n += p.r != q.r || p.g != q.g || p.b != q.b;
    }
  }
  return n;
}

}  // namespace test
