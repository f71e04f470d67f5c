#pragma once
// The objects of the spinner-and-arms levels (Level_3 and the schemes of Level_11 and Level_43),
// shared by their templates.

namespace engine {
class GameObject;
}
class LevelScript;

/// A spinner bar `spinner` about (0, 1.75) with a fruit at each end and a bomb beside the middle,
/// and four short arms mover1 .. mover4 (upper left, then clockwise) `reach` to either side of the
/// middle and 1.35 above and below it, each with a fruit and a bomb.
void make_spinner_and_arms(engine::GameObject& root, LevelScript& script, const char* spinner, float reach);
