#pragma once
// The objects of Level_203's scheme, shared by the templates of its members.

namespace engine {
class GameObject;
}
class LevelScript;

/// Two hub bars crossing at (0, 1.65), `mover` with a bomb at its end and `moverPlum` with a fruit;
/// four fruits on the corners of the square's mirror image as the top-bottom block leaves them; and
/// below them `mover5`, a bar with a fruit at each end and a bomb in its middle.
void make_Level_203_objects(engine::GameObject& root, LevelScript& script);
