// Level 270 (sliders, stack drop): level 128's stack in mirror: fruits on each shelf, a bomb in the
// middle of the middle one, the top fruit off its line of fire.
#include "content/levels/parts.h"
#include "content/levels/sliders.h"

void build_Level_270(engine::GameObject& root) {
  sliders::make_stack(root, level_root(root, 270), {{1.4, {-0.4, 0.4}}, {1.4, {0.5}, {0}}, {1.4, {-0.5}}});
}
