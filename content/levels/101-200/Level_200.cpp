// Level 200 (sliders, bouncing shuttles): two fruit trays on y = 0 that swap sides, and between
// them two bombs that part and close.
#include "content/levels/sliders.h"

void build_Level_200(engine::GameObject& root) {
  sliders::make_bouncing_shuttles(root, level_root(root, 200), 1.6f);
}
