#pragma once
// The stack of Level_5's scheme, shared by the templates of its members.

#include <initializer_list>

namespace engine {
class GameObject;
}
class LevelScript;

/// One shelf of the stack: its width, and the local x of the fruits and bombs standing on it.
struct StackShelf {
  float width;
  std::initializer_list<float> fruits, bombs = {};
};

/// mover1, mover2 and mover3 on x = 0 at the heights the rise leaves them (1.9, 2.8, 3.7), lowest
/// first. A bomb must not stand below a fruit of a higher shelf: the stack stays on one column, so
/// every line from the rest point to that fruit would cross the bomb.
void make_Level_5_stack(engine::GameObject& root, LevelScript& script, const StackShelf (&shelves)[3]);
