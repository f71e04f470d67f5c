// Pictures of the screens, drawn off-screen by the SDL back end, written to the build's
// screenshots/ directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/render/render_system.h"
#include "engine/render/sdl_renderer.h"
#include "support/game_scene.h"

namespace {

using test::GameScene;

void shoot(GameScene& s, const std::string& name) {
  auto renderer = engine::SdlRenderer::offscreen(540, 960);
  s.world.system<engine::RenderSystem>().draw(*renderer);
  const engine::Image img = renderer->read_pixels();
  std::filesystem::create_directories(ZANDORO_SCREENSHOT_DIR);
  std::string error;
  ASSERT_TRUE(engine::save_png(img, std::string(ZANDORO_SCREENSHOT_DIR) + "/" + name + ".png", error)) << error;
  // A finished screen, not an empty frame: many colours.
  std::set<std::uint32_t> colours;
  for (int y = 0; y < img.height; y += 4) {
    for (int x = 0; x < img.width; x += 4) {
      const engine::Rgba p = img.at(x, y);
      colours.insert(p.r << 16 | p.g << 8 | p.b);
    }
  }
  EXPECT_GT(colours.size(), 40u) << name;
}

TEST(Screenshots, StartSettingsLevelCompleteGameOverAndQuit) {
  GameScene s({{"Coins", 120}, {"Level", 3}});
  s.world.run_for(1);
  shoot(s, "start");
  s.tap("From_StartPannel_to_SettingsPannel");
  shoot(s, "settings");
  s.tap("From_SettingsPannel_to_StartPannel");

  s.world.random().script(0.3f);  // the sunset
  s.tap("startFirstLevel");
  s.shot(2);
  s.tap("GPbackButton");
  s.world.run_for(0.6);
  shoot(s, "quit");
  s.tap("QP_ResumeButton");

  s.in_frame([&] { s.decide(0); });
  s.world.run_for(1);
  shoot(s, "game_over");
  s.tap("GOPcontinueButton");
  s.world.run_for(0.1);
  s.shot(s.count("fruit"));
  s.frames_until([&] { return s.shown("nextButton"); });
  s.world.run_for(0.3);
  shoot(s, "level_complete");
}

}  // namespace
