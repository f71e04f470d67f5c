#pragma once
// The objects of Level_40's scheme, shared by the templates of its members.

#include "engine/math.h"

namespace engine {
class GameObject;
}
class LevelScript;

/// Two hubs crossed about (0, 1.8) (the blackberry bar with a bomb at each end, the plum bar with
/// two fruits), the blackberries moverBlackberry1 .. 4 at `berries` and the plums moverPlum1 .. 4 on
/// the large square.
void make_Level_40_objects(engine::GameObject& root, LevelScript& script, const engine::Vec2 (&berries)[4]);
