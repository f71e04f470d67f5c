// Pictures of the screens, drawn off-screen by the SDL back end, written to the build's
// screenshots/ directory.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <vector>

#include "core/bomb.h"
#include "support/game_scene.h"
#include "support/screenshot.h"

namespace {

using test::GameScene;

engine::Image shoot(GameScene& s, const std::string& name) {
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
  return img;
}

bool looks_like(engine::Rgba p, engine::Color c) {
  const auto close = [](std::uint8_t v, float f) {
    return std::abs(static_cast<int>(v) - static_cast<int>(f * 255)) <= 30;
  };
  return close(p.r, c.r) && close(p.g, c.g) && close(p.b, c.b);
}

// Levels whose bars turn with fruits and bombs on them, a second and a half into play: the planks
// are drawn, and every fruit and bomb is drawn over them.
TEST(Screenshots, LevelsInPlayShowTheirPlatformsBehindFruitsAndBombs) {
  int wood = 0;  // pixels of plank face, over all five pictures
  for (int level : {3, 40, 107, 194, 250}) {
    SCOPED_TRACE("level " + std::to_string(level));
    GameScene s({{"Level", level - 1}});
    s.world.run_for(0.5);
    s.tap("startFirstLevel");
    s.world.run_for(1.5);
    const engine::Image img = shoot(s, "level_" + std::to_string(level));
    const engine::Camera& cam = *engine::Camera::main();
    const int before = wood;
    for (int y = 0; y < img.height; ++y) {
      for (int x = 0; x < img.width; ++x) wood += looks_like(img.at(x, y), {0.68f, 0.44f, 0.24f, 1});
    }
    std::printf("level %d: %d pixels of plank\n", level, wood - before);
    for (engine::GameObject* g : s.world.find_with_tag("fruit")) {
      const engine::Vec2 p = cam.world_to_screen(g->transform().position());
      if (p.x < 0 || p.y < 0 || p.x >= img.width || p.y >= img.height) continue;
      EXPECT_TRUE(looks_like(img.at(static_cast<int>(p.x), static_cast<int>(p.y)), {0.98f, 0.5f, 0.05f, 1}))
          << g->name();
    }
    for (bomb* b : s.world.find_all_of_type<bomb>()) {
      const engine::Vec2 p = cam.world_to_screen(b->transform().position());
      if (p.x < 0 || p.y < 0 || p.x >= img.width || p.y >= img.height) continue;
      EXPECT_TRUE(looks_like(img.at(static_cast<int>(p.x), static_cast<int>(p.y)), {0.13f, 0.13f, 0.16f, 1}))
          << b->game_object().name();
    }
  }
  // Level 40's bars hide under their fruits; the others show theirs.
  EXPECT_GT(wood, 4000);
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

// The first level as a newcomer meets it, with real shots: the hint before the first shot, and the
// game-over card after a bomb and after a shot through nothing. The two cards differ where they
// name the cause (picture, title and line), and nowhere else.
TEST(Screenshots, FirstLevelHintAndTheGameOverCardOfEachCause) {
  GameScene s({{"Coins", 120}});
  s.world.step_frame();
  s.tap("startFirstLevel");
  s.world.run_for(1.2);  // the hand half way through its pull
  ASSERT_NE(s.world.find("FirstLevelHint"), nullptr);
  shoot(s, "first_level_hint");

  const std::vector<bomb*> bombs = s.world.find_all_of_type<bomb>();
  ASSERT_FALSE(bombs.empty());
  const engine::Vec3 at = bombs[0]->transform().position();
  s.shoot_at({at.x, at.y});
  s.frames_until([&] { return s.shown("GameOverPannel"); });
  ASSERT_TRUE(s.shown("BombCause"));
  s.world.run_for(0.3);
  const engine::Image boom = shoot(s, "game_over_bomb");

  s.tap("GOPrestartButton");
  s.world.run_for(0.3);
  s.shoot_at({3.5f, -2.3f});  // off to the right, through nothing
  s.frames_until([&] { return s.shown("GameOverPannel"); });
  ASSERT_TRUE(s.shown("MissCause"));
  s.world.run_for(0.3);
  const engine::Image missed = shoot(s, "game_over_miss");

  // View pixels of the card's face (x 56 to 484, y 246 to 794; the badge above it shows the level
  // behind): the cause above the buttons, and the buttons.
  const auto differing = [&](int top, int bottom) {
    int n = 0;
    for (int y = top; y < bottom; ++y) {
      for (int x = 60; x < 480; ++x) {
        const engine::Rgba p = boom.at(x, y), q = missed.at(x, y);
        n += p.r != q.r || p.g != q.g || p.b != q.b;
      }
    }
    return n;
  };
  const int cause = differing(250, 415);
  std::printf("game-over card: %d pixels differ between the two causes\n", cause);
  EXPECT_GT(cause, 5000) << "the title, the line and the badge's lower half";
  EXPECT_EQ(differing(425, 790), 0) << "the buttons";
}

}  // namespace
