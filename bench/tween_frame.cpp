// Cost of the tweening facility: one tween phase with 10,000 running tweens of mixed kinds on 2,500
// objects, and one level step of 12 requests.

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "core/TweenExtensions.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_system.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using engine::World;
using TE = TweenExtensions;

constexpr int objects = 2500;

const EaseType curves[] = {EaseType::linear,         EaseType::easeInOutSine, EaseType::spring,
                           EaseType::easeOutBack,    EaseType::easeOutBounce, EaseType::easeInExpo,
                           EaseType::easeInOutCubic, EaseType::easeOutExpo};

// Four tweens per object, of four kinds: a turn, a move, a scale and (every other object) a punch
// or a shake. Long enough never to end while measured; a tenth of the objects sit under a parent.
void fill(World& world, std::vector<GameObject*>& all) {
  GameObject* parent = &world.create_object("parent");
  for (int i = 0; i < objects; ++i) {
    GameObject& g = world.create_object("o", i % 10 == 0 ? parent : nullptr);
    all.push_back(&g);
    const EaseType e = curves[i % 8];
    const float k = static_cast<float>(i % 17);
    TE::RotateAdd(&g, {0, 0, 90 + k}, 1e6f, 0, e);
    TE::MoveTo(&g, {k, -k, 0}, 1e6f, 0, e);
    TE::ScaleTo(&g, {2, 2, 1}, 1e6f, 0, e);
    if (i % 2 == 0) {
      TE::PunchScale(&g, {0.2f, 0.2f, 0}, 1e6f, 0);
    } else {
      TE::ShakeScale(&g, {0.1f, 0.1f, 0}, 1e6f, 0);
    }
  }
}

// Frames of one tween phase each; ns_per_tween is the time of one divided by the running tweens.
void BM_TweenPhase10k(benchmark::State& state) {
  World world;
  std::vector<GameObject*> all;
  fill(world, all);
  auto& tweens = world.system<engine::TweenSystem>();
  world.clock().advance();  // start them all running
  tweens.tween_phase(world.delta_time());
  const std::size_t running = tweens.running_count();
  for (auto _ : state) {
    world.clock().advance();
    tweens.tween_phase(world.delta_time());
    benchmark::ClobberMemory();
  }
  state.counters["running"] = static_cast<double>(running);
  state.counters["ns_per_tween"] =
      benchmark::Counter(static_cast<double>(running) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_TweenPhase10k)->Unit(benchmark::kMicrosecond);

// A level step: six turns and six moves requested in one frame, on objects whose tweens of the
// step before still run, so that each start of running cancels an older tween (the arguments
// alternate in sign).
void request_step(const std::vector<GameObject*>& movers, float dir) {
  for (std::size_t i = 0; i < 6; ++i) TE::RotateAdd(movers[i], {0, 0, dir * -120}, 1.3f, 0, EaseType::spring);
  for (std::size_t i = 6; i < 12; ++i)
    TE::MoveTo(movers[i], {1.85f * dir, 3.6f, 0}, 0.425f, 0, EaseType::easeInOutSine);
}

// One step after another. With manual time (argument 1) only the twelve requests are timed; without
// (argument 0) also the frame's tween phase that starts them: conflict rule, start values and first
// steps, and the twelve tweens they replace.
void BM_LevelStep(benchmark::State& state) {
  World world;
  std::vector<GameObject*> movers;
  for (int i = 0; i < 12; ++i) movers.push_back(&world.create_object("mover"));
  auto& tweens = world.system<engine::TweenSystem>();
  float dir = 1;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    request_step(movers, dir);
    const auto t1 = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    world.clock().advance();
    tweens.tween_phase(world.delta_time());
    dir = -dir;
  }
  state.counters["tweens"] = static_cast<double>(tweens.count());
}
BENCHMARK(BM_LevelStep)->ArgName("requests_only")->Arg(1)->UseManualTime();
BENCHMARK(BM_LevelStep)->ArgName("requests_only")->Arg(0);

}  // namespace
