// Pictures of the screens, drawn off-screen by the SDL back end, written to the build's
// screenshots/ directory.
#include <gtest/gtest.h>

#include <set>

#include "support/game_scene.h"
#include "support/screenshot.h"

namespace {

using test::GameScene;

void shoot(GameScene& s, const std::string& name) {
  const engine::Image img = test::picture(s.world, name);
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
  s.world.run_for(0.1);
  ASSERT_TRUE(s.shown("missfon"));
  shoot(s, "miss_flash");
  s.world.run_for(0.9);
  shoot(s, "game_over");
  s.tap("GOPcontinueButton");
  s.world.run_for(0.1);
  s.shot(s.count("fruit"));
  s.frames_until([&] { return s.shown("LevelCompletePannel"); });
  s.world.step_frames(4);
  ASSERT_NE(s.text("Score_text"), "0") << "still counting down";
  shoot(s, "level_complete_counting");
  s.frames_until([&] { return s.shown("nextButton"); });
  s.world.run_for(0.3);
  shoot(s, "level_complete");
}

}  // namespace
