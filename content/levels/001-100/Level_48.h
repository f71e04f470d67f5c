#pragma once
// The objects of Level_48's scheme, shared by the templates of its members.

namespace engine {
class GameObject;
}
class LevelScript;

/// Two shuttles on the line y = 0 at x = 0 and 3.6, the second carrying its fruits and a bomb 1.8
/// and 3.6 to its left so that they pass over the screen.
void make_Level_48_shuttles(engine::GameObject& root, LevelScript& script);
