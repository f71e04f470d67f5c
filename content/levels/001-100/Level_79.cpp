// The objects of Level 40, the blackberries on this level's small diamond.
#include "content/levels/001-100/Level_40.h"
#include "content/levels/parts.h"

void build_Level_79(engine::GameObject& root) {
  make_Level_40_objects(root, level_root(root, 79), {{0.07, 2.81}, {1.02, 1.86}, {0.07, 0.91}, {-0.88, 1.86}});
}
