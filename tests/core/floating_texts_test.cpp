// The three floating texts: their words, how long they live and how they rise.
#include <gtest/gtest.h>

#include <string>

#include "core/flyingBriliance.h"
#include "core/flyingCombo.h"
#include "core/flyingScore.h"
#include "engine/render/text_label.h"
#include "engine/scene/world.h"

namespace {

using engine::GameObject;
using engine::World;

// Builds a text object with its label already wired to TMP. The text destroys itself at the end of
// its life, so the returned reference must not be used after that. The default wording "keep"
// shows whether SetText left the label alone.
template <class T>
T& make_text(World& w, const char* template_text = "keep") {
  engine::Template t{"text", [template_text](GameObject& g) {
                       auto& label = g.add_component<engine::TextLabel>(template_text);
                       g.add_component<T>().TMP = &label;
                     }};
  return *w.instantiate(t).template get_component<T>();
}

TEST(FloatingTexts, EachSaysWhatItsCountCallsFor) {
  World w;
  struct Case {
    int count;
    const char* score;
    const char* combo;
    const char* praise;
  };
  // Praise starts at a count of 4; below that the label keeps its wording. Counts from 9 up share
  // the last word, which the row for 12 checks.
  const Case cases[] = {{1, "+1", "Combo X1", "keep"},       {3, "+3", "Combo X3", "keep"},
                        {4, "+4", "Combo X4", "Great!"},     {5, "+5", "Combo X5", "Wonderful"},
                        {6, "+6", "Combo X6", "Impressive"}, {7, "+7", "Combo X7", "Brilliant"},
                        {8, "+8", "Combo X8", "Excellent"},  {9, "+9", "Combo X9", "Perfect"},
                        {12, "+12", "Combo X12", "Perfect"}};
  for (const Case& c : cases) {
    auto& s = make_text<flyingScore>(w);
    auto& k = make_text<flyingCombo>(w);
    auto& p = make_text<flyingBriliance>(w);
    // No frame is stepped between these calls and the checks, so SetText has to change the label
    // at once.
    s.SetText(c.count);
    k.SetText(c.count);
    p.SetText(c.count);
    EXPECT_EQ(s.TMP->text, c.score);
    EXPECT_EQ(k.TMP->text, c.combo);
    EXPECT_EQ(p.TMP->text, c.praise) << c.count;
  }
}

// Frames at 60 per second until the text is gone.
template <class T>
int frames_alive(World& w) {
  // The ObjectRef turns false when the object is destroyed, where a plain reference would dangle.
  // The limit of 1000 ends the loop for a text that never goes, and the count then fails the test.
  engine::ObjectRef o = make_text<T>(w).game_object();
  int n = 0;
  while (o && n < 1000) {
    w.step_frame();
    ++n;
  }
  return n;
}

TEST(FloatingTexts, TheyAreGoneAfterTheirLifetimes) {
  World w;
  // Destroyed in the frame whose wait ends (1.65 s = 99 frames, and so on).
  EXPECT_EQ(frames_alive<flyingScore>(w), 99);
  // 114 frames are 1.9 s, and the 165 of the praise text are 2.75 s.
  EXPECT_EQ(frames_alive<flyingCombo>(w), 114);
  EXPECT_EQ(frames_alive<flyingBriliance>(w), 165);
}

TEST(FloatingTexts, TheyRiseAFixedStepPerFrameWhateverTheFrameRate) {
  // The rise is 0.015 per frame and not scaled by frame time. Scaling it would give the same
  // height at both rates and fail one of the two passes.
  for (double step : {1.0 / 60, 1.0 / 30}) {
    World w(step);
    auto& s = make_text<flyingScore>(w);
    const float y0 = s.transform().position().y;
    w.run_for(1.0);
    // Rounded because 1.0 / step can fall just under a whole number, and a plain cast would then
    // lose a frame.
    const int frames = static_cast<int>(std::lround(1.0 / step));
    // 0.9 units in a second at 60 frames per second, half that at 30.
    EXPECT_NEAR(s.transform().position().y - y0, 0.015f * static_cast<float>(frames), 1e-4f) << step;
  }
}

TEST(FloatingTexts, ThePraiseGrowsInThenStandsUntilItRises) {
  World w;
  auto& p = make_text<flyingBriliance>(w);
  EXPECT_EQ(p.transform().local_scale().x, 0);
  const float y0 = p.transform().position().y;
  w.run_for(0.5);
  EXPECT_NEAR(p.transform().local_scale().x, 1, 1e-4f);
  // This reaches 1.45 s with the height compared exactly, so not even one step of rise is allowed
  // yet. By 1.65 s it must have begun, well inside the text's 2.75 s of life.
  w.run_for(0.95);
  EXPECT_EQ(p.transform().position().y, y0);
  w.run_for(0.2);
  EXPECT_GT(p.transform().position().y, y0);
}

}  // namespace
