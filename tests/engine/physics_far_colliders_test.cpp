// Colliders far from every dynamic body are left out of the broad phase; these check that they still
// meet a body in the very step they come to it, however they come, and that a body at rest is
// still pushed out of a solid collider.
#include <gtest/gtest.h>

#include <functional>

#include "support/physics_scene.h"

namespace {

using engine::GameObject;
using engine::World;
using test::log_of;

/// Steps frames until one fixed step has run.
void one_fixed_step(World& world) {
  const std::uint64_t before = world.system<engine::Physics>().steps();
  while (world.system<engine::Physics>().steps() == before) world.step_frame();
}

struct Approach {
  const char* name;
  std::function<void(GameObject&sensor, GameObject&hub)> come, leave;
};

TEST(PhysicsFarColliders, AFarSensorMeetsARestingBodyInTheStepItComesToIt) {
  const Approach cases[] = {
      {"moved onto it",
       [](GameObject& s, GameObject&) {
         s.transform().set_position({0.1f, 0, 0});
       },
       [](GameObject& s, GameObject&) {
         s.transform().set_position({9, 0, 0});
       }},
      {"grown over it",
       [](GameObject& s, GameObject&) {
         s.transform().set_local_scale({30, 30, 1});
       },
       [](GameObject& s, GameObject&) {
         s.transform().set_local_scale({1, 1, 1});
       }},
      {"turned onto it by its parent", [](GameObject&, GameObject& hub) { hub.transform().set_rotation(90); },
       [](GameObject&, GameObject& hub) { hub.transform().set_rotation(0); }},
  };
  for (const Approach& a : cases) {
    SCOPED_TRACE(a.name);
    World world;
    test::physics_without_gravity(world);
    GameObject& hub = world.create_object("hub");
    hub.transform().set_position({0, -6, 0});
    // 6 units to the right of the hub, 6 away from the body: turned by 90 degrees it sits on it.
    GameObject& fruit = test::sensor(world, "fruit", {6, -6, 0}, 0.3f, &hub);
    auto& blade = test::flyer(world, "blade", {0, 0, 0});
    blade.set_radius(0.1f);
    world.run_for(0.5);
    ASSERT_EQ(log_of(fruit).story(), "");
    a.come(fruit, hub);
    one_fixed_step(world);
    EXPECT_EQ(log_of(fruit).story(), "+blade");
    world.run_for(0.5);
    a.leave(fruit, hub);
    one_fixed_step(world);
    EXPECT_EQ(log_of(fruit).story(), "+blade -blade");
    EXPECT_EQ(log_of(blade).story(), "+fruit -fruit");
  }
}

TEST(PhysicsFarColliders, ABodyAtRestIsPushedOutOfASolidColliderMovedOntoIt) {
  World world;
  test::physics_without_gravity(world);
  GameObject& wall = world.create_object("wall");
  wall.transform().set_position({8, 0, 0});
  wall.add_component<engine::BoxCollider>().set_size({1, 1});
  auto& ball = test::flyer(world, "ball", {0, 0, 0});
  ball.set_radius(0.3f);
  world.run_for(0.5);
  wall.transform().set_position({0.5f, 0, 0});
  world.run_for(0.5);
  EXPECT_LT(ball.transform().position().x, -0.1f);
}

}  // namespace
