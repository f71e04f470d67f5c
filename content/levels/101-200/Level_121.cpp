// Level 121 (rotors, a shape of its own): a bar of fruits about (0, 1.6) and, turning with it, a
// crossing bar with a bomb at each end.
#include "content/levels/rotors.h"
#include "engine/scene/game_object.h"

void build_Level_121(engine::GameObject& root) {
  using namespace rotors;
  LevelScript& script = level_root(root, 121);
  const std::string& tray_name = mover_and_tray.list[1];
  make_rotor(root, script, mover_and_tray.list[0], lone_rotor[0], mid_bar_fruits);
  engine::GameObject& tray = make_platform(root, tray_name, layout_point(lone_rotor[0]), {2.4, 0.18}, 90);
  make_bomb(tray, {1.1, 0});
  make_bomb(tray, {-1.1, 0});
  set_reference(script, tray_name.c_str(), tray);
}
