/*
 * Checks that random draws can be scripted or repeated from a seed, and that queued input is
 * released in order, with each sample() call standing for one frame.
 */
#include <gtest/gtest.h>

#include "engine/input.h"
#include "engine/random.h"

namespace {

TEST(Random, ScriptedValuesDriveEveryKindOfDraw) {
  engine::Random r(42);
  r.script({0.25f, 0.5f, 0.999f, 0.0f});
  EXPECT_EQ(r.value(), 0.25f);
  EXPECT_EQ(r.range(0.9f, 1.1f), 0.9f + 0.5f * (1.1f - 0.9f));
  // The scripted 0.999 is scaled by the width and rounded down: 0.999 * 7 = 6.993 gives 6.
  EXPECT_EQ(r.range(0, 7), 6) << "integer ranges exclude their upper end";
  EXPECT_EQ(r.range(0, 7), 0);
  EXPECT_EQ(r.draws(), 4u);
  EXPECT_EQ(r.scripted_left(), 0u);
}

TEST(Random, UnscriptedDrawsStayInRangeAndRepeatForASeed) {
  engine::Random a(7), b(7);
  for (int k = 0; k < 10000; ++k) {
    float v = a.value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LT(v, 1.0f);
    ASSERT_EQ(v, b.value());
    int n = a.range(0, 7);
    ASSERT_GE(n, 0);
    ASSERT_LT(n, 7);
    // b must make the same draws as a, or the streams drift apart and the next value comparison
    // fails.
    b.range(0, 7);
    float f = a.range(-1.0f, 1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 1.0f);
    b.range(-1.0f, 1.0f);
  }
}

TEST(Input, PressAndReleaseQueuedInOneFrameAreSplitOverTwo) {
  engine::Input in;
  in.push_pointer_down({10, 20});
  in.push_pointer_move({30, 40});
  in.push_pointer_up({50, 60});
  in.push_key_down(engine::Key::O);
  // This sample stops before the release, so the O key queued behind it waits as well.
  in.sample();
  EXPECT_TRUE(in.pointer_went_down());
  EXPECT_TRUE(in.pointer_held());
  EXPECT_EQ(in.pointer(), (engine::Vec2{30, 40}));
  EXPECT_FALSE(in.key_went_down(engine::Key::O)) << "events keep their order";
  in.sample();
  EXPECT_TRUE(in.pointer_went_up());
  EXPECT_FALSE(in.pointer_held());
  EXPECT_EQ(in.pointer(), (engine::Vec2{50, 60}));
  EXPECT_TRUE(in.key_went_down(engine::Key::O));
  in.sample();
  EXPECT_FALSE(in.pointer_went_up());
  EXPECT_FALSE(in.key_went_down(engine::Key::O));
}

}  // namespace
