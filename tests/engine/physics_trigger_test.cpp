#include <gtest/gtest.h>

#include "engine/physics/polygon_collider.h"
#include "support/physics_scene.h"

namespace {

using engine::Body;
using engine::BodyType;
using engine::CapsuleCollider;
using engine::CircleCollider;
using engine::Vec2;
using engine::World;
using test::log_of;

TEST(PhysicsTrigger, BeginAndEndAsABodyCrossesASensor) {
  World world;
  test::physics_without_gravity(world);
  auto& fruit = test::sensor(world, "fruit", {0, 0, 0}, 0.3f);
  auto& blade = test::flyer(world, "blade", {-2, 0, 0}, {5, 0});
  blade.set_radius(0.1f);
  world.run_for(0.3);  // reaches x = -0.5: not yet touching
  EXPECT_EQ(log_of(fruit).story(), "");
  world.run_for(0.1);  // x = 0: inside
  EXPECT_EQ(log_of(fruit).story(), "+blade");
  EXPECT_EQ(log_of(blade).story(), "+fruit");
  EXPECT_EQ(log_of(fruit).entries[0].collider, &blade);
  world.run_for(0.5);
  EXPECT_EQ(log_of(fruit).story(), "+blade -blade");
  EXPECT_EQ(log_of(blade).story(), "+fruit -fruit");
}

// With nothing dynamic in the world the steps only keep the fixtures in place: sensors that moved
// all the while meet a body that comes later exactly where they are, in its first step.
TEST(PhysicsTrigger, SensorsMovedWhileNothingMovesMeetTheFirstBodyWhereTheyAre) {
  World world;
  test::physics_without_gravity(world);
  auto& fruit = test::sensor(world, "fruit", {0, 0, 0}, 0.3f);
  auto& other = test::sensor(world, "other", {3, 0, 0}, 0.3f);
  for (int k = 0; k < 120; ++k) {
    fruit.transform().set_position({0.05f * static_cast<float>(k % 40), 2.0f, 0});
    other.transform().set_position({-0.05f * static_cast<float>(k % 30), -2.0f, 0});
    world.step_frame();
  }
  const engine::Vec3 at = fruit.transform().position();
  auto& blade = test::flyer(world, "blade", {at.x + 0.1f, at.y, 0});
  blade.set_radius(0.1f);
  world.step_frames(2);  // the first fixed step falls in one of these frames
  EXPECT_EQ(log_of(fruit).story(), "+blade");
  EXPECT_EQ(log_of(other).story(), "");
  EXPECT_EQ(log_of(blade).story(), "+fruit");
}

// Contacts are reported when a trigger takes part and a dynamic body does: not between two solid
// colliders, and not between colliders of static and kinematic bodies.
TEST(PhysicsTrigger, ReportedOnlyWithATriggerAndADynamicBody) {
  World world;
  test::physics_without_gravity(world);
  auto& solid_target = world.create_object("solid");
  solid_target.add_component<test::TriggerLog>();
  solid_target.add_component<engine::BoxCollider>().set_size({0.2f, 0.2f});
  solid_target.transform().set_position({0, 3, 0});
  auto& solid_flyer = test::flyer(world, "solid_flyer", {0, 2, 0}, {0, 5});
  solid_flyer.set_radius(0.1f);

  auto& kinematic_sensor = test::sensor(world, "kin_sensor", {5, 0, 0}, 0.3f);
  kinematic_sensor.add_component<Body>().set_type(BodyType::Kinematic);
  auto& static_sensor = test::sensor(world, "static_sensor", {5, 0, 0}, 0.3f);

  auto& dynamic_sensor_flyer = test::flyer(world, "dyn_sensor", {-1, -5, 0}, {0, 5});
  dynamic_sensor_flyer.set_trigger(true);
  auto& solid_static = world.create_object("solid_static");
  solid_static.add_component<test::TriggerLog>();
  solid_static.add_component<CircleCollider>();
  solid_static.transform().set_position({-1, -3, 0});

  world.run_for(1.0);
  EXPECT_EQ(log_of(solid_target).story(), "");
  EXPECT_EQ(log_of(kinematic_sensor).story(), "");
  EXPECT_EQ(log_of(static_sensor).story(), "");
  EXPECT_EQ(log_of(solid_static).story(), "+dyn_sensor -dyn_sensor");
}

// Game code tells the blade's capsule apart from any other collider on a "knife" object by its exact
// run-time type.
TEST(PhysicsTrigger, OtherColliderKeepsItsExactType) {
  World world;
  test::physics_without_gravity(world);
  auto& fruit = test::sensor(world, "fruit", {0, 0, 0}, 0.3f);
  auto& capsule = test::flyer<CapsuleCollider>(world, "capsule", {-2, 0, 0}, {4, 0});
  capsule.game_object().set_tag("knife");
  capsule.set_size({0.2f, 0.8f});
  auto& box_knife = test::flyer<engine::BoxCollider>(world, "box", {0, -2, 0}, {0, 4});
  box_knife.game_object().set_tag("knife");
  auto& circle_knife = test::flyer<CircleCollider>(world, "circle", {0, 2, 0}, {0, -4});
  circle_knife.game_object().set_tag("knife");
  world.run_for(0.5);
  ASSERT_EQ(log_of(fruit).enters(), 3);
  for (const auto& e : log_of(fruit).entries) {
    const bool is_capsule = *e.type == typeid(CapsuleCollider);
    EXPECT_EQ(is_capsule, e.other == "capsule") << e.other;
    EXPECT_EQ(e.collider->game_object().tag(), "knife");
  }
}

TEST(PhysicsTrigger, DisabledColliderGetsNoContact) {
  World world;
  test::physics_without_gravity(world);
  auto& fruit = test::sensor(world, "fruit", {0, 0, 0}, 0.3f);
  auto& blade = test::flyer(world, "blade", {-2, 0, 0}, {5, 0});
  blade.set_enabled(false);
  world.run_for(1.0);
  EXPECT_EQ(log_of(fruit).story(), "");
  EXPECT_EQ(log_of(blade).story(), "");
}

// Ending a contact by disabling, hiding or destroying delivers the exit at once, to both sides (the
// dying side excepted), and once.
TEST(PhysicsTrigger, DisablingHidingOrDestroyingEndsContactsOnce) {
  enum class How { disable_sensor, hide_sensor, disable_blade, destroy_sensor, destroy_blade };
  for (How how :
       {How::disable_sensor, How::hide_sensor, How::disable_blade, How::destroy_sensor, How::destroy_blade}) {
    World world;
    test::physics_without_gravity(world);
    auto& fruit = test::sensor(world, "fruit", {0, 0, 0}, 0.5f);
    auto& blade = test::flyer(world, "blade", {-0.2f, 0, 0});
    world.step_frames(2);
    ASSERT_EQ(log_of(fruit).story(), "+blade");
    test::TriggerLog* fruit_log = &log_of(fruit);
    test::TriggerLog* blade_log = &log_of(blade);
    std::string fruit_story = "+blade", blade_story = "+fruit";
    switch (how) {
      case How::disable_sensor: fruit.get_component<CircleCollider>()->set_enabled(false); break;
      case How::hide_sensor: fruit.set_active(false); break;
      case How::disable_blade: blade.set_enabled(false); break;
      case How::destroy_sensor: world.destroy(fruit); break;
      case How::destroy_blade: world.destroy(blade.game_object()); break;
    }
    if (how == How::destroy_sensor || how == How::destroy_blade) {
      world.step_frame();  // freed at the end of this frame
      if (how == How::destroy_sensor) {
        EXPECT_EQ(blade_log->story(), blade_story + " -fruit");
      } else {
        EXPECT_EQ(fruit_log->story(), fruit_story + " -blade");
      }
    } else {
      // hidden behaviours hear nothing; the others hear the exit inside the call
      if (how != How::hide_sensor) fruit_story += " -blade";
      blade_story += " -fruit";
      EXPECT_EQ(fruit_log->story(), fruit_story) << static_cast<int>(how);
      EXPECT_EQ(blade_log->story(), blade_story) << static_cast<int>(how);
      world.step_frames(10);
      EXPECT_EQ(fruit_log->story(), fruit_story) << static_cast<int>(how);
      EXPECT_EQ(blade_log->story(), blade_story) << static_cast<int>(how);
    }
    world.step_frames(5);  // and nothing is left behind
  }
}

// A collider rebuilt while it touches (new size, scale, offset, trigger flag, or a body found above
// it) keeps its contact if it still touches, and ends it once if not.
TEST(PhysicsTrigger, ReshapingKeepsAContactThatStillTouches) {
  struct Case {
    const char* what;
    void (*change)(World&, engine::GameObject& sensor);
    const char* story_after;
  };
  // clang-format off
  const Case cases[] = {
      {"scale", [](World&, engine::GameObject& g) { g.transform().set_local_scale({1.5f, 1.5f, 1}); }, "+blade"},
      {"radius", [](World&, engine::GameObject& g) { g.get_component<CircleCollider>()->set_radius(0.6f); }, "+blade"},
      {"new body above",
       [](World& w, engine::GameObject& g) {
         auto& holder = w.create_object("holder");
         holder.add_component<Body>().set_type(BodyType::Kinematic);
         g.set_parent(&holder);
       },
       "+blade"},
      {"offset away", [](World&, engine::GameObject& g) { g.get_component<CircleCollider>()->set_offset({3, 0}); }, "+blade -blade"},
      {"no longer a trigger", [](World&, engine::GameObject& g) { g.get_component<CircleCollider>()->set_trigger(false); }, "+blade -blade"},
  };
  // clang-format on
  for (const Case& c : cases) {
    World world;
    test::physics_without_gravity(world);
    auto& fruit = test::sensor(world, "fruit", {0, 0, 0}, 0.5f);
    test::flyer(world, "blade", {-0.2f, 0, 0});
    world.step_frames(2);
    ASSERT_EQ(log_of(fruit).story(), "+blade");
    c.change(world, fruit);
    world.step_frames(4);
    EXPECT_EQ(log_of(fruit).story(), c.story_after) << c.what;
  }
}

// A fruit that destroys itself when hit, as targets do; and a second blade in the same step.
struct BurstOnEnter : engine::Behaviour {
  void on_trigger_enter(engine::Collider&) override { world().destroy(game_object()); }
};

TEST(PhysicsTrigger, TargetDestroyingItselfInsideTheCallbackIsClean) {
  World world;
  test::physics_without_gravity(world);
  auto& fruit = test::sensor(world, "fruit", {0, 0, 0}, 0.3f);
  fruit.add_component<BurstOnEnter>();
  auto& a = test::flyer(world, "a", {-1, 0, 0}, {10, 0});
  auto& b = test::flyer(world, "b", {1, 0, 0}, {-10, 0});
  world.run_for(0.5);
  EXPECT_EQ(world.find("fruit"), nullptr);
  EXPECT_EQ(log_of(a).story(), "+fruit -fruit");
  EXPECT_EQ(log_of(b).story(), "+fruit -fruit");
}

// The first hit of a step hides the other blade, whose begin with the same target is still waiting.
struct HideTheOtherOnEnter : engine::Behaviour {
  std::vector<engine::GameObject*> blades;
  void on_trigger_enter(engine::Collider& other) override {
    for (auto* b : blades) {
      if (b != &other.game_object()) b->set_active(false);
    }
  }
};

TEST(PhysicsTrigger, HandlerHidingAContactWaitingForDeliveryCancelsIt) {
  World world;
  test::physics_without_gravity(world);
  auto& fruit = test::sensor(world, "fruit", {0, 0, 0}, 0.3f);
  auto& a = test::flyer(world, "a", {-1, 0, 0}, {10, 0});
  auto& b = test::flyer(world, "b", {1, 0, 0}, {-10, 0});
  fruit.add_component<HideTheOtherOnEnter>().blades = {&a.game_object(), &b.game_object()};
  world.run_for(0.5);
  const std::string story = log_of(fruit).story();
  EXPECT_TRUE(story == "+a -a" || story == "+b -b") << story;
  EXPECT_EQ(log_of(a).enters(), log_of(a).exits());
  EXPECT_EQ(log_of(b).enters(), log_of(b).exits());
}

TEST(PhysicsTrigger, SensorOnAChildOfATurningParentFollowsIt) {
  World world;
  test::physics_without_gravity(world);
  auto& platform = world.create_object("platform");
  auto& fruit = test::sensor(world, "fruit", {2, 0, 0}, 0.2f, &platform);  // at world (2, 0)
  auto& resting = test::flyer(world, "resting", {0, 2, 0});                // a dynamic body at rest
  resting.set_radius(0.1f);
  world.step_frames(3);
  EXPECT_EQ(log_of(fruit).story(), "");
  platform.transform().set_rotation(90);  // the fruit swings round to (0, 2)
  world.step_frames(2);
  EXPECT_EQ(log_of(fruit).story(), "+resting");
  EXPECT_NEAR(fruit.transform().position().y, 2, 1e-5);
  for (int i = 0; i < 30; ++i) {  // turn on slowly: it leaves after about 8 degrees
    platform.transform().rotate(1);
    world.step_frame();
  }
  EXPECT_EQ(log_of(fruit).story(), "+resting -resting");
}

TEST(PhysicsTrigger, MultiFixtureCapsuleCountsOncePerColliderPair) {
  World world;
  test::physics_without_gravity(world);
  auto& fruit = test::sensor(world, "fruit", {0, 0, 0}, 0.5f);  // wide enough to hold all three fixtures
  auto& capsule = test::flyer<CapsuleCollider>(world, "blade", {-3, 0, 0}, {6, 0});
  capsule.set_size({0.2f, 0.6f});
  capsule.set_direction(engine::CapsuleDirection::Horizontal);
  world.run_for(1.0);
  EXPECT_EQ(log_of(fruit).story(), "+blade -blade");
  EXPECT_EQ(log_of(capsule).story(), "+fruit -fruit");
}

// A collider below its body belongs to it: it moves with it, and its contacts reach both objects.
TEST(PhysicsTrigger, ChildColliderBelongsToTheBodyAbove) {
  World world;
  test::physics_without_gravity(world);
  auto& fruit = test::sensor(world, "fruit", {0, 0, 0}, 0.3f);
  auto& blade = world.create_object("blade");
  blade.add_component<test::TriggerLog>();
  auto& body = blade.add_component<Body>();
  blade.transform().set_position({-2, 1, 0});
  auto& tip = world.create_object("tip", &blade);
  tip.transform().set_local_position({0, -1, 0});
  tip.add_component<test::TriggerLog>();
  auto& tip_collider = tip.add_component<CircleCollider>();
  tip_collider.set_radius(0.1f);
  body.set_velocity({4, 0});
  world.run_for(1.0);
  EXPECT_EQ(tip_collider.attached_body(), &body);
  EXPECT_NEAR(tip.transform().position().x, 2, 0.01);
  EXPECT_EQ(log_of(fruit).story(), "+tip -tip");
  EXPECT_EQ(log_of(tip).story(), "+fruit -fruit");
  EXPECT_EQ(log_of(blade).story(), "+fruit -fruit");
}

TEST(PhysicsTrigger, PolygonAndConcavePolygonShapes) {
  World world;
  test::physics_without_gravity(world);
  // An L shape: its notch at (0.5, 0.5) is empty.
  auto& l_shape = world.create_object("L");
  l_shape.add_component<test::TriggerLog>();
  auto& poly = l_shape.add_component<engine::PolygonCollider>();
  poly.set_points({{0, 0}, {1, 0}, {1, 0.4f}, {0.4f, 0.4f}, {0.4f, 1}, {0, 1}});
  poly.set_trigger(true);
  EXPECT_TRUE(poly.contains({0.2f, 0.8f}));
  EXPECT_TRUE(poly.contains({0.8f, 0.2f}));
  EXPECT_FALSE(poly.contains({0.7f, 0.7f}));
  auto& probe = test::flyer(world, "probe", {0.7f, 0.7f, 0});  // in the notch
  probe.set_radius(0.05f);
  auto& probe_body = *probe.game_object().get_component<Body>();
  world.step_frames(3);
  EXPECT_EQ(log_of(l_shape).story(), "");
  probe_body.set_position({0.7f, 0.2f});  // in the foot of the L
  world.step_frames(2);
  EXPECT_EQ(log_of(l_shape).story(), "+probe");
}

}  // namespace
