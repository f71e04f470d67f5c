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

// While the count-down runs the card shows the points left and the coins they have turned into so
// far (the bar's score, counting down the same, is not drawn over the card); once it has reached 0
// only what was added is left.
TEST(HudText, TheLevelCompleteScreenShowsWhatItAddsAndLeavesNoZeroOverTheCard) {
  GameScene s({{"Coins", 40}});
  s.world.step_frame();
  s.tap("startFirstLevel");
  const std::size_t fruits = s.count("fruit");
  const int points = static_cast<int>(fruits * (fruits + 1) / 2);
  s.shot(fruits);
  s.frames_until([&] { return s.shown("LevelCompletePannel"); });
  s.world.step_frames(2);
  ASSERT_NE(s.text("Score_text"), "0") << "still counting down";
  const std::vector<std::string> counting = drawn_texts(s);
  const int left = std::stoi(s.text("Score_text"));
  ASSERT_LT(left, points);
  EXPECT_EQ(std::count(counting.begin(), counting.end(), "+" + std::to_string(points - left)), 1);
  EXPECT_EQ(std::count(counting.begin(), counting.end(), s.text("Score_text")), 1) << "the count-down shows";
  const std::string added = "+" + std::to_string(points);

  s.frames_until([&] { return s.shown("nextButton"); });
  ASSERT_EQ(s.text("Score_text"), "0");
  ASSERT_EQ(GameData::Coins(), 40 + points);
  const std::vector<std::string> after = drawn_texts(s);
  EXPECT_EQ(std::count(after.begin(), after.end(), "0"), 0);
  EXPECT_EQ(std::count(after.begin(), after.end(), added), 1);
  EXPECT_EQ(std::count(after.begin(), after.end(), std::to_string(40 + points)), 1) << "the coin display";

  // On the next level the score shows again, from 0.
  s.tap("nextButton");
  const std::vector<std::string> next = drawn_texts(s);
  EXPECT_EQ(std::count(next.begin(), next.end(), "0"), 1);
}

}  // namespace
