/*
 * Builds the rotor templates' objects under the root and hands each bar, tray or arm to the level
 * script. One name from the family's list serves as both the object's name and the script field it
 * fills. Parts that cross share one layout point, and so one centre.
 */
#include "content/levels/rotors.h"

#include <cassert>

#include "engine/scene/game_object.h"

namespace rotors {

engine::GameObject& make_rotor(engine::GameObject& root, LevelScript& script, const steps::Names& names,
                               steps::Point at, const BarLoad& load) {
  assert(names.list.size() == 1);
  engine::GameObject& bar = make_bar(root, names.list[0], layout_point(at), load);
  set_reference(script, names.list[0].c_str(), bar);
  return bar;
}

void make_cross(engine::GameObject& root, LevelScript& script, const steps::Names& names, steps::Point at,
                const BarLoad& bar, const BarLoad& across) {
  assert(names.list.size() == 2);
  const engine::Vec2 pos = layout_point(at);
  set_reference(script, names.list[0].c_str(), make_bar(root, names.list[0], pos, bar));
  // The BarLoad overload of make_bar takes no angle, so the load is unpacked here to pass the 90
  // degrees.
  set_reference(script, names.list[1].c_str(),
                make_bar(root, names.list[1], pos, across.width, across.fruits, across.bombs, 90));
}

void make_bar_and_tray(engine::GameObject& root, LevelScript& script, engine::Vec2 tray_size, float bomb_x) {
  const std::string& tray_name = mover_and_tray.list[1];
  make_rotor(root, script, mover_and_tray.list[0], lone_rotor[0], mid_bar_fruits);
  engine::GameObject& tray = make_platform(root, tray_name, layout_point(lone_rotor[0]), tray_size, 90);
  // The tray's quarter turn puts its local x on the root's vertical: with bomb_x 1.2 about (0,
  // 1.6), the bombs stand at (0, 2.8) and (0, 0.4).
  make_bomb(tray, {bomb_x, 0});
  make_bomb(tray, {-bomb_x, 0});
  set_reference(script, tray_name.c_str(), tray);
}

void make_bar_and_bomb_arm(engine::GameObject& root, LevelScript& script) {
  // This list names the arm first and the bar second, the reverse of mover_and_tray.
  const std::string& arm_name = thirds_together_references.list[0];
  make_rotor(root, script, thirds_together_references.list[1], lone_rotor[0], mid_bar_fruits);
  engine::GameObject& arm = make_platform(root, arm_name, layout_point(lone_rotor[0]), {0.18, 2.4}, 0);
  make_bomb(arm, {0, 1.1});
  make_bomb(arm, {0, -1.1});
  set_reference(script, arm_name.c_str(), arm);
}

void make_high_and_low_bars(engine::GameObject& root, LevelScript& script) {
  // A BarLoad only points at its numbers, which last until this call ends, so keep the braces
  // inside it.
  make_bars(root, script, quarter_then_halves_references, {{-1.0, 2.6}, {1.0, 0.8}},
            {{1.8, {-0.75, 0.75}}, {1.8, {-0.75, 0.75}, {0}}});
}

}  // namespace rotors
