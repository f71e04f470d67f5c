// The cost of one whole shot: a blade pressed, pulled and released through a line of fruits, with
// its comet trail, bursts, splashes, decals and floating texts, until its decision. Reports the mean
// frame time of the shot's frames (about 25 at 60 frames per second).
#include <benchmark/benchmark.h>

#include <memory>

#include "content/blades.h"
#include "content/levels/parts.h"
#include "core/blade_rest.h"
#include "core/knife.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace {

void BM_ShotThroughFruits(benchmark::State& state) {
  const int fruits = static_cast<int>(state.range(0));
  std::int64_t frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto owner = std::make_unique<engine::World>();
    engine::World& world = *owner;
    engine::GameObject& cam = world.create_object("Main Camera");
    cam.transform().set_position({0, 0, content::camera_z});
    engine::Camera& camera = cam.add_component<engine::Camera>();
    engine::Template level{"level", [fruits](engine::GameObject& root) {
                             root.set_tag("level");
                             for (int k = 0; k < fruits; ++k)
                               make_fruit(root, {0, -1.2f + 0.62f * static_cast<float>(k)});
                             make_fruit(root, {2, 4});  // one left over: the shot does not end the level
                           }};
    world.instantiate(level);
    world.instantiate(content::blade_templates()[0], blade_rest_point);
    world.step_frame();
    state.ResumeTiming();
    world.input().push_pointer_down(camera.world_to_screen({0, -2.55f, 0}));
    world.step_frame();
    world.input().push_pointer_move(camera.world_to_screen({0, -5, 0}));
    world.step_frame();
    world.input().push_pointer_up(camera.world_to_screen({0, -5, 0}));
    frames += 2;
    while (world.find_first_of_type<knife>()) {
      world.step_frame();
      ++frames;
    }
    state.PauseTiming();
    owner.reset();
    state.ResumeTiming();
  }
  state.counters["frames_per_shot"] =
      benchmark::Counter(static_cast<double>(frames) / static_cast<double>(state.iterations()));
  state.counters["frame_time"] = benchmark::Counter(
      static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ShotThroughFruits)->Arg(3)->Arg(12)->Unit(benchmark::kMillisecond);

}  // namespace
