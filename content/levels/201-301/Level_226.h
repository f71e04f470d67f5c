#pragma once
// The objects of Level_226, which the template of Level_296 shares.

namespace engine {
class GameObject;
}
class LevelScript;

/// Two bars turning about their centres, one high on the left and one low on the right, each with
/// fruits at its ends; the lower one has a bomb at its middle.
void make_Level_226_objects(engine::GameObject& root, LevelScript& script);
