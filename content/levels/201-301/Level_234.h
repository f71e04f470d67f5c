#pragma once
// The objects of Level_234's scheme, shared by the templates of its members.

namespace engine {
class GameObject;
}
class LevelScript;

/// Two shuttles at x = -1.35 and 1.35 on the line y = 0 with fruits on them and above them, and the
/// two bombs closed together on (0.8, 0), where the cycle's last step leaves them.
void make_Level_234_objects(engine::GameObject& root, LevelScript& script);
