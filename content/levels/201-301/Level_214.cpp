// Level 214 (turn and slide, spinner and companions): a long spinner bar about (0, 1.5) with fruits
// towards its ends; its companions wait at its centre: a pivot (`mover1`) with a fruit hung beside
// it, and a bomb (`mover2`).
#include "content/levels/turn_and_slide.h"

void build_Level_214(engine::GameObject& root) {
  turn_and_slide::make_spinner_and_companions(root, level_root(root, 214), {3.2, {-1.4, -0.9, 0.9, 1.4}}, 1,
                                              0.55);
}
