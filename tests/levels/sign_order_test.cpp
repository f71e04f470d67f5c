// Cycles written as a block of steps run in a sign order.
#include <gtest/gtest.h>

#include "levels/step_table.h"

using namespace steps;
using enum EaseType;

namespace {

std::vector<std::string> labels(const Steps& run) {
  std::vector<std::string> out;
  for (const Step& s : run.list()) out.push_back(s.label);
  return out;
}

// One angle for each time a step runs, so a step with repeat 3 gives three entries. Only the first
// tween is read, so every step passed in needs at least one.
std::vector<float> angles(const Steps& run, float dir_value) {
  DrawnValues d;
  d.dir = dir_value;
  std::vector<float> out;
  for (const Step& s : run.list())
    for (int k = 0; k < s.repeat; ++k) out.push_back(s.tweens.front().angle.eval(d));
  return out;
}

TEST(SignOrder, AOneStepBlockBecomesRepeatsNumberedOn) {
  const Steps step = {{"C1", {turn("hub", -dir, 1, 0.2, easeOutBack), turn("rim", 45, 1, 0, linear)}, 2.5}};
  const Steps cycle = in_sign_order(step, {plus * 3, minus * 2, plus, minus * 4});
  // Numbers count runs, not entries: three runs take C1 to C3, so the next entry starts at C4,
  // then C6 and C7, and 3 + 2 + 1 + 4 = 10.
  EXPECT_EQ(labels(cycle), (std::vector<std::string>{"C1 x3", "C4 x2", "C6", "C7 x4"}));
  EXPECT_EQ(cycle.count(), 10);
  EXPECT_EQ(angles(cycle, 120), (std::vector<float>{-120, -120, -120, 120, 120, -120, 120, 120, 120, 120}));
  // Only the angles change sign: literal ones too, and nothing else.
  const Step& flipped = cycle.list()[1];
  // A literal angle needs no draw, so default values will do.
  EXPECT_EQ(flipped.tweens[1].angle.eval({}), -45);
  EXPECT_EQ(flipped.tweens[0].delay, Seconds(0.2f));
  EXPECT_EQ(flipped.tweens[0].ease, easeOutBack);
  EXPECT_EQ(flipped.wait, Seconds(2.5f));
}

TEST(SignOrder, ALongerBlockRunsWholeEachTimeKeepingItsOwnRepeats) {
  const Steps block = {
      {"C1 x2", {turn("rim", -dir, 0.8, 0, easeInOutSine)}, 0.835},
      {"C3", {turn("hub", dir * -0.5, 1, 0, easeInSine)}, 1.02},
  };
  const Steps cycle = in_sign_order(block, {plus, minus * 2});
  // One pass takes three numbers (C1 twice, then C3), so passes start at C1, C4 and C7. minus * 2
  // writes the block out twice, because raising each step's repeat would change the running order.
  EXPECT_EQ(labels(cycle), (std::vector<std::string>{"C1 x2", "C3", "C4 x2", "C6", "C7 x2", "C9"}));
  EXPECT_EQ(cycle.count(), 9);
  EXPECT_EQ(angles(cycle, 360), (std::vector<float>{-360, -360, -180, 360, 360, 180, 360, 360, 180}));
}

TEST(SignOrderDeathTest, AnEmptyBlockOrAnEmptyRunIsRejected) {
  const Steps step = {{"C1", {}, 1}};
  EXPECT_DEATH(in_sign_order(Steps{}, {plus}), "needs a block");
  // The valid run before it does not help: one zero count is enough.
  EXPECT_DEATH(in_sign_order(step, {plus, minus * 0}), "runs its block 0 times");
}

}  // namespace
