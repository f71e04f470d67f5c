// Level 5 (sliders, stack drop): a stack of three trays on x = 0, a bomb in the middle of the
// middle one, the fruits above it off its line of fire.
#include "content/levels/parts.h"
#include "content/levels/sliders.h"

void build_Level_5(engine::GameObject& root) {
  sliders::make_stack(root, level_root(root, 5),
                      {{1.2, {-0.35, 0.35}}, {1.2, {0.45}, {0}}, {1.2, {-0.5, 0.5}}});
}
