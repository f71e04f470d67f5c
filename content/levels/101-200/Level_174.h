#pragma once
// The spinner and companions of Level_174, which Level_214 plays too.

namespace engine {
class GameObject;
}
class LevelScript;

/// moverMain, a long bar about (0, 1.5) with four fruits; mover1, a pivot at its middle with a fruit
/// hung to one side; mover2, a bomb at its middle.
void make_Level_174_objects(engine::GameObject& root, LevelScript& script);
