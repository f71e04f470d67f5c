// Level 235 (turn and slide, a shape of its own with a bobber): two bombs spread on a row while
// their hub turns a whole turn, then close again; the hub turns back the next time; above them a
// crown bobs on its own beat.
#include "levels/families/turn_and_slide.h"

using namespace steps;
using enum EaseType;

class Level_235 : public LevelScript {
 public:
  Level_235() {
    using namespace turn_and_slide;
    const char *crown = "moverCrown", *hub = "moverBombMain";
    const Names bombs = {"moverBomb1", "moverBomb2"};
    LevelDefinition& head = define(235, Names{crown, hub} + bombs);
    const Step spread = {"C1", {move_to(bombs, Level_235_bombs_spread, 0.5, 0, easeInQuad)}, 0.525};
    const Step close = {"C3", {move_to(bombs, Level_235_bombs_closed, 0.55, 0, easeOutBounce)}, 0.7};
    // clang-format off
    head.routine("moverCrownRoutine").cycle(2, {
        {"C1", {move_to(crown, Level_235_crown_low, 1.35, 0, linear)}, 1.4},
        {"C2", {move_to(crown, Level_235_crown_high, 1.35, 0, linear)}, 1.4},
    });
    head.routine("moverBombRoutine").cycle(6, {
        spread,
        {"C2", {turn(hub, 360, 1.15, 0, easeOutQuad)}, 1.175},
        close,
        {"C4", spread},
        {"C5", {turn(hub, -360, 1.15, 0, easeOutQuad)}, 1.175},
        {"C6", close},
    });
    // clang-format on
    head.start_order({"moverBombRoutine", "moverCrownRoutine"});
  }
};

LEVEL_SCRIPT(Level_235)
