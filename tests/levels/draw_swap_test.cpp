// What the start draw changes in the counter-rotor, layout-morph and spinner-and-arms levels: the
// other value of dir negates every angle and changes no time, delay, wait or position; a level
// without a draw runs the same in both; Level_15's flag picks a cycle that is no mirror image.
#include <gtest/gtest.h>

#include <vector>

#include "level_tables.h"

using steps::Call;
using steps::Point;
using steps::Tween;
using testing_support::expanded;

namespace {

std::vector<Recorded> first_minute(int level, float v) {
  LevelRun run(level, v);
  run.world.run_for(60);
  return run.recorder.log;
}

class DrawSwap : public ::testing::TestWithParam<int> {};

TEST_P(DrawSwap, TheOtherDirNegatesEveryAngleAndChangesNothingElse) {
  const int n = GetParam();
  const std::vector<Recorded> low = first_minute(n, 0.25f);
  const std::vector<Recorded> high = first_minute(n, 0.5f);  // exactly 0.5 draws the second value
  ASSERT_EQ(low.size(), high.size());
  ASSERT_GT(low.size(), 20u);
  const bool draws = LevelRun(n, 0.25f, false).script->definition().draw != LevelDefinition::Draw::none;
  for (std::size_t k = 0; k < low.size(); ++k) {
    const Recorded& a = low[k];
    const Recorded& b = high[k];
    SCOPED_TRACE(::testing::Message() << "entry " << k << " " << a.object << " frame " << a.frame);
    ASSERT_EQ(a.frame, b.frame);
    ASSERT_EQ(a.routine, b.routine);
    ASSERT_EQ(a.is_wait, b.is_wait);
    EXPECT_EQ(a.wait, b.wait);
    if (a.is_wait) continue;
    ASSERT_EQ(a.object, b.object);
    ASSERT_EQ(a.call, b.call);
    EXPECT_EQ(a.time, b.time);
    EXPECT_EQ(a.delay, b.delay);
    if (a.call == Call::RotateAdd) {
      EXPECT_EQ(a.vector.z, draws ? -b.vector.z : b.vector.z);
      EXPECT_NE(a.vector.z, 0);
    } else {
      EXPECT_EQ(a.vector.x, b.vector.x);
      EXPECT_EQ(a.vector.y, b.vector.y);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, DrawSwap,
                         ::testing::Values(3, 6, 7, 9, 11, 23, 25, 34, 40, 43, 44, 46, 56, 57, 58, 60, 67, 68,
                                           72, 73, 79, 80, 90, 92, 95, 98, 99, 100),
                         [](const ::testing::TestParamInfo<int>& i) {
                           return "Level_" + std::to_string(i.param);
                         });

// The x of moverFruit1_1's outward moves, in order, over one cycle and a half.
std::vector<float> outer_fruit_x(float v) {
  std::vector<float> xs;
  for (const Recorded& e : first_minute(15, v)) {
    if (!e.is_wait && e.call == Call::MoveTo && e.object == "moverFruit1_1" && e.vector.x < -1.5f)
      xs.push_back(e.vector.x);
    if (xs.size() == 4) break;
  }
  return xs;
}

TEST(DrawSwap, Level15FlagPicksACycleWithOtherOuterLayoutsNotAMirror) {
  // True: outer 1 in C3 and outer 3 in C6. False: outer 2 in C3 (T's C6) and outer 3 in C6 (T's C3).
  EXPECT_EQ(outer_fruit_x(0.25f), (std::vector<float>{-1.85f, -1.825f, -1.85f, -1.825f}));
  EXPECT_EQ(outer_fruit_x(0.5f), (std::vector<float>{-1.875f, -1.825f, -1.875f, -1.825f}));

  // False starts with T's C4: the bombs to corners 2 and the fruits turning back by 65.
  LevelRun f(15, 0.5f);
  ASSERT_GE(f.recorder.log.size(), 12u);
  EXPECT_EQ(f.recorder.log[0].object, "moverBombX1_1");
  EXPECT_EQ(f.recorder.log[0].vector.y, -0.1f);
  EXPECT_EQ(f.recorder.log[8].object, "moverFruit1_1");
  EXPECT_EQ(f.recorder.log[8].vector.z, -65);
}

// Level_236: the flag's two cycles send the bombs to mirror-image rectangle patterns, turn every
// object the other way, and keep every other target with its step.
TEST(DrawSwap, Level236CyclesAreMirrorImages) {
  LevelRun run(236, 0.25f, false);
  const RoutineTable& r = run.script->definition().routines.at(0);
  const auto a = expanded(r.cycle_for(true)), b = expanded(r.cycle_for(false));
  ASSERT_EQ(a.size(), 6u);
  ASSERT_EQ(b.size(), 6u);
  for (std::size_t k = 0; k < 6; ++k) {
    ASSERT_EQ(a[k]->tweens.size(), b[k]->tweens.size());
    for (std::size_t i = 0; i < a[k]->tweens.size(); ++i) {
      const Tween &ta = a[k]->tweens[i], &tb = b[k]->tweens[i];
      EXPECT_EQ(ta.object, tb.object);
      if (ta.call == Call::RotateAdd) {
        EXPECT_EQ(tb.angle.eval({}), -ta.angle.eval({})) << "step " << k + 1;
      } else if ((k == 0 || k == 3) && ta.object.starts_with("moverBombX")) {
        // The other pattern: its corner mirrored across x = 0 belongs to the bomb's partner.
        EXPECT_EQ(std::fabs(tb.point.x), 1.85f);
        EXPECT_NE(tb.point, ta.point) << ta.object << " in step " << k + 1;
      } else {
        EXPECT_EQ(tb.point, ta.point) << ta.object << " in step " << k + 1;
      }
    }
  }
  // Mirror images across x = 0: each corner of one pattern is the x-mirror of a corner of the other.
  for (std::size_t i = 0; i < 4; ++i) {
    const Point p = a[0]->tweens[i].point;
    bool mirrored = false;
    for (std::size_t j = 0; j < 4; ++j) mirrored |= b[0]->tweens[j].point == Point(-p.x, p.y);
    EXPECT_TRUE(mirrored) << a[0]->tweens[i].object;
  }
}

}  // namespace
