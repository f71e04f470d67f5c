// Cost of the frame loop itself: per-frame behaviour updates and routine resumes.
#include <benchmark/benchmark.h>

#include "engine/behaviour.h"
#include "engine/scene/world.h"

namespace {

struct Spinner : engine::Behaviour {
  float angle = 0;
  void update() override { angle += 1.0f; }
};

engine::Routine tick(int* counter) {
  for (;;) {
    ++*counter;
    co_await engine::next_frame();
  }
}

engine::Routine sleeper() {
  for (;;) co_await engine::wait(1e9);
}

// One frame with 1,000 objects each running update() and 1,000 suspended routines that are not due.
void BM_FrameUpdates(benchmark::State& state) {
  engine::World world;
  for (int k = 0; k < 1000; ++k) {
    auto& s = world.create_object("o").add_component<Spinner>();
    s.start_routine(sleeper());
  }
  world.step_frame();
  for (auto _ : state) world.step_frame();
  state.counters["ns_per_update"] =
      benchmark::Counter(1000.0 * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameUpdates)->Unit(benchmark::kMicrosecond);

// One frame in which 1,000 routines are resumed.
void BM_RoutineResumes(benchmark::State& state) {
  engine::World world;
  int counter = 0;
  auto& owner = world.create_object("owner").add_component<Spinner>();
  for (int k = 0; k < 1000; ++k) owner.start_routine(tick(&counter));
  world.step_frame();
  for (auto _ : state) world.step_frame();
  benchmark::DoNotOptimize(counter);
  state.counters["ns_per_resume"] =
      benchmark::Counter(1000.0 * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RoutineResumes)->Unit(benchmark::kMicrosecond);

}  // namespace
