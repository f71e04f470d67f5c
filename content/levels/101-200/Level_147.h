#pragma once
// The hub and satellites of Level_147, which Level_179 and, in mirror, Level_238 turn too.

namespace engine {
class GameObject;
}
class LevelScript;

/// moverMain, a hub bar about (0, 1.6) with fruits at its ends; mover1 and mover2, satellite bars
/// above and below it, each with a fruit on the side `fruit_side` (-1 left, 1 right) and a bomb on
/// the other. The satellites turn in step, so their fruits stay on one side and their bombs on the
/// other: no bomb shields a fruit from the rest point.
void make_Level_147_objects(engine::GameObject& root, LevelScript& script, float fruit_side);
