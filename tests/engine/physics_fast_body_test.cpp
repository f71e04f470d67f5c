#include <gtest/gtest.h>

#include "support/physics_scene.h"

namespace {

using engine::Body;
using engine::CapsuleCollider;
using engine::Physics;
using engine::World;

struct Shot {
  float mass, lateral, start_y;
};

// A blade launched as the game launches it (a force of 1750 for one step) at a small fruit. Returns
// the fruit's enters and exits.
std::pair<int, int> shoot(const Shot& s, int max_substeps) {
  World world;
  world.system<Physics>().set_max_substeps(max_substeps);
  auto& fruit = test::sensor(world, "fruit", {0, 3, 0}, 0.15f);
  auto& blade = test::flyer<CapsuleCollider>(world, "blade", {s.lateral, s.start_y, 0});
  blade.set_size({0.2f, 0.8f});
  auto& body = *blade.game_object().get_component<Body>();
  body.set_mass(s.mass);
  body.set_gravity_scale(0);
  body.add_force({0, 1750});
  world.run_for(0.3);
  return {test::log_of(fruit).enters(), test::log_of(fruit).exits()};
}

// Launch speeds of 35 to 175 units/s (up to 3.5 units per step, more than the blade and fruit
// together), every lateral offset that overlaps, and start points that put the step boundaries at
// every phase of the crossing.
TEST(PhysicsFastBody, EveryShotAcrossASmallSensorRegisters) {
  int shots = 0, missed_without_substeps = 0;
  for (float mass : {1.0f, 0.5f, 0.35f, 0.2f}) {
    for (int i = -4; i <= 4; ++i) {
      for (int k = 0; k < 25; ++k) {
        const Shot s{mass, 0.05f * static_cast<float>(i), -2.0f + 0.041f * static_cast<float>(k)};
        const auto [enters, exits] = shoot(s, 16);
        ASSERT_EQ(enters, 1) << "mass " << s.mass << " lateral " << s.lateral << " start " << s.start_y;
        ASSERT_EQ(exits, 1) << "mass " << s.mass << " lateral " << s.lateral << " start " << s.start_y;
        ++shots;
        if (mass == 0.2f && shoot(s, 1).first == 0) ++missed_without_substeps;
      }
    }
  }
  EXPECT_EQ(shots, 900);
  // Without substeps the same shots tunnel through: the sweep is a real test of them.
  EXPECT_GT(missed_without_substeps, 0);
}

TEST(PhysicsFastBody, SubstepsFollowTheFastestBody) {
  World world;
  auto& physics = test::physics_without_gravity(world);
  auto& blade = *test::flyer(world, "blade", {0, 0, 0}).game_object().get_component<Body>();
  world.step_frames(2);
  EXPECT_EQ(physics.last_substeps(), 1);
  blade.set_velocity({100, 0});  // 2 units per step: 8 substeps of 0.25
  world.step_frames(2);
  EXPECT_EQ(physics.last_substeps(), 8);
  blade.set_velocity({1000, 0});
  world.step_frames(2);
  EXPECT_EQ(physics.last_substeps(), 16);
  // Substepping also lifts Box2D's cap of 2 units per step.
  blade.set_velocity({150, 0});
  world.step_frames(2);
  EXPECT_NEAR(blade.velocity().x, 150, 1e-3);
}

}  // namespace
