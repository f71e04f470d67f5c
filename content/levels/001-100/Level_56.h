#pragma once
// The objects of Level_56's scheme, shared by the templates of its members.

namespace engine {
class GameObject;
}
class LevelScript;

/// Five upright bars mover1 .. mover5 in a row at height `y`: each with a fruit at the top, the
/// even-numbered ones also with a bomb at the foot.
void make_Level_56_rockers(engine::GameObject& root, LevelScript& script, float y);
