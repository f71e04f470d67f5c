#pragma once
// The objects of Level_211, which the template of Level_280 shares.

namespace engine {
class GameObject;
}
class LevelScript;

/// A column of seven short bars at x = -1.25 (where the cycle's second step leaves them), at the
/// heights of the routine's targets, with fruits on most and bombs on the third and fifth.
void make_Level_211_objects(engine::GameObject& root, LevelScript& script);
