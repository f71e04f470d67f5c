// Family members against the levels they follow: first steps follow the draw (or ignore it where a
// level says so), members run the tables of the levels they follow with only their own numbers
// changed, routines in lock-step, and Level_235's start order.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "level_tables.h"

using namespace testing_support;

namespace {

TEST(FamilyMembers, FirstStepsFollowTheDrawOrIgnoreItWhereTheLevelsSay) {
  struct Case {
    int level;
    float v;
    const char* object;
    float value;  // the turn, or the x of a move's target
    float time;
  };
  const Case cases[] = {
      {216, 0.25f, "mover2", 225, 1.65f},
      {216, 0.5f, "mover2", -225, 1.65f},
      {214, 0.25f, "moverMain", -405, 3.4f},
      {289, 0.75f, "moverMain", 405, 3},
      {206, 0.25f, "moverMain", -240, 4},
      {277, 0.75f, "moverMain", 240, 3.25f},
      {205, 0.25f, "mover0", 540, 9.5f},
      {252, 0.25f, "mover0", 675, 7.5f},
      {269, 0.25f, "mover0", 337.5f, 5.1f},
      {209, 0.25f, "mover0", 630, 9},
      {245, 0.25f, "mover", 540, 8},
      {223, 0.75f, "mover0", -540, 7.5f},
      {252, 0.25f, "moverBombLeft", -90, 0.75f},
      {252, 0.75f, "moverBombLeft", -90, 0.75f},
      {204, 0.75f, "moverL", -90, 0.7f},
      {204, 0.75f, "moverR", 90, 0.7f},
      {241, 0.25f, "mover2", -45, 0.85f},
      {241, 0.75f, "mover2", -45, 0.85f},
      {241, 0.75f, "moverMain", -90, 0.85f},
      {247, 0.25f, "mover1", 45, 0.9f},
      {274, 0.25f, "mover1", 100, 0.85f},
      {264, 0.25f, "mover1", 220, 1.425f},
      {207, 0.25f, "mover", 515, 3.3f},
      {224, 0.25f, "mover1", 120, 1},
      {258, 0.75f, "moverPl", -515, 3.5f},
      {246, 0.25f, "moverMain", 120, 0.925f},
      {248, 0.25f, "mover2", 25.5f, 0.8f / 1.25f},
      {281, 0.75f, "mover1", 25.5f, 0.9f / 1.25f},
      {269, 0.25f, "mover3_Bomb", -1.35f, 0.8f},  // the bomb slider goes left first whatever the draw
      {269, 0.75f, "mover3_Bomb", -1.35f, 0.8f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "Level_" << c.level << " v=" << c.v << " " << c.object);
    LevelRun run(c.level, c.v);
    const Recorded* e = first_request(run, c.object);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->call == steps::Call::RotateAdd ? e->vector.z : e->vector.x, c.value);
    EXPECT_EQ(e->time, c.time);
  }
}

// A member's tables are those of the level it follows with its own times put in; a level that
// behaves exactly as another has the same tables outright.
TEST(FamilyMembers, MembersRunTheTablesOfTheLevelsTheyFollow) {
  using Map = std::map<float, float>;
  struct Case {
    int member, follows;
    Map times;     // the followed level's times and waits -> the member's
    Map delays{};  // the same for delays
  };
  const Case cases[] = {
      {301, 139, {}},
      {214, 174, {}},
      {218, 166, {}},
      {209, 176, {}},
      {237, 148, {}},
      {290, 257, {}},
      {294, 263, {}},
      {202, 143, {{1.15f, 1.2f}, {2.1f, 1.85f}}},
      {210, 173, {{0.95f, 0.9f}, {1.3f, 1.45f}}},
      {255, 168, {{1.04f, 0.98f}}},
      {221, 177, {{2.4f, 2.375f}}},
      {216, 154, {}},  // waits differ below
      {233, 180, {{2.6f, 2.4f}, {3.5f, 3.3f}}},
      {244, 141, {{1.65f, 1.5f}, {2, 1.85f}, {3.15f, 3.1f}}},
      {238, 179, {{1.95f, 2.15f}}},
      {285, 135, {{1.25f, 1.55f}, {1.9f, 2.5f}}},
      {265, 176, {{10, 9.5f}, {5, 4.75f}}},
      {207, 137, {{3.5f, 3.3f}, {3.55f, 3.35f}, {0.95f, 0.75f}, {1.6f, 1.05f}}},
      {224, 161, {{1.1f, 1}}},
      {213, 151, {{0.75f, 0.7f}, {0.8f, 0.75f}, {1.1f, 1}, {1.35f, 1.2f}}},
      {230, 160, {{1.15f, 1.3f}, {1.35f, 1.55f}}},
      {283, 160, {{1.15f, 1.2f}, {1.35f, 1.45f}}},
      {271, 153, {{1.1f, 1.2f}, {1.25f, 1.2f}, {2.05f, 2.6f}}, {{0.45f, 0.6f}}},
      {297, 227, {{0.85f, 0.9f}, {1.25f, 1.35f}}},
      {281, 248, {{0.8f, 0.9f}, {0.825f, 0.935f}}},
      {253, 206, {{4, 3.5f}, {4.65f, 4}}},
      {267, 223, {{7.5f, 7.1f}, {8, 7.6f}, {2, 1.9f}, {4, 3.8f}}},
  };
  for (float v : {0.25f, 0.75f}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message()
                   << "Level_" << c.member << " against Level_" << c.follows << " v=" << v);
      Flat member = flatten(c.member, v);
      if (c.member == 216) {
        // Only the wait of the third step differs: 2.9 against 2.6.
        ASSERT_EQ(std::get<6>(member[2]), 2.9f);
        std::get<6>(member[2]) = 2.6f;
      }
      auto through = [](const Map& m) { return [&m](float s) { return m.count(s) ? m.at(s) : s; }; };
      EXPECT_EQ(member, flatten(c.follows, v, through(c.times), through(c.delays)));
    }
  }
}

// Level_254 turns every object as Level_181 does for the same draw, with a dir 135 times smaller.
TEST(FamilyMembers, Level254TurnsAsLevel181) {
  for (float v : {0.25f, 0.75f}) {
    SCOPED_TRACE(v);
    EXPECT_EQ(flatten(254, v), flatten(181, v));
  }
}

TEST(FamilyMembers, RoutinesInLockStepStartTheirStepsInTheSameFrames) {
  for (int level : {202, 210, 227, 241, 259, 295}) {
    SCOPED_TRACE(level);
    LevelRun run(level, 0.25f);
    run.world.run_for(200);
    std::map<std::string, std::set<std::uint64_t>> starts;
    std::set<std::uint64_t> all;
    for (const Recorded& e : run.recorder.log) {
      if (!e.is_wait) continue;
      starts[e.routine].insert(e.frame);
      all.insert(e.frame);
    }
    ASSERT_GE(starts.size(), 2u);
    EXPECT_GT(all.size(), 70u);
    // Every routine starts a step in every frame in which one of them does, save where a routine's
    // steps are longer (the hub of Level_241 keeps the satellites' beat, so all are equal here).
    for (const auto& [routine, frames] : starts) EXPECT_EQ(frames, all) << routine;
  }
}

TEST(FamilyMembers, Level235StartsItsBombRoutineBeforeItsCrownRoutine) {
  LevelRun run(235, 0.25f);
  ASSERT_GE(run.recorder.log.size(), 4u);
  EXPECT_EQ(run.recorder.log.front().routine, "moverBombRoutine");
  EXPECT_EQ(run.recorder.log.back().routine, "moverCrownRoutine");
  // Declared the other way round.
  EXPECT_EQ(run.script->definition().routines.front().name, "moverCrownRoutine");
}

}  // namespace
