// UI buttons in the pointer routing: press-and-release inside calls the handler, UI is asked before
// the world, hidden buttons are inert.
#include <gtest/gtest.h>

#include "engine/physics/circle_collider.h"
#include "engine/pointer.h"
#include "engine/render/button.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/scene/world.h"

namespace {

using namespace engine;

struct PressRecorder : Behaviour {
  int presses = 0, releases = 0;
  void on_press() override { ++presses; }
  void on_release() override { ++releases; }
};

// A world collider stand-in that covers the whole view.
struct WholeViewTarget : PressTargetSource {
  GameObject* object = nullptr;
  GameObject* press_target(Vec2) override { return object; }
};

struct UiScene : ::testing::Test {
  World world;
  WholeViewTarget behind;
  PressRecorder* field = nullptr;
  GameObject* screen = nullptr;
  int clicks_a = 0, clicks_b = 0;
  Button* a = nullptr;

  void SetUp() override {
    world.create_object("Main Camera").add_component<Camera>();
    GameObject& f = world.create_object("field");
    field = &f.add_component<PressRecorder>();
    behind.object = &f;
    world.system<Pointer>().add_source(behind, 0);

    GameObject& canvas = world.create_object("Canvas");
    canvas.add_component<Canvas>();
    screen = &world.create_object("screen", &canvas);
    // Button A: 100 x 40 centred on view pixel (270, 480).
    GameObject& ga = world.create_object("A", screen);
    a = &add_button(
        ga, {100, 40}, {1, 0, 0, 1}, [this] { ++clicks_a; }, "A");
    // Button B overlaps A's right half and was added later: it is in front.
    GameObject& gb = world.create_object("B", screen);
    gb.transform().set_local_position({50, 0, 0});
    add_button(gb, {100, 40}, {0, 0, 1, 1}, [this] { ++clicks_b; });
  }

  void tap(Vec2 down, Vec2 up) {
    world.input().push_pointer_down(down);
    world.step_frame();
    world.input().push_pointer_move(up);
    world.input().push_pointer_up(up);
    world.step_frame();
  }
};

TEST_F(UiScene, PressAndReleaseInsideCallsTheHandlerAndNotTheWorld) {
  tap({240, 480}, {250, 470});
  EXPECT_EQ(clicks_a, 1);
  EXPECT_EQ(clicks_b, 0);
  EXPECT_EQ(field->presses, 0);
}

TEST_F(UiScene, FrontMostButtonTakesTheOverlap) {
  tap({300, 480}, {300, 480});
  EXPECT_EQ(clicks_a, 0);
  EXPECT_EQ(clicks_b, 1);
}

TEST_F(UiScene, ReleaseOutsideCallsNothing) {
  tap({240, 480}, {240, 600});
  EXPECT_EQ(clicks_a, 0);
  EXPECT_EQ(field->presses, 0);
  EXPECT_EQ(field->releases, 0);
}

TEST_F(UiScene, PressOutsideEveryButtonReachesTheWorld) {
  tap({100, 100}, {100, 100});
  EXPECT_EQ(clicks_a + clicks_b, 0);
  EXPECT_EQ(field->presses, 1);
  EXPECT_EQ(field->releases, 1);
}

TEST_F(UiScene, ButtonsOfAHiddenScreenAreInert) {
  screen->set_active(false);
  tap({240, 480}, {240, 480});
  EXPECT_EQ(clicks_a, 0);
  EXPECT_EQ(field->presses, 1);  // the press falls through to the world
}

TEST_F(UiScene, HidingTheScreenDuringThePressCancelsTheClick) {
  world.input().push_pointer_down({240, 480});
  world.step_frame();
  screen->set_active(false);
  world.input().push_pointer_up({240, 480});
  world.step_frame();
  EXPECT_EQ(clicks_a, 0);
  EXPECT_EQ(field->presses, 0);
}

TEST_F(UiScene, NonInteractableButtonCoversTheWorldButCallsNothing) {
  a->interactable = false;
  tap({240, 480}, {240, 480});
  EXPECT_EQ(clicks_a, 0);
  EXPECT_EQ(field->presses, 0);
}

// The hit area follows the button's transform: a button punched to twice its size takes presses
// in its enlarged area.
TEST_F(UiScene, HitAreaFollowsScale) {
  a->transform().set_local_scale({2, 2, 1});
  tap({180, 480}, {180, 480});  // 90 px left of centre: outside at scale 1, inside at scale 2
  EXPECT_EQ(clicks_a, 1);
}

}  // namespace

namespace {

// With the real collider routing: a button over a world collider takes the press; beside the
// button the collider's object is pressed, and released wherever the pointer goes up.
TEST(UiOverWorld, ButtonsComeBeforeColliders) {
  World world;
  GameObject& cam = world.create_object("Main Camera");
  cam.transform().set_position({0, 0, -10});
  cam.add_component<Camera>();
  GameObject& blade = world.create_object("knife");
  auto& rec = blade.add_component<PressRecorder>();
  blade.add_component<CircleCollider>().set_radius(1);  // 96 view pixels around (270, 480)
  GameObject& canvas = world.create_object("Canvas");
  canvas.add_component<Canvas>();
  int clicks = 0;
  add_button(world.create_object("b", &canvas), {40, 40}, {1, 1, 1, 1}, [&] { ++clicks; });

  auto tap = [&](Vec2 down, Vec2 up) {
    world.input().push_pointer_down(down);
    world.step_frame();
    world.input().push_pointer_up(up);
    world.step_frame();
  };
  tap({270, 480}, {270, 480});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(rec.presses, 0);
  tap({270, 540}, {500, 100});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(rec.presses, 1);
  EXPECT_EQ(rec.releases, 1);
}

}  // namespace
