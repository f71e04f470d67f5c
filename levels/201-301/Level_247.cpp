// Level 247 (counter-rotors, a shape of its own): two objects turn against each other by unequal
// short flicks, each followed by a three-quarter turn against it; each cycle leaves them 225 x dir
// and -210 x dir on.
#include "levels/families/counter_rotors.h"

using namespace steps;
using enum EaseType;

class Level_247 : public LevelScript {
 public:
  Level_247() {
    LevelDefinition& head = define(247, counter_rotors::two_movers);
    head.draw_dir(1, -1);
    // A flick with mover1 turning 45 x sign x dir and the three-quarter turn against it after.
    auto flick = [this](const char* label, float sign) {
      return Step(label,
                  {turn("mover1", dir * (45 * sign), a, 0, easeInExpo),
                   turn("mover2", dir * (-60 * sign), a, 0, easeInExpo)},
                  b);
    };
    auto against = [this](const char* label, float sign) {
      return Step(label,
                  {turn("mover1", dir * (-270 * sign), c, 0, easeOutSine),
                   turn("mover2", dir * (270 * sign), c, 0, easeOutSine)},
                  d);
    };
    // clang-format off
    head.routine("rotateRutine").cycle(18, {
        flick("C1", 1),   against("C2", 1),   flick("C3", -1),  against("C4", -1),
        flick("C5", -1),  against("C6", -1),  flick("C7", 1),   against("C8", 1),
        flick("C9", -1),  against("C10", -1), flick("C11", -1), against("C12", -1),
        flick("C13", 1),  against("C14", 1),  flick("C15", 1),  against("C16", 1),
        flick("C17", -1), against("C18", -1),
    });
    // clang-format on
  }

 private:
  Seconds a = 0.9, b = 0.975, c = 1.2, d = 1.7;
};

LEVEL_SCRIPT(Level_247)
