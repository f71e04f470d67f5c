#pragma once
// The objects of Level_7, which Level_90 moves through the same layouts.

namespace engine {
class GameObject;
}
class LevelScript;

/// A hub `mover0` about (0, 1.8) with fruits on a cross, and eight movers (fruits, with bombs at
/// mover3 and mover7) an eighth of a turn apart on a circle of `radius` about it, mover1 22.5
/// degrees above +x and the others following clockwise: their start positions.
void make_Level_7_objects(engine::GameObject& root, LevelScript& script, float radius);
