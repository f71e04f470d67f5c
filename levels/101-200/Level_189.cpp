// Level 189 (layout morph): four bombs jump between inner points and outer corners; with each jump out
// the plum holder turns three quarters of a turn, alternately one way and the other.
#include "levels/level_script.h"

using namespace steps;
using enum EaseType;

class Level_189 : public LevelScript {
 public:
  Reference moverPlum{this, "moverPlum"}, moverBomb1{this, "moverBomb1"},
      moverBomb2{this, "moverBomb2"}, moverBomb3{this, "moverBomb3"}, moverBomb4{this, "moverBomb4"};

  Level_189() {
    LevelDefinition& head = define(189);
    head.draw_dir(-1, 1);
    head.routine("moveBombRutine").opening(1, {
        {"O1", {turn("moverPlum", dir * -90, 0.5, 0.5, easeInSine)}, 0.5},
    }).cycle(4, {
        {"C1", {move_to("moverBomb1", {-1.45, 3.2}, 0.4, 0, easeInExpo),
                move_to("moverBomb2", {1.45, 3.2}, 0.4, 0, easeInExpo),
                move_to("moverBomb3", {1.45, 0.3}, 0.4, 0, easeInExpo),
                move_to("moverBomb4", {-1.45, 0.3}, 0.4, 0, easeInExpo)}, 1.5},
        {"C2", {turn("moverPlum", dir * 270, 1.5, 0.5, easeInSine),
                move_to("moverBomb1", {-1.85, 3.6}, d, 0.325, easeOutBounce),
                move_to("moverBomb2", {1.85, 3.6}, d, 0.325, easeOutBounce),
                move_to("moverBomb3", {1.85, -0.1}, d, 0.325, easeOutBounce),
                move_to("moverBomb4", {-1.85, -0.1}, d, 0.325, easeOutBounce)}, 1.5},
        {"C3", {move_to("moverBomb1", {-1.45, 3.2}, 0.4, 0, easeInExpo),
                move_to("moverBomb2", {1.45, 3.2}, 0.4, 0, easeInExpo),
                move_to("moverBomb3", {1.45, 0.3}, 0.4, 0, easeInExpo),
                move_to("moverBomb4", {-1.45, 0.3}, 0.4, 0, easeInExpo)}, 1.5},
        {"C4", {turn("moverPlum", dir * -270, 1.5, 0.5, easeInSine),
                move_to("moverBomb1", {-1.85, 3.6}, d, 0.325, easeOutBounce),
                move_to("moverBomb2", {1.85, 3.6}, d, 0.325, easeOutBounce),
                move_to("moverBomb3", {1.85, -0.1}, d, 0.325, easeOutBounce),
                move_to("moverBomb4", {-1.85, -0.1}, d, 0.325, easeOutBounce)}, 1.5},
    });
  }

 private:
  Seconds d = 0.45;
};

LEVEL_SCRIPT(Level_189)
