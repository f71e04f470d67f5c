// Net turns that a check of whole cycles cannot see: Level_30's spinner moves on by half a turn
// each half cycle, which over a whole cycle (360 x dir) looks like no turn at all.
#include <gtest/gtest.h>

#include "level_fixture.h"
#include "support/angles.h"

using testing_support::angle_apart;

namespace {

// Level_30's spinner stands a half turn further on after each half cycle (180 x dir), which a
// check of whole cycles (360 x dir) cannot tell from no turn at all.
TEST(NetTurns, Level30SpinnerIsAHalfTurnOnAfterEachHalfCycle) {
  for (float v : {0.25f, 0.75f, 0.5f}) {
    SCOPED_TRACE(v);
    LevelRun run(30, v, false);
    const double start = run.script->find_reference("moverMain")->get()->transform().rotation();
    run.world.step_frame();
    const float dir = run.script->drawn().dir;
    EXPECT_EQ(dir, v < 0.5f ? 1 : -1);
    for (int half = 1; half <= 3; ++half) {
      run.world.run_for(25.2 - (half == 1 ? 0.1 : 0));
      const double got = run.script->find_reference("moverMain")->get()->transform().rotation();
      EXPECT_LT(angle_apart(got, start + half * 180.0 * dir), 0.01) << "half " << half;
    }
  }
}

}  // namespace
