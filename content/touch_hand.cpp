/*
 * Draws a pointing hand out of capsules in three poses and hands them, with the camera, to the
 * Finger behaviour. frame() draws one pose, add_hand_frames() makes the three and leaves the first
 * showing, and add_touch_hand() wires them to a new object. Frames are created in
 * World::current(), so `world` should be that same world.
 */
#include "content/touch_hand.h"

#include "core/Finger.h"
#include "engine/render/camera.h"
#include "engine/render/shape_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr Color skin{1, 0.84f, 0.7f, 1}, outline{0.45f, 0.3f, 0.25f, 1};

// One frame of the hand. `bend` 0 points straight; 1 is the finger pressed flat onto the screen.
GameObject& frame(GameObject& hand, const char* name, float bend) {
  GameObject& f = engine::World::current().create_object(name, &hand);
  // Bends 0, 0.5 and 1 give lengths 0.55, 0.45 and 0.35. The palm and thumb hang from this length
  // while the tip stays at y = 0, so the hand moves towards the point as it presses.
  const float finger = 0.55f - 0.2f * bend;  // the finger shortens as it bends towards the screen
  auto add = [&f](const char* part, Vec2 pos, Vec2 size, Color c, int order) {
    GameObject& g = engine::World::current().create_object(part, &f);
    g.transform().set_local_position({pos.x, pos.y, 0});
    g.add_component<engine::CapsuleRenderer>(size, c).sorting_order = order;
  };
  // Both edge pieces are 0.04 larger each way around the same centre and one order lower, which
  // leaves a 0.02 outline showing around the skin piece.
  add("finger_edge", {0, -finger / 2}, {0.2f, finger + 0.04f}, outline, 100);
  add("finger", {0, -finger / 2}, {0.16f, finger}, skin, 101);
  add("palm_edge", {0.17f, -finger - 0.2f}, {0.54f, 0.5f}, outline, 100);
  add("palm", {0.17f, -finger - 0.2f}, {0.5f, 0.46f}, skin, 101);
  add("thumb", {-0.1f, -finger - 0.12f}, {0.3f, 0.13f}, skin, 102);
  // Order 99 puts the ring behind the hand, centred on the fingertip.
  if (bend >= 1) {
    GameObject& tap = engine::World::current().create_object("tap", &f);
    tap.add_component<engine::RingRenderer>(0.2f, 0.04f, Color{1, 1, 1, 0.7f}).sorting_order = 99;
  }
  return f;
}

}  // namespace

std::array<GameObject*, 3> add_hand_frames(GameObject& hand) {
  const std::array<GameObject*, 3> frames{&frame(hand, "released", 0), &frame(hand, "pressing", 0.5f),
                                          &frame(hand, "pressed", 1)};
  frames[1]->set_active(false);
  frames[2]->set_active(false);
  return frames;
}

Tarn_Engine::Finger& add_touch_hand(engine::World& world, engine::Camera& cam) {
  GameObject& hand = world.create_object("Finger");
  Tarn_Engine::Finger& finger = hand.add_component<Tarn_Engine::Finger>();
  finger.cam = &cam;
  const std::array<GameObject*, 3> frames = add_hand_frames(hand);
  for (std::size_t k = 0; k < frames.size(); ++k) finger.Fingers[k] = frames[k];
  return finger;
}

}  // namespace content
