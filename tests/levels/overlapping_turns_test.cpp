// Turns that run on past their step: one cut short where it stands by the next turn of its object
// (Level_104), and ones that go on beside the next step's tweens on other objects and still reach
// their full angle (Level_9, Level_152, Level_189, Level_273).
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "level_tables.h"

using namespace testing_support;

namespace {

// The requests of one frame.
class Requests : public LevelTrace {
 public:
  struct Request {
    std::string object;
    steps::Call call;
  };
  void started(const LevelScript&) override {}
  void requested(const LevelScript&, const RoutineTable&, const steps::Tween& t, engine::Vec3) override {
    frame.push_back({t.object, t.call});
  }
  void waits(const LevelScript&, const RoutineTable&, float) override {}
  std::vector<Request> frame;
};

TEST(OverlappingTurns, Level104EachShortTurnCutsTheLongTurnBeforeItShortAndTheCycleTurnsLessThanItsTable) {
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

TEST(OverlappingTurns, Level189PlumTurnRunsOnIntoTheNextStepAndStillReachesItsFullAngle) {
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

// Level_9's plum starts each turn half a second into its step and is still turning when the bombs
// pull in at the next step; it is left alone until that turn has ended.
TEST(OverlappingTurns, Level9PlumIsStillTurningWhenTheBombsPullIn) {
  for (float v : {0.25f, 0.75f}) {
    SCOPED_TRACE(v);
    LevelRun run(9, v, false);
    Requests requests;
    run.script->set_trace(&requests);
    const engine::Transform& plum = run.script->find_reference("moverPlum")->get()->transform();
    std::vector<double> pulls_in;  // the plum's rotation whenever the bombs pull in
    std::vector<double> turned;    // ... and in the frame of each of its turn requests
    for (int f = 0; f < 60 * 13; ++f) {
      requests.frame.clear();
      run.world.step_frame();
      if (requests.frame.empty()) continue;
      if (requests.frame.front().object == "moverPlum") {
        turned.push_back(plum.local_rotation());
      } else if (requests.frame.size() == 4) {
        pulls_in.push_back(plum.local_rotation());
      }
    }
    // O1 at 0; C2 at 2, 8; C4 at 5, 11 s. The bombs pull in at 0.5, 3.5, 6.5, 9.5 and 12.5 s.
    ASSERT_EQ(turned.size(), 5u);
    ASSERT_EQ(pulls_in.size(), 5u);
    const double dir = v < 0.5f ? -1 : 1;
    EXPECT_LT(angle_apart(pulls_in[0], turned[0]), 1e-3) << "the opening turn is still in its delay";
    // Each 270-degree turn is one second into its 1.5 s run when the bombs pull in (easeInSine at
    // 2/3: half its angle), and whole by the plum's next request.
    for (std::size_t k = 1; k < 5; ++k) {
      const double angle = (k % 2 == 1 ? 270 : -270) * dir;
      EXPECT_GT(angle_apart(pulls_in[k], turned[k]), 100) << "turn " << k;
      EXPECT_GT(angle_apart(pulls_in[k], turned[k] + angle), 100) << "turn " << k;
      if (k + 1 < turned.size()) {
        EXPECT_LT(angle_apart(turned[k + 1], turned[k] + angle), 0.01) << "turn " << k;
      }
    }
    EXPECT_LT(angle_apart(turned[1], turned[0] - 90 * dir), 0.01) << "the opening's quarter turn";
  }
}

// Level_152: the satellites that start 0.4 s late turn 0.1 s into the hubs' step, which tweens
// only the hubs, and end their whole turn there; those that start 0.3 s late end exactly as the
// hubs' step begins.
TEST(OverlappingTurns, Level152TurnsThatOutlastTheirStepRunOnInFull) {
  for (float v : {0.25f, 0.75f}) {
    SCOPED_TRACE(v);
    LevelRun run(152, v, false);
    auto rotation = [&run](const char* o) {
      return run.script->find_reference(o)->get()->transform().local_rotation();
    };
    const double start2 = rotation("mover2"), start3 = rotation("mover3"), hub = rotation("moverMain");
    run.world.step_frame();  // step 1
    do {
      run.recorder.log.clear();
      run.world.step_frame();
    } while (run.recorder.log.empty());
    // Step 2 has just started: mover3 has made its whole turn, mover2 and moverPlum2 are still turning.
    ASSERT_FALSE(run.recorder.log.empty());
    EXPECT_LT(angle_apart(rotation("mover3"), start3), 1e-3);
    EXPECT_GT(angle_apart(rotation("mover2"), start2), 1.0);
    EXPECT_GT(angle_apart(rotation("moverPlum2"), start2), 1.0);
    run.world.run_for(0.2);
    EXPECT_LT(angle_apart(rotation("mover2"), start2), 1e-3);
    EXPECT_LT(angle_apart(rotation("moverPlum2"), start2), 1e-3);
    run.world.run_for(1.2);  // the hubs have turned two thirds of a turn and a third back
    EXPECT_LT(angle_apart(rotation("moverMain"), hub + (v < 0.5f ? 120 : -120)), 1e-3);
  }
}

// Level_273: mover2's whole turn runs 0.1 s into the hub step and, with nothing there to cut it
// short, completes; mover3's ends just as the hub step begins.
TEST(OverlappingTurns, Level273SatelliteTurnsRunIntoTheHubStepAndComplete) {
  for (float v : {0.25f, 0.75f}) {
    SCOPED_TRACE(v);
    LevelRun run(273, v, false);
    auto rot = [&](const char* o) {
      return run.script->find_reference(o)->get()->transform().local_rotation();
    };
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

}  // namespace
