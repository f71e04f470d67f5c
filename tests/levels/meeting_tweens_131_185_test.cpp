// Levels 131 to 185 whose tweens meet: a turn or move that lasts exactly as long as its step ends
// in the frame in which the next one on the same object starts, and one that outlasts its step
// runs on beside the next step's tweens on other objects.
#include <gtest/gtest.h>

#include <cmath>

#include "level_fixture.h"

namespace {

double angle_between(double a, double b) {
  double d = std::fmod(std::fabs(a - b), 360.0);
  return std::min(d, 360.0 - d);
}

// Back to back: in the frame each new tween on `object` starts, the one before has applied all of
// itself (the new one, whose ease is 0 at progress 0, has not moved it yet): the object stands at
// the previous target, or turned by every earlier turn.
TEST(MeetingTweens, EachTweenThatLastsItsStepIsCompleteWhenTheNextStarts) {
  struct Case {
    int level;
    const char* object;
  };
  for (Case c : {Case{131, "mover1"}, Case{170, "mover2"}, Case{134, "mover1"}, Case{136, "moverPl"},
                 Case{145, "mover2"}, Case{161, "mover1"}, Case{165, "mover"}, Case{168, "mover1"},
                 Case{175, "mover2_2"}, Case{178, "mover1"}}) {
    for (float v : {0.25f, 0.75f}) {
      SCOPED_TRACE(testing::Message() << "Level_" << c.level << " " << c.object << " v " << v);
      LevelRun run(c.level, v, false);
      engine::GameObject& o = *run.script->find_reference(c.object)->get();
      double turned = o.transform().local_rotation();
      bool moved = false;
      engine::Vec3 target{};
      int checked = 0;
      for (int frame = 0; frame < 60 * 40; ++frame) {
        run.world.step_frame();
        for (const Recorded& e : run.recorder.log) {
          if (e.is_wait || e.object != c.object) continue;
          if (e.call == steps::Call::RotateAdd) {
            EXPECT_LT(angle_between(o.transform().local_rotation(), turned), 1e-3);
            turned += e.vector.z;
          } else {
            if (moved) {
              EXPECT_NEAR(o.transform().position().x, target.x, 1e-5);
              EXPECT_NEAR(o.transform().position().y, target.y, 1e-5);
            }
            moved = true;
            target = e.vector;
          }
          ++checked;
        }
        run.recorder.log.clear();
      }
      EXPECT_GT(checked, 20);
    }
  }
}

// Level_152: the satellites that start 0.4 s late turn 0.1 s into the hubs' step, which tweens
// only the hubs, and end their whole turn there; those that start 0.3 s late end exactly as the
// hubs' step begins.
TEST(MeetingTweens, Level152TurnsThatOutlastTheirStepRunOnInFull) {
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
    EXPECT_LT(angle_between(rotation("mover3"), start3), 1e-3);
    EXPECT_GT(angle_between(rotation("mover2"), start2), 1.0);
    EXPECT_GT(angle_between(rotation("moverPlum2"), start2), 1.0);
    run.world.run_for(0.2);
    EXPECT_LT(angle_between(rotation("mover2"), start2), 1e-3);
    EXPECT_LT(angle_between(rotation("moverPlum2"), start2), 1e-3);
    run.world.run_for(1.2);  // the hubs have turned two thirds of a turn and a third back
    EXPECT_LT(angle_between(rotation("moverMain"), hub + (v < 0.5f ? 120 : -120)), 1e-3);
  }
}

}  // namespace
