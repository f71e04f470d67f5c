#pragma once
// The objects of Level_222, which the template of Level_282 shares.

namespace engine {
class GameObject;
}
class LevelScript;

/// Two shuttles at x = 0 and 2.8 on the line y = 0, the second carrying a fruit and a bomb 1.4 to
/// its left so that they pass over the middle of the screen, and two bomb arms high up at either
/// side, each with a fruit at its hinge.
void make_Level_222_objects(engine::GameObject& root, LevelScript& script);
