// Level 200 (sliders): a pair swaps sides, bouncing, while two bombs between them part and close.
#include "levels/level_script.h"

using namespace steps;
using enum EaseType;

class Level_200 : public LevelScript {
 public:
  Reference mover1{this, "mover1"}, mover2{this, "mover2"},
      moverbombL{this, "moverbombL"}, moverbombR{this, "moverbombR"};

  Level_200() {
    LevelDefinition& head = define(200);
    head.routine("mover1Routine").cycle(8, {
        {"C1", {move_to("mover1", {1.35, 0}, a, 0, easeOutBounce),
                move_to("mover2", {-1.35, 0}, a, 0, easeOutBounce),
                move_to("moverbombL", {0, 0.8}, c, 0, easeInExpo),
                move_to("moverbombR", {0, -0.8}, c, 0, easeInExpo)}, b},
        {"C2", {move_to("mover1", {-1.35, 0}, a, 0, easeOutBounce),
                move_to("mover2", {1.35, 0}, a, 0, easeOutBounce),
                move_to({"moverbombL", "moverbombR"}, {{0, 0}, {0, 0}}, c, 0, easeInExpo)}, b},
        {"C3", {move_to("mover1", {1.35, 0}, a, 0, easeOutBounce),
                move_to("mover2", {-1.35, 0}, a, 0, easeOutBounce),
                move_to("moverbombL", {0, 0.8}, c, 0, easeInExpo),
                move_to("moverbombR", {0, -0.8}, c, 0, easeInExpo)}, b},
        {"C4", {move_to("mover1", {-1.35, 0}, a, 0, easeOutBounce),
                move_to("mover2", {1.35, 0}, a, 0, easeOutBounce),
                move_to({"moverbombL", "moverbombR"}, {{0, 0}, {0, 0}}, c, 0, easeInExpo)}, b},
        {"C5", {move_to("mover1", {1.35, 0}, a, 0, easeOutBounce),
                move_to("mover2", {-1.35, 0}, a, 0, easeOutBounce),
                move_to("moverbombL", {0.8, 0.8}, c, 0, easeInExpo),
                move_to("moverbombR", {0.8, -0.8}, c, 0, easeInExpo)}, b},
        {"C6", {move_to("mover1", {-1.35, 0}, a, 0, easeOutBounce),
                move_to("mover2", {1.35, 0}, a, 0, easeOutBounce),
                move_to({"moverbombL", "moverbombR"}, {{0.8, 0}, {0.8, 0}}, c, 0, easeInExpo)}, b},
        {"C7", {move_to("mover1", {1.35, 0}, a, 0, easeOutBounce),
                move_to("mover2", {-1.35, 0}, a, 0, easeOutBounce),
                move_to("moverbombL", {0.8, 0.8}, c, 0, easeInExpo),
                move_to("moverbombR", {0.8, -0.8}, c, 0, easeInExpo)}, b},
        {"C8", {move_to("mover1", {-1.35, 0}, a, 0, easeOutBounce),
                move_to("mover2", {1.35, 0}, a, 0, easeOutBounce),
                move_to({"moverbombL", "moverbombR"}, {{0.8, 0}, {0.8, 0}}, c, 0, easeInExpo)}, b},
    });
  }

 private:
  Seconds a = 1.5, b = 2, c = 0.415;
};

LEVEL_SCRIPT(Level_200)
