#pragma once
// The touch-indicator hand: a pointing hand that trails the pointer, its fingertip on the point,
// with three frames from released to pressed.

namespace engine {
class Camera;
class World;
}  // namespace engine
namespace Tarn_Engine {
class Finger;
}

namespace content {

/// A hand object ("Finger") in the world, drawn over the play field, following `cam`'s pointer.
Tarn_Engine::Finger& add_touch_hand(engine::World& world, engine::Camera& cam);

}  // namespace content
