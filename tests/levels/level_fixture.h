#pragma once
// A level running headless in a world of its own, with every request and wait recorded.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/levels/level_templates.h"
#include "engine/scene/world.h"
#include "levels/level_script.h"

struct Recorded {
  std::uint64_t frame;
  std::string routine;
  bool is_wait;
  steps::Call call;
  std::string object;
  engine::Vec3 vector;
  float time, delay, wait;
  EaseType ease = EaseType::linear;
};

class Recorder : public LevelTrace {
 public:
  void started(const LevelScript&) override { ++starts; }
  void requested(const LevelScript&, const RoutineTable& r, const steps::Tween& t, engine::Vec3 v) override {
    log.push_back({frame(), r.name, false, t.call, t.object, v, t.time.value, t.delay.value, 0, t.ease});
  }
  void waits(const LevelScript&, const RoutineTable& r, float s) override {
    log.push_back({frame(), r.name, true, steps::Call::RotateAdd, "", {}, 0, 0, s});
  }
  std::size_t requests() const {
    std::size_t n = 0;
    for (const Recorded& e : log) n += e.is_wait ? 0 : 1;
    return n;
  }
  int starts = 0;
  std::vector<Recorded> log;

 private:
  static std::uint64_t frame() { return engine::World::current().clock().frame(); }
};

/// Level N's template instantiated with the start draw forced to v; `start` runs its first frame.
struct LevelRun {
  LevelRun(int level, float v, bool start = true) {
    world.random().script(v);
    auto tmpl = level_template(level);
    if (!tmpl) return;
    root = &world.instantiate(*tmpl);
    script = root->get_component<LevelScript>();
    if (script) script->set_trace(&recorder);
    if (start) world.step_frame();
  }
  engine::World world;
  Recorder recorder;
  engine::GameObject* root = nullptr;
  LevelScript* script = nullptr;
};
