#pragma once
// The objects of Level_201's scheme, shared by the templates of its members.

namespace engine {
class GameObject;
}
class LevelScript;

/// Two hub bars crossing at (0, 1.8), each with a bomb at one end, and eight fruits on the second
/// layout (the wide cross of blackberries and the small rectangle of plums), where the cycle's
/// last jump leaves them.
void make_Level_201_objects(engine::GameObject& root, LevelScript& script);
