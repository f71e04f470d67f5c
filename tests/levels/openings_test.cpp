// Levels whose opening steps leave their objects turned for good: whenever a cycle begins, each
// object stands at its opening's turn from where the template put it (the cycles themselves turn
// these objects by zero, or by whole turns).
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "level_fixture.h"
#include "support/angles.h"

using testing_support::angle_apart;

namespace {

struct Opening {
  int level;
  const char* routine;
  std::map<std::string, float> turn;  // per object, for dir of the low draw (negated for the high one)
};

class Openings : public ::testing::TestWithParam<Opening> {};

TEST_P(Openings, EveryCycleBeginsWithTheOpeningsTurnInPlace) {
  const Opening& o = GetParam();
  for (float v : {0.25f, 0.75f}) {
    SCOPED_TRACE(v);
    LevelRun run(o.level, v, false);
    std::map<std::string, double> before;
    for (const auto& [name, turn] : o.turn)
      before[name] = run.script->find_reference(name)->get()->transform().local_rotation();
    const RoutineTable* r = nullptr;
    for (const RoutineTable* t : run.script->running_routines())
      if (t->name == o.routine) r = t;
    ASSERT_NE(r, nullptr);
    const int opening = r->opening.count();
    const int steps = r->cycle.count();
    int waits = 0;
    int cycles_checked = 0;
    while (cycles_checked < 6) {
      run.recorder.log.clear();
      run.world.step_frame();
      for (const Recorded& e : run.recorder.log) {
        if (!e.is_wait || e.routine != o.routine) continue;
        if (waits >= opening && (waits - opening) % steps == 0) {  // this frame began a cycle
          for (const auto& [name, turn] : o.turn) {
            const double want = before[name] + (v < 0.5f ? turn : -turn);
            const double got = run.script->find_reference(name)->get()->transform().local_rotation();
            EXPECT_LT(angle_apart(got, want), 0.5) << name << " at cycle " << cycles_checked + 1;
          }
          ++cycles_checked;
        }
        ++waits;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Levels, Openings,
    ::testing::Values(Opening{44, "rotateRutine", {{"mover1", -45}, {"mover2", -45}}},  // dir x 45
                      Opening{56, "moveBombRutine", {{"mover1", -25.5}, {"mover2", 25.5}, {"mover5", -25.5}}},
                      Opening{99, "moveBombRutine", {{"mover3", -25.5}, {"mover4", 25.5}}},
                      Opening{
                          11, "rotate1Rutine", {{"mover1", 180}, {"mover3", 180}, {"mover2", 0}}},  // -dir
                      Opening{68, "rotate1Rutine", {{"mover1", 180}, {"mover3", 180}, {"mover4", 0}}},
                      Opening{95, "rotate1Rutine", {{"mover3", 180}, {"mover2", 0}}}),
    [](const ::testing::TestParamInfo<Opening>& i) { return "Level_" + std::to_string(i.param.level); });

}  // namespace
