// Every built level run headless for 60 s of game time: frames per second per level and in total.
#include <benchmark/benchmark.h>

#include "content/levels/level_templates.h"
#include "engine/scene/world.h"
#include "levels/registry.h"

namespace {

constexpr int frames_per_run = 60 * 60;  // 60 s at 1/60 s

void run_level(benchmark::State& state, int level) {
  const engine::Template tmpl = *level_template(level);
  for (auto _ : state) {
    engine::World world;
    world.random().script(0.25f);
    world.instantiate(tmpl);
    world.step_frames(frames_per_run);
  }
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(frames_per_run) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
}

void run_all(benchmark::State& state) {
  std::vector<engine::Template> all;
  for (const LevelEntry& e : level_scripts()) all.push_back(*level_template(e.number));
  for (auto _ : state) {
    for (const engine::Template& t : all) {
      engine::World world;
      world.random().script(0.25f);
      world.instantiate(t);
      world.step_frames(frames_per_run);
    }
  }
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(frames_per_run) * static_cast<double>(all.size()) *
                             static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
}

const bool registered = [] {
  for (const LevelEntry& e : level_scripts()) {
    benchmark::RegisterBenchmark(e.class_name, [n = e.number](benchmark::State& s) {
      run_level(s, n);
    })->Unit(benchmark::kMillisecond);
  }
  benchmark::RegisterBenchmark("all_levels", run_all)->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
