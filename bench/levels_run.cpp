// Every built level run headless for 60 s of game time: frames per second per level and in total;
// and all of them again with a resting blade's body and colliders where the blade rests in play
// (a dynamic body, so the level's colliders are placed wherever it could meet them).
#include <benchmark/benchmark.h>

#include "content/blades.h"
#include "content/levels/level_templates.h"
#include "core/blade_rest.h"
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

// The blade's body as it rests between shots, without its art and behaviour.
void add_resting_blade(engine::World& world) {
  engine::GameObject& g = world.create_object("blade");
  g.transform().set_position(blade_rest_point);
  content::add_blade_body(g);
}

void run_all(benchmark::State& state, bool with_blade) {
  std::vector<engine::Template> all;
  for (const LevelEntry& e : level_scripts()) all.push_back(*level_template(e.number));
  for (auto _ : state) {
    for (const engine::Template& t : all) {
      engine::World world;
      world.random().script(0.25f);
      world.instantiate(t);
      if (with_blade) add_resting_blade(world);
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
  benchmark::RegisterBenchmark("all_levels", run_all, false)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("all_levels_with_resting_blade", run_all, true)->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
