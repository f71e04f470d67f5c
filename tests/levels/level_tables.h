#pragma once
// Reading a running level for the tests: its first requests, its routines as flat data, and how
// one object's tweens meet over a stretch of its run.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/tween/ease.h"
#include "level_fixture.h"
#include "support/angles.h"

namespace testing_support {

/// The turns requested so far for `object`, in order: (frame, angle).
inline std::vector<std::pair<std::uint64_t, float>> turns_of(const Recorder& r, const std::string& object) {
  std::vector<std::pair<std::uint64_t, float>> out;
  for (const Recorded& e : r.log)
    if (!e.is_wait && e.call == steps::Call::RotateAdd && e.object == object)
      out.emplace_back(e.frame, e.vector.z);
  return out;
}

inline engine::Transform& transform_of(LevelRun& run, const char* field) {
  return run.script->find_reference(field)->get()->transform();
}

/// Steps frames until `object` has had `count` turns requested.
inline void run_until_turns(LevelRun& run, const std::string& object, std::size_t count) {
  for (int guard = 0; turns_of(run.recorder, object).size() < count; ++guard) {
    ASSERT_LT(guard, 100000);
    run.world.step_frame();
  }
}

/// A run's steps with their repeats written out.
inline std::vector<const steps::Step*> expanded(const steps::Steps& run) {
  std::vector<const steps::Step*> out;
  for (const steps::Step& s : run.list())
    for (int k = 0; k < s.repeat; ++k) out.push_back(&s);
  return out;
}

/// The first request of `object` in the recorder's log, or null.
inline const Recorded* first_request(const LevelRun& run, const std::string& object) {
  for (const Recorded& e : run.recorder.log)
    if (!e.is_wait && e.object == object) return &e;
  return nullptr;
}

/// A level's running routines as data: per step (repeats expanded) each tween's routine, object,
/// evaluated angle, time (through `time_map`), delay (through `delay_map`), ease and its step's wait
/// (through `time_map`).
using Flat = std::vector<std::tuple<std::string, std::string, float, float, float, EaseType, float>>;

inline Flat flatten(int level, float v, const std::function<float(float)>& time_map = nullptr,
                    const std::function<float(float)>& delay_map = nullptr) {
  LevelRun run(level, v);
  Flat out;
  for (const RoutineTable* r : run.script->running_routines())
    for (const steps::Step& s : r->cycle.list())
      for (int k = 0; k < s.repeat; ++k)
        for (const steps::Tween& t : s.tweens) {
          const float time = time_map ? time_map(t.time.value) : t.time.value;
          const float wait = time_map ? time_map(s.wait.value) : s.wait.value;
          const float delay = delay_map ? delay_map(t.delay.value) : t.delay.value;
          out.emplace_back(r->name, t.object, t.angle.eval(run.script->drawn()), time, delay, t.ease, wait);
        }
  return out;
}

/// Runs level `level` (draw v) for `seconds` and checks, in the frame each new tween on `object`
/// is asked for, that the ones before have applied all of themselves: the object stands turned by
/// every earlier turn and at the last move's target. The new tween has then put only what its ease
/// gives at progress 0 (2^-10 of the turn for easeInExpo, nothing for the others), which the check
/// allows for. Returns how many requests were checked.
inline int check_back_to_back(int level, float v, const std::string& object, double seconds) {
  struct Requests : LevelTrace {
    void started(const LevelScript&) override {}
    void requested(const LevelScript&, const RoutineTable&, const steps::Tween& t,
                   engine::Vec3 vec) override {
      if (t.object == object) log.emplace_back(t, vec);
    }
    void waits(const LevelScript&, const RoutineTable&, float) override {}
    std::string object;
    std::vector<std::pair<steps::Tween, engine::Vec3>> log;
  } requests;
  requests.object = object;
  LevelRun run(level, v, false);
  run.script->set_trace(&requests);
  engine::GameObject& o = *run.script->find_reference(object)->get();
  double turned = o.transform().local_rotation();
  bool moved = false;
  engine::Vec3 target{};
  int checked = 0;
  for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
    run.world.step_frame();
    for (const auto& [tween, vec] : requests.log) {
      if (tween.call == steps::Call::RotateAdd) {
        const double at_start = vec.z * engine::ease_at(static_cast<engine::Ease>(tween.ease), 0);
        EXPECT_LT(angle_apart(o.transform().local_rotation(), turned + at_start), 1e-3) << "frame " << frame;
        turned += vec.z;
      } else {
        if (moved) {
          EXPECT_NEAR(o.transform().position().x, target.x, 1e-5) << "frame " << frame;
          EXPECT_NEAR(o.transform().position().y, target.y, 1e-5) << "frame " << frame;
        }
        moved = true;
        target = vec;
      }
      ++checked;
    }
    requests.log.clear();
  }
  return checked;
}

}  // namespace testing_support
