// Turns that follow one another on the same object: whether a turn starts while the one before is
// still running, in the very frame in which it ends (Level_53, Level_69, Level_77), or later, each
// must have made its whole turn before the next reads its start. Checked turn by turn over whole
// cycles, which also shows the turns of a cycle whose net turn is a whole number of turns.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "core/TweenExtensions.h"
#include "engine/tween/ease.h"
#include "level_fixture.h"
#include "step_timeline.h"

namespace {

float curve_at(EaseType e, float p) { return engine::ease_at(EaseTypeCurve(e), p); }

double angle_apart(double a, double b) {
  double d = std::fmod(std::fabs(a - b), 360.0);
  return std::min(d, 360.0 - d);
}

const int levels[] = {19, 27, 30, 37, 49, 51, 52, 53, 54, 63, 64, 66, 69, 74, 77, 81, 84, 86, 87, 91};
const int meeting[] = {53, 69, 77};

TEST(TurnByTurn, TheTurnsOfTheseLevelsStartAsTheTurnBeforeEnds) {
  for (int n : meeting) {
    SCOPED_TRACE(n);
    LevelRun run(n, 0.25f);
    int met = 0;
    for (const auto& [key, spans] : tween_spans(*run.script, 2)) {
      if (key.second != "turn") continue;
      for (std::size_t i = 1; i < spans.size(); ++i) {
        EXPECT_GE(spans[i].start, spans[i - 1].end - 1e-5) << key.first << " " << spans[i].step;
        met += std::fabs(spans[i].start - spans[i - 1].end) < 1e-5 ? 1 : 0;
      }
    }
    EXPECT_GT(met, 0);
  }
  // Level_53: each turn by dir or -dir is followed at once by its turn back, then by a pause.
  LevelRun run(53, 0.25f);
  const auto spans = tween_spans(*run.script, 1).at({"mover", "turn"});
  ASSERT_EQ(spans.size(), 22u);
  for (std::size_t i = 0; i + 1 < spans.size(); i += 2) {
    EXPECT_NEAR(spans[i + 1].start, spans[i].end, 1e-5) << spans[i + 1].step;
    if (i + 2 < spans.size()) {
      EXPECT_NEAR(spans[i + 2].start - spans[i + 1].end, 0.5, 1e-5) << spans[i + 2].step;
    }
  }
}

class TurnByTurn : public ::testing::TestWithParam<int> {};

// At the end of each frame in which an object's turn is requested, the object stands turned by all
// its earlier turns in full (amount x f(1)) plus what its new turn applies at progress 0.
TEST_P(TurnByTurn, EachTurnIsWholeWhenTheNextBegins) {
  const int n = GetParam();
  for (float v : {0.25f, 0.75f}) {
    SCOPED_TRACE(v);
    LevelRun run(n, v, false);
    std::map<std::string, double> start, made;
    for (const LevelScript::NamedRef& r : run.script->references())
      if (r.ref->get()) start[r.name] = r.ref->get()->transform().rotation();
    float longest = 0;
    run.world.step_frame();
    for (const RoutineTable* r : run.script->running_routines()) longest = std::max(longest, r->cycle_seconds());
    int checked = 0;
    while (run.world.time() < 2 * longest + 0.5) {
      std::map<std::string, double> now;  // what this frame's new turns have applied
      for (const Recorded& e : run.recorder.log)
        if (!e.is_wait && e.call == steps::Call::RotateAdd)
          now[e.object] += e.delay <= 0 ? e.vector.z * curve_at(e.ease, 0) : 0;
      for (const auto& [o, first] : now) {
        const double got = run.script->find_reference(o)->get()->transform().rotation();
        EXPECT_LT(angle_apart(got, start[o] + made[o] + first), 0.01) << o << " at " << run.world.time() << " s";
        ++checked;
      }
      for (const Recorded& e : run.recorder.log)
        if (!e.is_wait && e.call == steps::Call::RotateAdd) made[e.object] += e.vector.z * curve_at(e.ease, 1);
      run.recorder.log.clear();
      run.world.step_frame();
    }
    EXPECT_GT(checked, 4);
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, TurnByTurn, ::testing::ValuesIn(levels),
                         [](const ::testing::TestParamInfo<int>& i) { return "Level_" + std::to_string(i.param); });

// Level_30's spinner stands a half turn further on after each half cycle (180 x dir), which a
// check of whole cycles (360 x dir) cannot tell from no turn at all.
TEST(TurnByTurn, Level30SpinnerIsAHalfTurnOnAfterEachHalfCycle) {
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
