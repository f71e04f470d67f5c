#pragma once
// The objects of Level_240's scheme, shared by the templates of its members.

namespace engine {
class GameObject;
}
class LevelScript;

/// Four short bars on the diamond's corners as the cycle's last step leaves them (mover1 top,
/// mover2 right, mover3 bottom, mover4 left); the first and third carry two fruits, the second and
/// fourth a fruit and a bomb.
void make_Level_240_objects(engine::GameObject& root, LevelScript& script);
