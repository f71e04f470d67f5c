// The hub-and-satellites and wave-rotor levels: their first steps in both draws, the members of
// their families against the levels they follow, the routines that keep lock-step, where one turn
// of an object meets the next, and the two levels whose hub starts a turn as its last one ends.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <tuple>

#include "level_tables.h"

using steps::Step;
using steps::Tween;

using testing_support::first_request;
using testing_support::flatten;

namespace {

const std::vector<int> kLevels = {10, 12, 14, 20, 21, 33, 36, 39, 41, 45, 47, 50, 55,
                                  59, 61, 65, 71, 75, 76, 83, 85, 88, 93, 94, 96, 97};

engine::GameObject& object(const LevelRun& run, const char* name) {
  return *run.script->find_reference(name)->get();
}

TEST(HubAndSatellites, FirstStepsFollowTheDraw) {
  struct Case {
    int level;
    float v;
    const char* object;
    float angle, time, delay;
  };
  const Case cases[] = {
      {10, 0.3f, "mover1", -360, 0.8f, 0},
      {10, 0.3f, "mover8", -360, 0.8f, 0},
      {10, 0.7f, "mover1", 360, 0.8f, 0},
      {10, 0.5f, "mover5", 360, 0.8f, 0},  // 0.5 takes the second value
      {12, 0.5f, "mover1", -90, 1.15f, 0},
      {12, 0.5f, "mover0", 90, 1.15f, 1.15f},
      {88, 0.3f, "moverMain", -180, 0.9f, 0},
      {88, 0.7f, "moverMain", 180, 0.9f, 0},
      {50, 0.3f, "moverMain", 120, 0.93f, 0},
      {50, 0.3f, "mover2", 180, 0.95f, 0.74f},
      {93, 0.3f, "mover1", 45, 0.985f, 0},
      {93, 0.7f, "mover1", 45, 0.985f, 0},
      {93, 0.3f, "mover3", -45, 0.985f, 0},
      {93, 0.7f, "mover3", -45, 0.985f, 0},
      {93, 0.3f, "moverMain", 90, 0.985f, 0},
      {93, 0.7f, "moverMain", -90, 0.985f, 0},
      {65, 0.3f, "mover1_1", 120, 1.3f, 0},
      {65, 0.7f, "mover4", -120, 1.3f, 0.3f},
      {76, 0.3f, "mover1_1", 120, 1.3f, 0},
      {76, 0.7f, "mover4", -120, 1.3f, 0.3f},
      {59, 0.3f, "mover4", 120, 0.85f, 0.4f},
      {83, 0.7f, "mover3", -120, 1, 0.45f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "Level_" << c.level << " v=" << c.v << " " << c.object);
    LevelRun run(c.level, c.v);
    const Recorded* e = first_request(run, c.object);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->frame, run.world.clock().frame());
    EXPECT_EQ(e->vector.z, c.angle);
    EXPECT_EQ(e->time, c.time);
    EXPECT_EQ(e->delay, c.delay);
  }
}

TEST(HubAndSatellites, FamilyMembersDifferOnlyWhereTheirLevelsSay) {
  for (float v : {0.25f, 0.75f}) {
    SCOPED_TRACE(v);
    EXPECT_EQ(flatten(55, v), flatten(12, v));
    EXPECT_EQ(flatten(97, v), flatten(41, v, [](float s) {
                return s == 1.1f ? 1.0f : s == 1.4f ? 1.3f : s;
              }));
    EXPECT_EQ(flatten(94, v), flatten(14, v, [](float s) {
                return s == 1.4f ? 1.05f : s == 1.0f ? 0.75f : s == 2.5f ? 1.9f : s;
              }));
    EXPECT_EQ(flatten(76, v), flatten(65, v, [](float s) { return s == 2.05f ? 1.9f : s; }));
  }
}

TEST(HubAndSatellites, TwoRoutinesOfOneLevelStartTheirStepsInTheSameFrames) {
  for (int level : {14, 45, 93, 94}) {
    SCOPED_TRACE(level);
    LevelRun run(level, 0.25f);
    run.world.run_for(300);
    std::map<std::string, std::set<std::uint64_t>> waits;
    for (const Recorded& e : run.recorder.log)
      if (e.is_wait) waits[e.routine].insert(e.frame);
    ASSERT_EQ(waits.size(), 2u);
    EXPECT_GT(waits.begin()->second.size(), 100u);
    EXPECT_EQ(waits.begin()->second, std::next(waits.begin())->second);
  }
}

// Over two cycles of its routine, each object's turns in the routine's own time: when one ends and
// the next starts. Only the hubs of Level_20 and Level_85 start a turn as the one before ends.
TEST(HubAndSatellites, NoTurnMeetsTheNextExceptWhereTheLevelsSay) {
  for (int level : kLevels) {
    SCOPED_TRACE(level);
    LevelRun run(level, 0.25f, false);
    const std::set<std::string> meeting = level == 20   ? std::set<std::string>{"mover", "moverOrange"}
                                          : level == 85 ? std::set<std::string>{"mover", "moverGreenApple"}
                                                        : std::set<std::string>{};
    std::map<std::string, int> meetings;
    for (const RoutineTable& r : run.script->definition().routines) {
      std::map<std::string, double> ends;
      double t = 0;
      for (int cycle = 0; cycle < 2; ++cycle)
        for (const Step& s : r.cycle.list())
          for (int k = 0; k < s.repeat; ++k, t += s.wait.value)
            for (const Tween& tw : s.tweens) {
              const double start = t + tw.delay.value;
              if (ends.count(tw.object)) {
                const double gap = start - ends[tw.object];
                if (meeting.count(tw.object) && std::fabs(gap) < 1e-5) {
                  ++meetings[tw.object];
                } else {
                  EXPECT_GT(gap, 1e-3) << tw.object << " in " << r.name << " " << s.label;
                }
              }
              ends[tw.object] = start + tw.time.value;
            }
    }
    for (const std::string& o : meeting)
      EXPECT_EQ(meetings[o], 12) << o << ": once in each of the twelve blocks";
  }
}

// The turn back starts in the frame in which the full turn ends; the full turn has then put its
// last increment, so the hub has turned by exactly -dir, as far as the satellite beside it that
// has no turn back; it then ends the block turned by -dir + dir / 3.
TEST(HubAndSatellites, TheHubsTurnBackStartsAsItsFullTurnEndsWithTheFullTurnComplete) {
  struct Case {
    int level;
    const char* beside_hub;
    float back_time;
  };
  for (Case c : {Case{20, "moverOrange", 0.8f}, Case{85, "moverGreenApple", 1.2f}}) {
    for (float v : {0.25f, 0.75f}) {
      SCOPED_TRACE(testing::Message() << "Level_" << c.level << " v=" << v);
      LevelRun run(c.level, v, false);
      const float dir = v < 0.5f ? -360 : 360;
      std::map<std::string, double> before;
      for (const char* o : {"mover", "mover1", c.beside_hub})
        before[o] = object(run, o).transform().local_rotation();
      auto turned = [&](const char* o) { return object(run, o).transform().local_rotation() - before[o]; };

      run.world.step_frame();
      ASSERT_NE(first_request(run, "mover"), nullptr);
      const std::uint64_t start = run.recorder.log.front().frame;
      run.recorder.log.clear();
      while (!first_request(run, "mover")) run.world.step_frame();
      const Recorded& back = *first_request(run, "mover");
      EXPECT_EQ(back.vector.z, dir / 3);
      EXPECT_EQ(back.frame - start, static_cast<std::uint64_t>(std::lround(2.55 * 60)));
      for (const char* o : {"mover", "mover1", c.beside_hub})
        EXPECT_LT(testing_support::angle_apart(turned(o), -dir), 1e-4) << o;
      EXPECT_LT(testing_support::angle_apart(turned("mover"), turned("mover1")), 1e-4);

      run.world.run_for(c.back_time + 0.1);
      for (const char* o : {"mover", c.beside_hub})
        EXPECT_LT(testing_support::angle_apart(turned(o), -dir + dir / 3), 1e-3) << o;
    }
  }
}

}  // namespace
