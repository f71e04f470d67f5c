#pragma once
// The game's own scene in a benchmark's world: the start screen, a level loaded through the start
// button, and a shot fired from the blade's rest point; plus percentiles of timed samples, reported
// as counters (Google Benchmark's own statistics are over repetitions, not over frames).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "content/game_scene.h"
#include "core/knife.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/scene/world.h"

namespace bench {

class RealScene {
 public:
  /// The start screen, saved level `level` (1-based) chosen, after one second of game time.
  explicit RealScene(int level = 1) {
    world.log().set_sink([](engine::LogLevel, std::string_view) {});
    world.prefs().set_int("Level", level - 1);
    world.random().seed(45);
    content::build_game_scene(world);
    world.run_for(1);
  }

  /// Presses the start button: the saved level is loaded and a blade placed.
  void play() {
    tap("startFirstLevel");
    world.run_for(0.5);
  }

  /// Presses the resting blade and pulls it to `to` (world units) over a few frames; the shot flies
  /// at the release, which happens inside the last of the frames stepped here.
  void pull_and_release(engine::Vec2 to) {
    const engine::Vec2 rest{0, -2.5f};
    world.input().push_pointer_down(screen(rest));
    world.step_frame();
    for (int k = 1; k <= 3; ++k) {
      const float f = static_cast<float>(k) / 3.0f;
      world.input().push_pointer_move(screen(rest + (to - rest) * f));
      world.step_frame();
    }
    world.input().push_pointer_up(screen(to));
  }

  /// A blade flying or waiting for its decision.
  bool blade_alive() const { return world.find_first_of_type<knife>() != nullptr; }

  void tap(const std::string& name) {
    engine::GameObject* g = world.find(name);
    engine::Affine m;
    if (!g || !engine::local_to_view(*g, engine::Camera::main(), m)) {
      throw std::runtime_error("no object named " + name);
    }
    const engine::Vec3 p = m.apply({0, 0, 0});
    world.input().push_pointer_down({p.x, p.y});
    world.input().push_pointer_up({p.x, p.y});
    world.step_frames(2);
  }

  engine::Vec2 screen(engine::Vec2 w) const { return engine::Camera::main()->world_to_screen({w.x, w.y, 0}); }

  engine::World world;
};

/// Seconds of one call of `f`.
template <class F>
double time_of(F&& f) {
  const auto t0 = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

/// Puts the median and the 99th percentile of `seconds` into the counters, in `unit` (1e3: ms).
inline void report_percentiles(benchmark::State& state, std::vector<double> seconds, double unit,
                               const char* suffix) {
  if (seconds.empty()) return;
  std::sort(seconds.begin(), seconds.end());
  auto at = [&seconds](double q) {
    const auto i = static_cast<std::size_t>(std::ceil(q * static_cast<double>(seconds.size()))) - 1;
    return seconds[std::min(i, seconds.size() - 1)];
  };
  state.counters[std::string("p50_") + suffix] = at(0.50) * unit;
  state.counters[std::string("p99_") + suffix] = at(0.99) * unit;
  state.counters["samples"] = static_cast<double>(seconds.size());
}

}  // namespace bench
