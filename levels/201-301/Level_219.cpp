// Level 219 (counter-rotor): two objects turn against each other, a long unequal spin followed by
// two short spring turns and a pause, six times; each cycle leaves them 750 x dir apart further.
#include "levels/level_script.h"

using namespace steps;
using enum EaseType;

class Level_219 : public LevelScript {
 public:
  Reference mover{this, "mover"}, moverBomb{this, "moverBomb"};

  Level_219() {
    LevelDefinition& head = define(219);
    head.draw_dir(-1, 1);
    auto spin = [this](const char* label, float sign) {
      return Step(label, {turn("mover", dir * (-315 * sign), a, 0, easeOutSine),
                          turn("moverBomb", dir * (415 * sign), a, 0, easeOutSine)}, b);
    };
    auto flick = [this](const char* label, float sign) {
      return Step(label, {turn("mover", dir * (125 * sign), c, 0, spring),
                          turn("moverBomb", dir * (-125 * sign), c, 0, spring)}, d);
    };
    auto pause = [this](const char* label) { return Step(label, {}, e); };
    head.routine("rotateRutine").cycle(24, {
        spin("C1", 1),   flick("C2 x2", 1),   pause("C4"),
        spin("C5", 1),   flick("C6 x2", 1),   pause("C8"),
        spin("C9", -1),  flick("C10 x2", -1), pause("C12"),
        spin("C13", 1),  flick("C14", 1),     flick("C15", -1), pause("C16"),
        spin("C17", -1), flick("C18 x2", 1),  pause("C20"),
        spin("C21", -1), flick("C22 x2", 1),  pause("C24"),
    });
  }

 private:
  Seconds a = 2.1, b = 2.2, c = 1.15, d = 1.25, e = 0.15;
};

LEVEL_SCRIPT(Level_219)
