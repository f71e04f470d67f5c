// Cost of drawing a frame: a level-sized scene (200 shapes, 20 world texts, a canvas with a bar,
// texts and buttons) through the software renderer off-screen, and through the headless back end
// (gathering, ordering and tessellation alone).
#include <benchmark/benchmark.h>

#include "engine/render/button.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/headless_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/sdl_renderer.h"
#include "engine/render/shape_renderer.h"
#include "engine/render/text_label.h"
#include "engine/scene/world.h"

namespace {

using namespace engine;

// Both benchmarks call this, so they draw the same scene and their times can be compared. World
// objects sit a few units from the origin, while the canvas children use positions in the
// hundreds.
void build(World& w) {
  w.create_object("Main Camera").add_component<Camera>().background = {0.1f, 0.15f, 0.2f, 1};
  for (int k = 0; k < 200; ++k) {
    GameObject& g = w.create_object("shape");
    // Ten columns by twenty rows; k / 10 is an integer division, so k = 57 lands in column 7, row
    // 5, at (1.35, -2.25).
    g.transform().set_position({-2.5f + (k % 10) * 0.55f, -4.5f + (k / 10) * 0.45f, 0});
    g.transform().set_rotation(k * 7.0);
    // The remainder picks exactly one kind per object: 200 objects give 50 of each, and two
    // created in a row always differ in kind.
    if (k % 4 == 0) g.add_component<CircleRenderer>(0.2f, Color{1, 0.5f, 0.1f, 1});
    if (k % 4 == 1) g.add_component<RectRenderer>(Vec2{0.4f, 0.1f}, Color{0.6f, 0.4f, 0.3f, 1});
    if (k % 4 == 2) g.add_component<CapsuleRenderer>(Vec2{0.5f, 0.12f}, Color{0.9f, 0.9f, 0.9f, 1});
    if (k % 4 == 3) g.add_component<RingRenderer>(0.2f, 0.04f, Color{0.2f, 0.8f, 0.3f, 0.7f});
  }
  for (int k = 0; k < 20; ++k) {
    GameObject& t = w.create_object("text");
    t.transform().set_position({-2 + (k % 5) * 1.0f, -1 + (k / 5) * 0.8f, 0});
    t.add_component<TextLabel>("+" + std::to_string(k + 1), 0.4f, Color{1, 1, 0.5f, 1});
  }
  GameObject& canvas = w.create_object("Canvas");
  canvas.add_component<Canvas>();
  GameObject& bar = w.create_object("bar", &canvas);
  // With a height of 70 the bar spans y from 410 to 480, and 480 is half the 960 pixels of the
  // software target.
  bar.transform().set_local_position({0, 445, 0});
  bar.add_component<RectRenderer>(Vec2{540, 70}, Color{0, 0, 0, 0.5f});
  w.create_object("level", &bar).add_component<TextLabel>("Level 120", 30);
  for (int k = 0; k < 3; ++k) {
    GameObject& b = w.create_object("button", &canvas);
    b.transform().set_local_position({-150.0f + k * 150, -400, 0});
    add_button(
        b, {120, 60}, {0.2f, 0.45f, 0.5f, 1}, [] {}, "Go", 26);
  }
}

void BM_DrawSoftware(benchmark::State& state) {
  World world;
  build(world);
  auto r = SdlRenderer::offscreen(540, 960);
  RenderSystem& rs = world.system<RenderSystem>();
  // The world is not stepped between passes, so the timing covers draw and present alone, without
  // game logic.
  for (auto _ : state) {
    rs.draw(*r);
    r->present();
  }
  // These are the figures of the last draw, not a sum over the iterations.
  state.counters["triangles"] = static_cast<double>(rs.last_stats().triangles);
}
BENCHMARK(BM_DrawSoftware)->Unit(benchmark::kMillisecond);

void BM_DrawHeadless(benchmark::State& state) {
  World world;
  build(world);
  HeadlessRenderer r;
  RenderSystem& rs = world.system<RenderSystem>();
  for (auto _ : state) rs.draw(r);
}
BENCHMARK(BM_DrawHeadless)->Unit(benchmark::kMicrosecond);

}  // namespace
