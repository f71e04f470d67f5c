#pragma once
// The objects of Level_231's scheme, shared by the templates of its members.

namespace engine {
class GameObject;
}
class LevelScript;

/// Four bombs at the ends of their sweeps (x = 1.8, -1.8, 1.8, -1.8 from the top, at heights 1.4
/// apart) and two fruit pairs on the centre objects at y = 0.1 and -0.1.
void make_Level_231_objects(engine::GameObject& root, LevelScript& script);
