// One game frame with 300 moving trigger colliders (fruits on ten turning platforms) and one blade
// flying back and forth through them leaving a puff per frame, physics included. Target: under 0.5 ms per frame.

#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/behaviour.h"
#include "engine/physics/body.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"

namespace {

struct Turn : engine::Behaviour {
  double degrees_per_frame = 1;
  void update() override { transform().rotate(degrees_per_frame); }
};

struct Hits : engine::Behaviour {
  long enters = 0;
  void on_trigger_enter(engine::Collider&) override { ++enters; }
};

// Flies across the field and is thrown back in when it leaves it, like a stream of shots.
struct Shots : engine::Behaviour {
  engine::Body* body = nullptr;
  int shot = 0;
  void start() override { launch(); }
  void update() override {
    // A comet-trail puff per frame, as a flying blade leaves: object churn must not cost physics.
    world().destroy(world().create_object("puff"), 0.3);
    const engine::Vec2 p = body->position();
    if (std::abs(p.x) > 6 || std::abs(p.y) > 8) launch();
  }
  void launch() {
    const float angle = 0.7f * static_cast<float>(shot++);
    body->set_position({0, -2.5f});
    body->set_velocity({0, 0});
    body->add_force({1750 * std::sin(angle) * 0.3f, 1750});
  }
};

void BM_PhysicsFrame(benchmark::State& state) {
  engine::World world;
  for (int p = 0; p < 10; ++p) {
    auto& platform = world.create_object("platform");
    platform.transform().set_position({-4.5f + p, 2.0f * static_cast<float>(p % 3) - 1, 0});
    platform.add_component<Turn>().degrees_per_frame = p % 2 ? 1.5 : -1;
    for (int f = 0; f < 30; ++f) {
      auto& fruit = world.create_object("fruit", &platform);
      const double a = f * 2 * 3.14159265 / 30;
      fruit.transform().set_local_position(
          {static_cast<float>(1.2 * std::cos(a)), static_cast<float>(1.2 * std::sin(a)), 0});
      fruit.set_tag("fruit");
      fruit.add_component<Hits>();
      auto& c = fruit.add_component<engine::CircleCollider>();
      c.set_radius(0.2f);
      c.set_trigger(true);
    }
  }
  auto& blade = world.create_object("blade");
  blade.set_tag("knife");
  auto& body = blade.add_component<engine::Body>();
  body.set_mass(1);
  auto& capsule = blade.add_component<engine::CapsuleCollider>();
  capsule.set_size({0.2f, 0.8f});
  blade.add_component<Hits>();
  blade.add_component<Shots>().body = &body;

  world.step_frames(60);  // settle: every fixture built
  const std::uint64_t steps_before = world.system<engine::Physics>().steps();
  const long hits_before = blade.get_component<Hits>()->enters;
  for (auto _ : state) world.step_frame();
  const auto frames = static_cast<double>(state.iterations());
  state.counters["steps_per_frame"] =
      static_cast<double>(world.system<engine::Physics>().steps() - steps_before) / frames;
  state.counters["hits_per_frame"] =
      static_cast<double>(blade.get_component<Hits>()->enters - hits_before) / frames;
  state.counters["colliders"] =
      static_cast<double>(world.system<engine::Physics>().active_colliders().size());
}
BENCHMARK(BM_PhysicsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
