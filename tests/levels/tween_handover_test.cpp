// Levels whose next turn or move of an object starts in the very frame in which the previous one
// ends, and Level_9, whose turns run on past their step: each tween must hand over only once it
// has applied its whole angle or reached its target.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/tween/ease.h"
#include "level_fixture.h"
#include "support/angles.h"

using steps::Call;
using testing_support::angle_apart;

namespace {

struct Request {
  std::string object;
  Call call;
  engine::Vec3 vector;
  float first_progress;  // the curve at progress 0 when the tween runs from its request's frame
};

// The requests of one frame, with the curve's value in their first running frame.
class Requests : public LevelTrace {
 public:
  void started(const LevelScript&) override {}
  void requested(const LevelScript&, const RoutineTable&, const steps::Tween& t, engine::Vec3 v) override {
    const float f0 = t.delay.value > 0 ? 0.0f : engine::ease_at(static_cast<engine::Ease>(t.ease), 0);
    frame.push_back({t.object, t.call, v, f0});
  }
  void waits(const LevelScript&, const RoutineTable&, float) override {}
  std::vector<Request> frame;
};

// Where an object stood in the frame of its last request of each kind, and what that request asked.
struct LastTurn {
  double rotation;
  Request request;
};

class HandOver : public ::testing::TestWithParam<int> {};

// Three cycles of the level in both draws: in the frame of each turn request the object stands
// turned by the whole previous angle since the previous request, plus the new turn's first step;
// in the frame of each move request it stands on the previous target, plus the new move's first
// step.
TEST_P(HandOver, EachTurnAndMoveIsCompleteWhenTheNextOfItsKindStarts) {
  const int n = GetParam();
  for (float v : {0.25f, 0.75f}) {
    SCOPED_TRACE(v);
    LevelRun run(n, v, false);
    Requests requests;
    run.script->set_trace(&requests);
    float longest = 0;
    for (const RoutineTable* r : run.script->running_routines()) longest = std::max(longest, r->cycle_seconds(run.script->flag()));
    std::map<std::string, LastTurn> turns;
    std::map<std::string, engine::Vec3> targets;
    int handovers = 0;
    for (int f = 0; f < static_cast<int>(3 * longest * 60) + 60; ++f) {
      requests.frame.clear();
      run.world.step_frame();
      for (const Request& q : requests.frame) {
        SCOPED_TRACE(q.object + " in frame " + std::to_string(f));
        const engine::Transform& t = run.script->find_reference(q.object)->get()->transform();
        if (q.call == Call::RotateAdd) {
          const double now = t.local_rotation();
          if (auto last = turns.find(q.object); last != turns.end()) {
            const Request& p = last->second.request;
            const double want = last->second.rotation + p.vector.z * (1 - p.first_progress) + q.vector.z * q.first_progress;
            EXPECT_LT(angle_apart(now, want), 0.01);
            ++handovers;
          }
          turns[q.object] = {now, q};
        } else {
          if (auto last = targets.find(q.object); last != targets.end()) {
            const engine::Vec3 p = last->second;
            EXPECT_NEAR(t.position().x, p.x + (q.vector.x - p.x) * q.first_progress, 1e-4);
            EXPECT_NEAR(t.position().y, p.y + (q.vector.y - p.y) * q.first_progress, 1e-4);
            EXPECT_NEAR(t.position().z, 0, 1e-6);
            ++handovers;
          }
          targets[q.object] = q.vector;
        }
      }
    }
    EXPECT_GT(handovers, 20);
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, HandOver, ::testing::Values(7, 9, 25, 46, 72, 90, 100),
                         [](const ::testing::TestParamInfo<int>& i) { return "Level_" + std::to_string(i.param); });

// Level_9's plum starts each turn half a second into its step and is still turning when the bombs
// pull in at the next step; it is left alone until that turn has ended.
TEST(HandOver, Level9PlumIsStillTurningWhenTheBombsPullIn) {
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

}  // namespace
