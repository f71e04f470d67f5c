// The heads-up texts after they changed: every label draws what it says now, and nothing drawn
// still holds a text it said before (a shadow, say, made from the text the label was built with).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/render_system.h"
#include "support/game_scene.h"

namespace {

using test::GameScene;

// A back end that keeps the texts of a frame.
struct TextLog : engine::Renderer {
  std::vector<std::string> texts;
  void begin_frame(int, int, engine::Color) override { texts.clear(); }
  void fill_triangles(std::span<const engine::Vec2>, engine::Color) override {}
  void draw_text(const engine::TextRun& run) override { texts.emplace_back(run.text); }
  void present() override {}
};

std::vector<std::string> drawn_texts(GameScene& s) {
  TextLog log;
  s.world.system<engine::RenderSystem>().draw(log);
  std::sort(log.texts.begin(), log.texts.end());
  return log.texts;
}

TEST(HudText, AfterScoreCoinsAndLevelChangedOnlyTheCurrentTextsAreDrawn) {
  GameScene s({{"Coins", 120}, {"Level", 3}});
  s.world.step_frame();
  s.tap("startFirstLevel");
  s.shot(2);  // 3 points
  s.in_frame([&] { s.decide(0); });
  s.frames_until([&] { return s.shown("GOPcontinueButton"); });
  s.tap("GOPcontinueButton");  // 70 coins
  s.shot(s.count("fruit"));
  s.frames_until([&] { return s.shown("nextButton"); });
  s.tap("nextButton");  // level 5, score 0
  s.world.step_frames(3);
  s.shot(3);  // 6 points

  const std::string coins = std::to_string(GameData::Coins());
  ASSERT_EQ(s.text("Level_text"), "Level 5");
  ASSERT_EQ(s.text("Score_text"), "6");
  ASSERT_EQ(s.text("Coins_text"), coins);
  std::vector<std::string> want{"6", coins, "Level 5"};
  std::sort(want.begin(), want.end());
  EXPECT_EQ(drawn_texts(s), want);
}

}  // namespace
