// What the descriptions of the sliders, walkers, morphs and hubs of levels 201 to 301 (and the
// spare Level_398) say beyond their tables: moves that end in the frame the next one starts, a turn
// that runs into the next step, and the exact relation of the mirror choices.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "level_fixture.h"
#include "levels/registry.h"

using steps::Call;
using steps::Point;
using steps::Step;
using steps::Tween;

namespace {

std::vector<const Step*> expanded(const steps::Steps& run) {
  std::vector<const Step*> out;
  for (const Step& s : run.list())
    for (int k = 0; k < s.repeat; ++k) out.push_back(&s);
  return out;
}

engine::Vec3 position_of(const LevelRun& run, const char* object) {
  return run.script->find_reference(object)->get()->transform().position();
}

// Moves that last exactly as long as their step: each is under way half-way through its step (not
// dropped for being equal to the one before) and stands on its target in the last frame before
// the next step (not cut short).
TEST(Levels201To301, MovesThatEndAsTheNextStepStartsAreNeitherDroppedNorCutShort) {
  struct Case {
    int level;
    const char* routine;
    const char* object;
    int first_step, last_step;  // 1-based, in the cycle
  };
  for (const Case& c : {Case{215, "mover_1Routine", "mover1", 7, 10}, Case{215, "mover_1Routine", "mover2", 7, 10},
                        Case{243, "moversRoutine", "mover1", 1, 2}, Case{243, "moversRoutine", "mover2", 1, 2}}) {
    SCOPED_TRACE(std::to_string(c.level) + " " + c.object);
    LevelRun run(c.level, 0.25f);
    const RoutineTable* r = run.script->running_routines()[0];
    ASSERT_EQ(r->name, c.routine);
    const std::vector<const Step*> cycle = expanded(r->cycle);
    const int n = static_cast<int>(cycle.size());
    // The frames in which the steps start, over three cycles.
    std::vector<std::uint64_t> starts;
    std::vector<std::vector<engine::Vec3>> seen;  // position after every frame, by frame
    const std::uint64_t first = run.world.clock().frame();
    while (starts.size() < static_cast<std::size_t>(3 * n + 1)) {
      seen.push_back({position_of(run, c.object)});
      for (const Recorded& e : run.recorder.log)
        if (e.is_wait && e.routine == c.routine) starts.push_back(e.frame);
      run.recorder.log.clear();
      run.world.step_frame();
    }
    auto at = [&](std::uint64_t frame) { return seen[static_cast<std::size_t>(frame - first)][0]; };
    for (int i = 0; i + 1 < static_cast<int>(starts.size()); ++i) {
      const int k = i % n;  // 0-based step of the cycle
      if (k + 1 < c.first_step || k + 1 > c.last_step || i < n) continue;  // from the second cycle on
      const Tween* move = nullptr;
      for (const Tween& t : cycle[static_cast<std::size_t>(k)]->tweens)
        if (t.object == c.object && t.call == Call::MoveTo) move = &t;
      ASSERT_NE(move, nullptr);
      const engine::Vec3 before = at(starts[static_cast<std::size_t>(i)] - 1);
      const engine::Vec3 mid = at((starts[static_cast<std::size_t>(i)] + starts[static_cast<std::size_t>(i + 1)]) / 2);
      const engine::Vec3 end = at(starts[static_cast<std::size_t>(i + 1)] - 1);
      const float span = std::hypot(move->point.x - before.x, move->point.y - before.y);
      ASSERT_GT(span, 0.1f) << "step " << k + 1 << " should move";
      EXPECT_GT(std::hypot(mid.x - before.x, mid.y - before.y), 0.2f * span) << "step " << k + 1 << " is not under way";
      EXPECT_NEAR(end.x, move->point.x, 0.02) << "step " << k + 1;
      EXPECT_NEAR(end.y, move->point.y, 0.02) << "step " << k + 1;
    }
  }
}

// Level_273: mover2's whole turn runs 0.1 s into the hub step and, with nothing there to cut it
// short, completes; mover3's ends just as the hub step begins.
TEST(Levels201To301, Level273SatelliteTurnsRunIntoTheHubStepAndComplete) {
  for (float v : {0.25f, 0.75f}) {
    SCOPED_TRACE(v);
    LevelRun run(273, v, false);
    auto rot = [&](const char* o) { return run.script->find_reference(o)->get()->transform().local_rotation(); };
    const double start2 = rot("mover2"), start3 = rot("mover3"), hub = rot("moverMain");
    run.world.step_frame();
    const float dir = run.script->drawn().dir;
    run.world.run_for(2.05);  // 0.05 s into the hub step
    auto off = [](double a, double b) {
      double d = std::fmod(std::fabs(a - b), 360.0);
      return std::min(d, 360.0 - d);
    };
    EXPECT_GT(off(rot("mover2"), start2), 1.0) << "mover2 is still turning";
    EXPECT_LT(off(rot("mover3"), start3), 1e-3);
    run.world.run_for(0.2);
    EXPECT_LT(off(rot("mover2"), start2), 1e-3) << "a whole turn, completed";
    run.world.run_for(0.7);  // the hub's turn back (0.85 s) is over: -240 + 120, times dir
    EXPECT_LT(off(rot("moverMain"), hub - 120.0 * dir), 1e-3);
  }
}

// Level_240 and Level_286: in both pairs every step moves each walker one corner on, the way its
// spin of that step says: +270 top, right, bottom, left; -270 the other way round. The second pair
// passes through the first's layouts after every even step.
TEST(Levels201To301, WalkersGoOneCornerTheWayTheirSpinTurns) {
  const std::vector<Point> ring = {{0, 3.5}, {1.9, 1.6}, {0, -0.3}, {-1.9, 1.6}};  // top, right, bottom, left
  auto index = [&ring](Point p) {
    return static_cast<int>(std::find(ring.begin(), ring.end(), p) - ring.begin());
  };
  for (int level : {240, 286}) {
    std::map<bool, std::vector<std::vector<int>>> layouts;  // per pair, per step, per walker
    for (float v : {0.25f, 0.75f}) {
      SCOPED_TRACE(std::to_string(level) + (v < 0.5f ? " first pair" : " mirror pair"));
      LevelRun run(level, v, false);
      const std::vector<const RoutineTable*> pair = run.script->routines_in_start_order(v < 0.5f);
      ASSERT_EQ(pair.size(), 2u);
      EXPECT_EQ(pair[0]->name, v < 0.5f ? "rotatorRoutine" : "rotator_False_Routine");
      const auto spins = expanded(pair[0]->cycle), moves = expanded(pair[1]->cycle);
      ASSERT_EQ(spins.size(), 14u);
      ASSERT_EQ(moves.size(), 14u);
      auto& mine = layouts[v < 0.5f];
      for (const Step* s : moves) {
        mine.emplace_back();
        for (const Tween& t : s->tweens) mine.back().push_back(index(t.point));
      }
      int turned = 0;
      for (std::size_t k = 0; k < 14; ++k) {
        const float angle = spins[k]->tweens[0].angle.eval({});
        turned += static_cast<int>(angle);
        const int step = angle > 0 ? 1 : 3;
        for (std::size_t w = 0; w < 4; ++w) {
          const int from = mine[(k + 13) % 14][w], to = mine[k][w];
          ASSERT_LT(to, 4) << "step " << k + 1 << " leaves the diamond";
          EXPECT_EQ(to, (from + step) % 4) << "walker " << w + 1 << " in step " << k + 1;
        }
      }
      EXPECT_EQ(turned, v < 0.5f ? 2160 : -2160);
    }
    for (std::size_t k = 1; k < 14; k += 2) EXPECT_EQ(layouts[true][k], layouts[false][k]) << "step " << k + 1;
  }
}

// Level_236: the flag's two cycles send the bombs to mirror-image rectangle patterns, turn every
// object the other way, and keep every other target with its step.
TEST(Levels201To301, Level236CyclesAreMirrorImages) {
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

TEST(Levels201To301, Level398HasATemplateOutsideTheSlots) {
  ASSERT_TRUE(is_level_number(398));
  LevelRun run(398, 0.25f);
  ASSERT_NE(run.script, nullptr);
  EXPECT_EQ(run.script->number(), 398);
  EXPECT_EQ(run.script->drawn().dir, 180.0f) << "the positive value comes first";
  for (const engine::Template& t : level_slots()) EXPECT_NE(t.name, "Level_398");
}

}  // namespace
