// Where objects start from: a fly-in that puts a group at the origin and back (Level_186), the
// returns to recorded start positions (Level_126), and the first angles of each draw.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "level_tables.h"

using namespace testing_support;

namespace {

TEST(Level186, EachFruitGroupIsPutAtTheOriginAndFliesBackToItsPlaceInAFifthOfASecond) {
  LevelRun run(186, 0.25f);
  engine::Transform& left = transform_of(run, "mover_Fruits_1");
  const engine::Vec3 home = left.position();
  auto fly_ins = [&run] {
    std::size_t n = 0;
    for (const Recorded& e : run.recorder.log) n += !e.is_wait && e.call == steps::Call::MoveFrom ? 1 : 0;
    return n;
  };
  while (fly_ins() < 1) run.world.step_frame();  // C2, 0.75 s in
  EXPECT_NEAR(left.position().x, 0, 1e-6);
  EXPECT_NEAR(left.position().y, 0, 1e-6);
  run.world.run_for(0.1);
  EXPECT_NEAR(left.position().x, home.x / 2, 0.05) << "at constant speed";
  run.world.run_for(0.1 + 2 * run.world.delta_time());
  EXPECT_NEAR(left.position().x, home.x, 1e-5);
  EXPECT_NEAR(left.position().y, home.y, 1e-5);
}

TEST(Level126, TheReturnStepsLeadToWhereTheObjectsStoodWhenTheLevelStarted) {
  LevelRun run(126, 0.25f, false);
  engine::Transform& m3 = run.script->find_reference("mover3")->get()->transform();
  const engine::Vec3 start = m3.position();
  run.world.step_frame();
  m3.set_position({start.x + 1, start.y + 1, 0.5});  // moved after the start: the returns ignore it
  // Until the pause C5 begins: C4's return, as long as its wait, has ended there.
  auto paused = [&run] {
    for (const Recorded& e : run.recorder.log)
      if (e.is_wait && e.wait == 0.01f) return true;
    return false;
  };
  while (!paused()) run.world.step_frame();
  EXPECT_NEAR(m3.position().x, start.x, 1e-5);
  EXPECT_NEAR(m3.position().y, start.y, 1e-5);
  EXPECT_EQ(m3.position().z, 0);
}

// The first turns of a level for each draw, as the level states them.
struct FirstTurn {
  int level;
  float v;
  const char* object;
  std::size_t nth;  // 0: the object's first turn
  float angle;
};

TEST(FirstTurns, AreThoseEachLevelStatesForEachDraw) {
  const FirstTurn cases[] = {
      {108, 0.25f, "mover", 0, 100},
      {108, 0.25f, "mover", 1, -300},  // the positive value first
      {110, 0.25f, "mover", 0, 260},
      {110, 0.25f, "mover", 1, -120.25f},
      {110, 0.5f, "mover", 1, 120.25f},  // v = 0.5 draws the second value
      {104, 0.25f, "mover1", 1, -75},
      {129, 0.75f, "mover1", 1, 99.99999f},
      {121, 0.75f, "mover", 3, 227.43f},
      {197, 0.75f, "mover", 3, 220},
      {198, 0.25f, "mover1", 0, 220},
      {115, 0.75f, "mover1", 1, 360},
      {119, 0.25f, "mover1", 0, 63.45f},
      {119, 0.25f, "moverBomb", 0, -63.45f},
      {103, 0.25f, "mover1", 0, 90},
      {103, 0.25f, "mover0", 0, -90},
      {114, 0.25f, "mover1", 0, 90},
      {190, 0.25f, "mover1", 0, 90},
      {194, 0.25f, "moverMain", 0, 90},
      {194, 0.75f, "mover1", 0, 45},
      {125, 0.25f, "moverBlackberry", 0, -360},
      {125, 0.25f, "moverPlum", 0, 360},
      {189, 0.25f, "moverPlum", 0, 90},
      {118, 0.25f, "mover", 0, 630},
      {118, 0.75f, "moverL", 0, -90},
      {118, 0.75f, "moverR", 0, 90},
  };
  for (const FirstTurn& c : cases) {
    SCOPED_TRACE(testing::Message() << "Level_" << c.level << " v = " << c.v << " " << c.object << " #"
                                    << c.nth);
    LevelRun run(c.level, c.v);
    run_until_turns(run, c.object, c.nth + 1);
    EXPECT_FLOAT_EQ(turns_of(run.recorder, c.object)[c.nth].second, c.angle);
  }
}

}  // namespace
