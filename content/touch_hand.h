#pragma once
// The touch-indicator hand: a pointing hand that trails the pointer, its fingertip on the point,
// with three frames from released to pressed.

#include <array>

namespace engine {
class Camera;
class GameObject;
class World;
}  // namespace engine
namespace Tarn_Engine {
class Finger;
}

namespace content {

/// A hand object ("Finger") in the world, drawn over the play field, following `cam`'s pointer.
Tarn_Engine::Finger& add_touch_hand(engine::World& world, engine::Camera& cam);

/// The hand's picture under `hand`, its fingertip at the origin: its three frames, from released (0)
/// to fully pressed (2), of which only the first is shown.
std::array<engine::GameObject*, 3> add_hand_frames(engine::GameObject& hand);

}  // namespace content
