#pragma once
// What a fruit and a bomb are made of. Every part below a level's root is tagged "level" (or
// "fruit", or "wrongway" for the zones that turn the aim guide red), so that it goes with its level.

namespace engine {
class GameObject;
}

namespace content {

/// Radius of a fruit's and a bomb's trigger collider.
inline constexpr float target_radius = 0.3f;

/// Makes `g` a fruit: tag "fruit", a trigger circle, the behaviour `orange` with its burst, and its
/// picture.
void build_fruit(engine::GameObject& g);
/// Makes `g` a bomb: a trigger circle, the behaviour `bomb` with its explosion and spark, its
/// picture, and a "wrongway" zone around it that turns an aim guide pointed at it red.
void build_bomb(engine::GameObject& g);

}  // namespace content
