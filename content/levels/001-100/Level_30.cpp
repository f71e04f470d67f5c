// Level 30 (turn and slide, a shape of its own): a spinner bar about (0, 1.5) with fruits at its
// ends and bombs inside them; the companions, a pivot with a fruit hung beside it (mover1) and a
// bomb (mover2), wait at the meeting point (0, 1.5) and split up and down.
#include "content/levels/turn_and_slide.h"

void build_Level_30(engine::GameObject& root) {
  turn_and_slide::make_spinner_and_companions(root, level_root(root, 30), {3.4, {-1.5, 1.5}, {-0.9, 0.9}}, 1,
                                              0.55);
}
