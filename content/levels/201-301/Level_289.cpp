// Level 289 (turn and slide, spinner and companions): a spinner bar about (0, 1.5) with a fruit at
// each end and a bomb on one arm; its companions wait at its centre: a bomb (`mover1`) and a pivot
// (`mover2`) with a fruit hung beside it.
#include "content/levels/turn_and_slide.h"

void build_Level_289(engine::GameObject& root) {
  turn_and_slide::make_spinner_and_companions(root, level_root(root, 289), {3.0, {-1.3, 1.3}, {0.7}}, 2,
                                              -0.55);
}
