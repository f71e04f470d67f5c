/*
 * Schedules its own removal at creation, so whoever spawns it need not.
 */
#include "core/bomb_explosion.h"

#include "engine/scene/world.h"

void bomb_explosion::awake() { world().destroy(game_object(), 4); }
