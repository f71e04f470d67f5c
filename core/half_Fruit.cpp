/*
 * Draws the spin rate once, then scales it by each frame's time.
 */
#include "core/half_Fruit.h"

#include "engine/scene/world.h"

void half_Fruit::awake() {
  world().destroy(game_object(), 1.75);
  dir = world().random().range(-110.0f, 110.0f);
}

void half_Fruit::update() { transform().rotate(dir * world().delta_time()); }
