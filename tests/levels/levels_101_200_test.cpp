// What the levels of 101-130 and 186-200 do where their tables alone do not say it: a turn cut short
// by the next one, a turn that runs on into the next step, a fly-in, the returns to recorded start
// positions, and the first angles of the draw.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "../support/angles.h"
#include "level_fixture.h"

using testing_support::angle_apart;

namespace {

// The turns requested so far for `object`, in order: (frame, angle).
std::vector<std::pair<std::uint64_t, float>> turns_of(const Recorder& r, const std::string& object) {
  std::vector<std::pair<std::uint64_t, float>> out;
  for (const Recorded& e : r.log)
    if (!e.is_wait && e.call == steps::Call::RotateAdd && e.object == object)
      out.emplace_back(e.frame, e.vector.z);
  return out;
}

engine::Transform& transform_of(LevelRun& run, const char* field) {
  return run.script->find_reference(field)->get()->transform();
}

// Steps frames until `object` has had `count` turns requested.
void run_until_turns(LevelRun& run, const std::string& object, std::size_t count) {
  for (int guard = 0; turns_of(run.recorder, object).size() < count; ++guard) {
    ASSERT_LT(guard, 100000);
    run.world.step_frame();
  }
}

TEST(Level104, EachShortTurnCutsTheLongTurnBeforeItShortAndTheCycleTurnsLessThanItsTable) {
  LevelRun run(104, 0.25f);  // dir = -180: C1 turns by 180, C2 by -75
  const double before = transform_of(run, "mover1").local_rotation();
  run_until_turns(run, "mover1", 3);
  const auto turns = turns_of(run.recorder, "mover1");
  ASSERT_FLOAT_EQ(turns[0].second, 180);
  ASSERT_FLOAT_EQ(turns[1].second, -75);
  // The long turn (0.9 s, easeInCubic) applied its step of the frame in which C2 started, 0.85 s in,
  // and no more; the short turn then ran whole.
  const double p = static_cast<double>(turns[1].first - turns[0].first) * run.world.delta_time() / 0.9;
  ASSERT_GT(p, 0.9);
  ASSERT_LT(p, 0.96);
  const double want = before + 180 * p * p * p - 75;
  EXPECT_LT(angle_apart(transform_of(run, "mover1").local_rotation(), want), 0.01);
  EXPECT_GT(angle_apart(transform_of(run, "mover1").local_rotation(), before + 105), 20)
      << "the long turn reached its full angle";
  // All three objects turn together.
  for (const char* o : {"mover2", "mover3"})
    EXPECT_LT(
        angle_apart(transform_of(run, o).local_rotation(), transform_of(run, "mover1").local_rotation()),
        1e-6);

  // Ten cycles on, mover1 has turned by every short turn in full and by every long turn as far as
  // it got before the next turn of the cycle started: less than the table's 10 x -210.
  const double at_c3 = transform_of(run, "mover1").local_rotation();
  run_until_turns(run, "mover1", 3 + 10 * 28);
  const auto all = turns_of(run.recorder, "mover1");
  double turned = 0;
  for (std::size_t i = 2; i < 2 + 10 * 28; ++i) {
    if (i % 2 == 1) {
      turned += all[i].second;
      continue;
    }
    const double q = static_cast<double>(all[i + 1].first - all[i].first) * run.world.delta_time() / 0.9;
    turned += all[i].second * q * q * q;
  }
  EXPECT_LT(angle_apart(transform_of(run, "mover1").local_rotation(), at_c3 + turned), 0.05);
  EXPECT_GT(std::fabs(turned - 10 * -210.0), 100);
}

TEST(Level189, ThePlumTurnRunsOnIntoTheNextStepAndStillReachesItsFullAngle) {
  LevelRun run(189, 0.25f);  // dir = -1: the opening turns by 90, C2 by -270
  engine::Transform& plum = transform_of(run, "moverPlum");
  const double before = plum.local_rotation();
  // C3 begins 1.5 s after C2, while C2's turn (0.5 s delay, 1.5 s long) is two thirds through.
  auto bombs_moved = [&run] {
    std::size_t n = 0;
    for (const Recorded& e : run.recorder.log) n += !e.is_wait && e.object == "moverBomb1" ? 1 : 0;
    return n;
  };
  while (bombs_moved() < 3) run.world.step_frame();  // C1, C2 and now C3
  const double mid = 90 - 270 * (1 - std::cos(std::numbers::pi / 2 * (2.0 / 3)));
  EXPECT_LT(angle_apart(plum.local_rotation(), before + mid), 2);
  run_until_turns(run, "moverPlum", 3);  // C4
  EXPECT_LT(angle_apart(plum.local_rotation(), before + 90 - 270), 0.01);
}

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

// The first turns of a level for a draw, where the description names them.
struct FirstTurn {
  int level;
  float v;
  const char* object;
  std::size_t nth;  // 0: the object's first turn
  float angle;
};

TEST(FirstTurns, AreThoseTheDescriptionsNameForEachDraw) {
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
