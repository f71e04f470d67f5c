#pragma once
// What a level's platform looks like: a wooden plank (or, where it is about as wide as it is high,
// a round hub with a bolt), drawn behind the fruits and bombs and under the aim guide. It has no
// collider: platforms take no part in contacts.

#include "engine/math.h"

namespace engine {
class GameObject;
}

namespace content {

/// Draws a platform of `size` (width, height; world units) on `g`, centred on its origin, so that
/// it turns and moves with its object.
void draw_platform(engine::GameObject& g, engine::Vec2 size);

}  // namespace content
