// A hub with fruits on a cross and eight movers on a small ring about it that jump out to a wider
// ring, or its opposite, and back.
#include "content/levels/001-100/Level_7.h"

#include <cmath>
#include <numbers>

#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void make_Level_7_objects(engine::GameObject& root, LevelScript& script, float radius) {
  engine::GameObject& mover0 = make_group(root, "mover0", {0, 1.8});
  for (engine::Vec2 p : {engine::Vec2{0.45, 0}, {-0.45, 0}, {0, 0.45}, {0, -0.45}}) make_fruit(mover0, p);
  set_reference(script, "mover0", mover0);
  const char* names[] = {"mover1", "mover2", "mover3", "mover4", "mover5", "mover6", "mover7", "mover8"};
  for (int k = 0; k < 8; ++k) {
    const double a = (22.5 - 45.0 * k) * std::numbers::pi / 180;
    const engine::Vec2 start = {static_cast<float>(radius * std::cos(a)), static_cast<float>(1.8 + radius * std::sin(a))};
    engine::GameObject& m = k == 2 || k == 6 ? make_bomb(root, start, names[k]) : make_fruit(root, start, names[k]);
    set_reference(script, names[k], m);
  }
}

void build_Level_7(engine::GameObject& root) { make_Level_7_objects(root, level_root(root, 7), 0.85f); }
