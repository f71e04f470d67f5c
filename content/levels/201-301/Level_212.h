#pragma once
// The objects of Level_212's scheme, shared by the templates of its members.

namespace engine {
class GameObject;
}
class LevelScript;

/// A long bar about (0, 1.6) with fruits along it (`moverMain`) and, about the same centre, an arm
/// across it with a bomb at each end (`moverBomb`); both turn together.
void make_Level_212_objects(engine::GameObject& root, LevelScript& script);
