// Level 1 (sliders, a wave of its own): two rows of five between the lines y = 3.7 and y = -0.45:
// fruits above, fruits and two bombs below; and the hint for a newcomer.
#include "content/first_level_hint.h"
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_1(engine::GameObject& root) {
  LevelScript& script = level_root(root, 1);
  const float xs[] = {-1.8f, -0.9f, 0, 0.9f, 1.8f};
  for (int i = 0; i < 5; ++i) {
    const std::string upper = "mover" + std::to_string(i + 1), lower = upper + "_1";
    set_reference(script, upper.c_str(), make_fruit(root, {xs[i], 3.7f}, upper));
    engine::GameObject& low = (i == 1 || i == 3) ? make_bomb(root, {xs[i], -0.45f}, lower)
                                                 : make_fruit(root, {xs[i], -0.45f}, lower);
    set_reference(script, lower.c_str(), low);
  }
  content::add_first_level_hint(root);
}
