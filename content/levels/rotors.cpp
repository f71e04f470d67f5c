/*
 * Builds the moving objects of the rotor levels: bars go through make_bars with a layout and
 * loads, while a tray or arm is made as a platform, given its bombs and then registered with the
 * script under its own name.
 */
#include "content/levels/rotors.h"

#include "engine/scene/game_object.h"

namespace rotors {

void make_bar_and_tray(engine::GameObject& root, LevelScript& script) {
  make_bars(root, script, "mover", lone_rotor, {{3.2, {-1.4, -0.7, 0.7, 1.4}}});
  engine::GameObject& tray = make_platform(root, "moverPl", {0, 1.6}, {0.18, 3.2}, 90);
  make_bomb(tray, {1.2, 0});
  make_bomb(tray, {-1.2, 0});
  set_reference(script, "moverPl", tray);
}

void make_bar_and_bomb_arm(engine::GameObject& root, LevelScript& script) {
  make_bars(root, script, "moverMain", lone_rotor, {{3.2, {-1.4, -0.7, 0.7, 1.4}}});
  // At angle 0 the arm stands upright, 1.2 to either side of its centre, so bombs at 1.1 sit just
  // inside its ends.
  engine::GameObject& arm = make_platform(root, "moverBomb", {0, 1.6}, {0.18, 2.4}, 0);
  make_bomb(arm, {0, 1.1});
  make_bomb(arm, {0, -1.1});
  set_reference(script, "moverBomb", arm);
}

void make_high_and_low_bars(engine::GameObject& root, LevelScript& script) {
  make_bars(root, script, quarter_then_halves_references, {{-1.0, 2.6}, {1.0, 0.8}},
            {{1.8, {-0.75, 0.75}}, {1.8, {-0.75, 0.75}, {0}}});
}

}  // namespace rotors
