#include <gtest/gtest.h>

#include <vector>

#include "support/physics_scene.h"

namespace {

using engine::Body;
using engine::BodyType;
using engine::ForceMode;
using engine::Physics;
using engine::Vec2;
using engine::World;

// A force acts for exactly one fixed step, whatever the substeps, and is then gone.
TEST(PhysicsBody, ForceForOneStepGivesFTimesStepOverMass) {
  struct Case {
    Vec2 force;
    float mass;
  };
  for (const Case& c :
       {Case{{1750, 0}, 1}, Case{{0, 1750}, 0.35f}, Case{{-1237.4f, 1237.4f}, 2.5f}, Case{{10, 0}, 0.1f}}) {
    World world;
    test::physics_without_gravity(world);
    auto& body = *test::flyer(world, "blade", {0, 0, 0}).game_object().get_component<Body>();
    body.set_mass(c.mass);
    body.add_force(c.force);
    world.step_frames(2);  // the first frame of 1/60 s runs no step, the second runs one
    ASSERT_EQ(world.system<Physics>().steps(), 1u);
    const float expected_x = c.force.x * 0.02f / c.mass, expected_y = c.force.y * 0.02f / c.mass;
    EXPECT_NEAR(body.velocity().x, expected_x, 1e-5f * std::abs(expected_x) + 1e-6f) << c.mass;
    EXPECT_NEAR(body.velocity().y, expected_y, 1e-5f * std::abs(expected_y) + 1e-6f) << c.mass;
    const Vec2 after_one = body.velocity();
    world.step_frames(12);  // ten more steps: the force is not applied again
    EXPECT_EQ(body.velocity(), after_one);
  }
}

TEST(PhysicsBody, ImpulseChangesSpeedAtOnce) {
  World world;
  test::physics_without_gravity(world);
  auto& body = *test::flyer(world, "b", {0, 0, 0}).game_object().get_component<Body>();
  body.set_mass(4);
  body.add_force({8, -2}, ForceMode::Impulse);
  EXPECT_EQ(body.velocity(), (Vec2{2, -0.5f}));
}

// Box2D would weigh a capsule of two circles and a box at the sum of their overlapping areas; the
// mass set on the body is what counts.
TEST(PhysicsBody, ExplicitMassOverridesTheCollidersArea) {
  World world;
  test::physics_without_gravity(world);
  auto& capsule = test::flyer<engine::CapsuleCollider>(world, "blade", {0, 0, 0});
  capsule.set_size({0.4f, 2.0f});
  auto& body = *capsule.game_object().get_component<Body>();
  body.set_mass(0.5f);
  world.step_frames(3);  // the fixtures are built at the first step
  body.add_force({100, 0});
  world.step_frames(2);
  EXPECT_NEAR(body.velocity().x, 100 * 0.02f / 0.5f, 1e-4f);
}

TEST(PhysicsBody, FiveStepsInEverySixFramesAtSixtyFps) {
  World world;
  auto& physics = world.system<Physics>();
  std::vector<std::uint64_t> steps;
  for (int i = 0; i < 600; ++i) {
    world.step_frame();
    steps.push_back(physics.steps());
  }
  EXPECT_EQ(physics.steps(), 500u);
  for (int i = 5; i < 600; i += 6) EXPECT_EQ(steps[i], static_cast<std::uint64_t>((i + 1) / 6 * 5)) << i;
}

TEST(PhysicsBody, DynamicBodyMovesItsObjectAndGravityScaleApplies) {
  World world;
  auto& falling = test::flyer(world, "falling", {0, 0, 3}).game_object();
  auto& floating = test::flyer(world, "floating", {5, 0, 0}, {1, 0}).game_object();
  floating.get_component<Body>()->set_gravity_scale(0);
  world.run_for(1.0);  // fifty steps
  EXPECT_NEAR(falling.transform().position().y, -0.5 * 9.81, 0.15);
  EXPECT_EQ(falling.transform().position().z, 3);
  EXPECT_NEAR(floating.transform().position().x, 6, 1e-4);
  EXPECT_NEAR(floating.transform().position().y, 0, 1e-6);
}

TEST(PhysicsBody, SetPositionMovesBodyAndObjectTogether) {
  World world;
  test::physics_without_gravity(world);
  auto& body = *test::flyer(world, "b", {0, 0, 0}).game_object().get_component<Body>();
  world.step_frames(2);
  body.set_position({3, 4});
  body.game_object().transform().set_rotation(30);  // game code turns the object as well
  EXPECT_EQ(body.game_object().transform().position(), (engine::Vec3{3, 4, 0}));
  world.step_frames(2);
  EXPECT_EQ(body.position(), (Vec2{3, 4}));
  EXPECT_NEAR(body.rotation(), 30, 1e-4);
}

TEST(PhysicsBody, KinematicAndStaticBodiesFollowTheirTransforms) {
  World world;
  auto& k = world.create_object("k");
  auto& kb = k.add_component<Body>();
  kb.set_type(BodyType::Kinematic);
  auto& s = world.create_object("s");
  auto& sb = s.add_component<Body>();
  sb.set_type(BodyType::Static);
  world.step_frames(2);
  k.transform().set_position({1, 2, 0});
  s.transform().set_position({-1, -2, 0});
  world.step_frames(2);
  EXPECT_EQ(kb.position(), (Vec2{1, 2}));
  EXPECT_EQ(sb.position(), (Vec2{-1, -2}));
  kb.set_velocity({1, 0});  // a kinematic body also moves by its own velocity
  world.run_for(0.5);
  EXPECT_NEAR(k.transform().position().x, 1.5, 0.03);
}

// A body without colliders is moved by the physics system itself instead of Box2D's solver: to the
// bit the same path, speed and turn as a body with a collider, alone and while a fast body makes
// the steps substeps.
TEST(PhysicsBody, ABodyWithoutCollidersMovesExactlyAsOneWithAColliderDoes) {
  struct Case {
    const char* name;
    Vec2 velocity;
    float spin, gravity_scale, damping;
    bool fast_neighbour;
  };
  // clang-format off
  const Case cases[] = {
      {"falling",             {1.5f, 4}, 0,   1,    0,    false},
      {"spinning and damped", {-3, 2},   720, 0.5f, 0.8f, false},
      {"during substeps",     {2, 7},    90,  1,    0.1f, true},
      {"faster than a step",  {0, 9000}, 0,   0,    0,    false},
  };
  // clang-format on
  struct Pose {
    Vec2 position, velocity;
    double rotation;
    bool operator==(const Pose&) const = default;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Pose> path[2];  // with a collider, without
    for (int k = 0; k < 2; ++k) {
      World world;
      engine::GameObject& g = world.create_object("half");
      g.transform().set_position({0.3f, 1.7f, 0});
      Body& b = g.add_component<Body>();
      b.set_mass(0.35f);
      b.set_gravity_scale(c.gravity_scale);
      b.set_linear_damping(c.damping);
      b.set_angular_damping(c.damping);
      b.set_velocity(c.velocity);
      b.set_angular_velocity(c.spin);
      if (k == 0) g.add_component<engine::CircleCollider>().set_radius(0.05f);
      if (c.fast_neighbour) test::flyer(world, "blade", {-50, 0, 0}, {150, 0}).set_radius(0.05f);
      for (int frame = 0; frame < 120; ++frame) {
        world.step_frame();
        path[k].push_back({b.position(), b.velocity(), b.rotation()});
      }
      if (c.fast_neighbour) {
        EXPECT_GT(world.system<Physics>().last_substeps(), 1);
      }
    }
    for (std::size_t f = 0; f < path[0].size(); ++f) ASSERT_TRUE(path[0][f] == path[1][f]) << "frame " << f;
  }
}

}  // namespace
