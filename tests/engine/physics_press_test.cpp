/*
 * Checks which object receives a pointer press and the release that follows. Each test places
 * colliders in front of a camera, turns a world point into a screen position, queues it as pointer
 * input and steps one frame, after which the counters on the objects tell who was called. A press
 * picks its target from the colliders under the pointer, while a release goes to the object that
 * took the press, wherever the pointer is by then.
 */
#include <gtest/gtest.h>

#include "engine/input.h"
#include "engine/render/camera.h"
#include "support/physics_scene.h"

namespace {

using engine::BoxCollider;
using engine::Camera;
using engine::CircleCollider;
using engine::GameObject;
using engine::Vec3;
using engine::World;

struct PressLog : engine::Behaviour {
  int presses = 0, releases = 0;
  void on_press() override { ++presses; }
  void on_release() override { ++releases; }
};

struct PressScene {
  World world;
  // Points to a component held by the world above, so it is good only as long as the camera object
  // lives.
  Camera* camera = nullptr;

  PressScene() {
    auto& cam = world.create_object("camera");
    cam.transform().set_position({0, 0, -10});
    camera = &cam.add_component<Camera>();
    world.system<engine::Physics>();
  }
  template <class C = CircleCollider>
  GameObject& target(const std::string& name, Vec3 pos) {
    auto& g = world.create_object(name);
    g.transform().set_position(pos);
    g.add_component<PressLog>();
    g.add_component<C>();
    return g;
  }
  // The event is queued before the frame is stepped, so its hooks have run by the time this
  // returns.
  void press_at(Vec3 w) {
    world.input().push_pointer_down(camera->world_to_screen(w));
    world.step_frame();
  }
  void release_at(Vec3 w) {
    world.input().push_pointer_up(camera->world_to_screen(w));
    world.step_frame();
  }
};

PressLog& presses(GameObject& g) { return *g.get_component<PressLog>(); }

TEST(PhysicsPress, PressReachesTheColliderAndReleaseOutsideReachesTheSameObject) {
  PressScene s;
  auto& blade = s.target("blade", {0, -2.5f, 0});
  blade.get_component<CircleCollider>()->set_trigger(true);  // triggers take presses too
  auto& other = s.target("other", {2, 2, 0});
  s.press_at({0.1f, -2.4f, 0});
  EXPECT_EQ(presses(blade).presses, 1);
  EXPECT_EQ(s.world.system<engine::Pointer>().pressed().get(), &blade);
  s.release_at({2, 2, 0});  // over another collider, far from the blade
  EXPECT_EQ(presses(blade).releases, 1);
  EXPECT_EQ(presses(other).presses + presses(other).releases, 0);
}

TEST(PhysicsPress, NoTargetMeansNothingHappens) {
  PressScene s;
  auto& a = s.target("a", {0, 0, 0});
  s.press_at({3, 3, 0});
  s.release_at({0, 0, 0});  // a release over a collider without its press is nothing
  EXPECT_EQ(presses(a).presses + presses(a).releases, 0);
  EXPECT_FALSE(s.world.system<engine::Pointer>().pressed());
}

TEST(PhysicsPress, FrontMostActiveColliderWins) {
  PressScene s;
  auto& far = s.target("far", {0, 0, 1});
  auto& near = s.target<BoxCollider>("near", {0.2f, 0, -1});  // nearer the camera at z = -10
  auto& same_depth_later = s.target("later", {0, 0.2f, 1});
  s.press_at({0.1f, 0.1f, 0});
  EXPECT_EQ(presses(near).presses, 1);
  // Ends the current press, so that the next one picks its target afresh.
  s.release_at({0, 0, 0});

  near.get_component<BoxCollider>()->set_enabled(false);
  s.press_at({0.1f, 0.1f, 0});
  EXPECT_EQ(presses(same_depth_later).presses, 1);  // ties go to the collider created last
  s.release_at({0, 0, 0});

  same_depth_later.set_active(false);
  s.press_at({0.1f, 0.1f, 0});
  // A count of exactly 1 also shows that neither earlier press reached this object behind the
  // winner.
  EXPECT_EQ(presses(far).presses, 1);
  s.release_at({0, 0, 0});
}

TEST(PhysicsPress, ColliderShapeFollowsTheObjectsTransform) {
  PressScene s;
  auto& bar = s.target<BoxCollider>("bar", {0, 0, 0});
  bar.get_component<BoxCollider>()->set_size({2, 0.2f});
  bar.transform().set_rotation(90);  // now upright, without a physics step in between
  // Upright, the bar reaches 0.1 sideways and 1 up, so this point is inside; lying flat it would
  // reach only 0.1 up and be missed.
  s.press_at({0.05f, 0.9f, 0});
  EXPECT_EQ(presses(bar).presses, 1);
  s.release_at({0, 0, 0});
  // The reverse case: inside the flat bar but outside the upright one, so the count stays at 1.
  s.press_at({0.9f, 0.05f, 0});
  EXPECT_EQ(presses(bar).presses, 1);
}

TEST(PhysicsPress, NoCameraNoPress) {
  World world;
  auto& g = world.create_object("g");
  g.add_component<PressLog>();
  g.add_component<CircleCollider>();
  // Given directly in screen coordinates, as there is no camera to convert a world point.
  world.input().push_pointer_down({270, 480});
  world.step_frame();
  EXPECT_EQ(presses(g).presses, 0);
}

}  // namespace
