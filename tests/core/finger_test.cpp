// The touch-indicator hand: it trails the pointer and animates presses and releases.
#include "core/Finger.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace {

using engine::GameObject;

// A world with a camera and a hand whose three child objects are its animation frames. The camera
// and the frames are assigned before any test steps the world, so the hand has them from its first
// frame.
struct Hand {
  engine::World world;
  Tarn_Engine::Finger* finger = nullptr;
  engine::Camera* cam = nullptr;
  Hand() {
    GameObject& c = world.create_object("camera");
    c.transform().set_position({0, 0, -10});
    cam = &c.add_component<engine::Camera>();
    GameObject& h = world.create_object("hand");
    h.transform().set_position({0, 0, 3});
    finger = &h.add_component<Tarn_Engine::Finger>();
    finger->cam = cam;
    for (int k = 0; k < 3; ++k)
      finger->Fingers[static_cast<std::size_t>(k)] = world.create_object("frame", &h);
  }
  // Returns the index of the one visible frame, -1 if none is visible and 9 if several are. With
  // frames 0 and 2 visible, n becomes 0 and then 9, which no expected index can match.
  int shown() const {
    int n = -1;
    for (int k = 0; k < 3; ++k) {
      if (finger->Fingers[static_cast<std::size_t>(k)]->active_self()) n = n == -1 ? k : 9;
    }
    return n;
  }
};

TEST(TouchHand, ClosesAFifthOfTheDistanceEachFrameAndDriftsToTheScreenPlane) {
  Hand h;
  // Pointer input is in screen pixels, so the world target (2, 1) goes through the camera first.
  h.world.input().push_pointer_move(h.cam->world_to_screen({2, 1, 0}));
  h.world.step_frame();
  engine::Vec3 p = h.finger->transform().position();
  // One fifth of the way from (0, 0, 3) to (2, 1, 0) is x 0.4, y 0.2 and z 3 - 0.6 = 2.4.
  EXPECT_NEAR(p.x, 0.4f, 1e-3f);
  EXPECT_NEAR(p.y, 0.2f, 1e-3f);
  EXPECT_NEAR(p.z, 2.4f, 1e-5f);
  // Each frame leaves 0.8 of the gap, so after 61 frames the remainder is far below the tolerance.
  h.world.step_frames(60);
  p = h.finger->transform().position();
  EXPECT_NEAR(p.x, 2, 1e-3f);
  EXPECT_NEAR(p.y, 1, 1e-3f);
}

TEST(TouchHand, PressAndReleaseStepThroughTheFramesOnePerFrame) {
  Hand h;
  h.world.input().push_pointer_down({100, 100});
  h.world.step_frame();
  EXPECT_EQ(h.shown(), 0);
  h.world.step_frame();
  EXPECT_EQ(h.shown(), 1);
  h.world.step_frame();
  EXPECT_EQ(h.shown(), 2);
  h.world.input().push_pointer_up({100, 100});
  h.world.step_frames(3);
  EXPECT_EQ(h.shown(), 0);
  // A second release without a press animates nothing.
  h.world.input().push_pointer_up({100, 100});
  h.world.step_frames(3);
  EXPECT_EQ(h.shown(), 0);
}

}  // namespace
