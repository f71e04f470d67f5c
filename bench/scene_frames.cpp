// The game's own scene, frame by frame: level 45 (two wheels of fruits and bombs, the heaviest
// level to draw) during a shot, drawn by the software renderer at 540 x 960, and its game frames
// (logic alone); and the static start screen. Each sample is one frame; the counters give the
// median and the 99th percentile over all the frames of all the shots.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/real_scene.h"
#include "engine/render/render_system.h"
#include "engine/render/sdl_renderer.h"

namespace {

constexpr int level = 45;
// Pulled down and a little to the right: the blade flies up and to the left through the left wheel.
constexpr engine::Vec2 pull_to{0.45f, -4.8f};
// Frames after the release: the flight, the bursts and the decision (0.32 s), and the effects after.
constexpr int shot_frames = 40;

// One shot after another, each in a fresh scene (not timed). `frame` is called for every frame from
// the release on and returns the seconds it timed; the benchmark's own time is their sum.
template <class Frame>
void shots(benchmark::State& state, Frame&& frame, const char* suffix) {
  std::vector<double> samples;
  std::unique_ptr<bench::RealScene> scene;
  int left = 0;
  for (auto _ : state) {
    if (left == 0) {
      scene.reset();
      scene = std::make_unique<bench::RealScene>(level);
      scene->play();
      scene->pull_and_release(pull_to);
      left = shot_frames;
    }
    const double s = frame(*scene);
    state.SetIterationTime(s);
    samples.push_back(s);
    --left;
  }
  bench::report_percentiles(state, std::move(samples), suffix[0] == 'm' ? 1e3 : 1e6, suffix);
}

void BM_Level45ShotDrawSoftware(benchmark::State& state) {
  auto r = engine::SdlRenderer::offscreen(540, 960);
  double triangles = 0, frames = 0;
  shots(
      state,
      [&](bench::RealScene& s) {
        s.world.step_frame();
        engine::RenderSystem& rs = s.world.system<engine::RenderSystem>();
        const double t = bench::time_of([&] {
          rs.draw(*r);
          r->present();
        });
        triangles += static_cast<double>(rs.last_stats().triangles);
        ++frames;
        return t;
      },
      "ms");
  state.counters["triangles_per_frame"] = triangles / frames;
}
BENCHMARK(BM_Level45ShotDrawSoftware)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(800);

void BM_Level45ShotGameFrame(benchmark::State& state) {
  shots(
      state, [](bench::RealScene& s) { return bench::time_of([&] { s.world.step_frame(); }); }, "us");
}
BENCHMARK(BM_Level45ShotGameFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);

void BM_StartScreenDrawSoftware(benchmark::State& state) {
  bench::RealScene scene;
  auto r = engine::SdlRenderer::offscreen(540, 960);
  engine::RenderSystem& rs = scene.world.system<engine::RenderSystem>();
  std::vector<double> samples;
  for (auto _ : state) {
    scene.world.step_frame();
    const double t = bench::time_of([&] {
      rs.draw(*r);
      r->present();
    });
    state.SetIterationTime(t);
    samples.push_back(t);
  }
  bench::report_percentiles(state, std::move(samples), 1e3, "ms");
  state.counters["triangles_per_frame"] = static_cast<double>(rs.last_stats().triangles);
}
BENCHMARK(BM_StartScreenDrawSoftware)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(500);

}  // namespace
