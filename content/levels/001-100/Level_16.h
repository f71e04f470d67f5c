#pragma once
// The bars of Level_16, which Level_134 turns too.

namespace engine {
class GameObject;
}
class LevelScript;

/// mover1, mover2 and mover3: three long bars on x = 0 at the heights 3, 1.6 and 0.2, turned
/// together; fruits near the middle of the top one, a fruit between two bombs on the middle one,
/// fruits at the ends of the lowest.
void make_Level_16_bars(engine::GameObject& root, LevelScript& script);
