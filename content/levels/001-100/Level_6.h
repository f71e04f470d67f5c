#pragma once
// The objects of Level_6's scheme, shared by the templates of its members.

namespace engine {
class GameObject;
}
class LevelScript;

/// A short hub `mover` about (0, 1.65) with a fruit and a bomb, four fruits mover1 .. mover4 a
/// quarter turn apart around it, and a bar `mover5` with a fruit and a bomb below them.
void make_Level_6_objects(engine::GameObject& root, LevelScript& script);
