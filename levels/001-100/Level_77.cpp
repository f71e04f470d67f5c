// Level 77 (rotor): the scheme of Level 69 for two objects, a little faster, by dir x 1.5; the
// cycle's turns add up to 0.5 x dir.
#include "levels/001-100/Level_69.h"

class Level_77 : public LevelScript {
 public:
  Level_77() { scheme_of_Level_69(define(77, {"mover1", "mover2"}), {.movers = {"mover1", "mover2"}, .a = a, .factor = 1.5}); }

 private:
  steps::Seconds a = 0.92;
};

LEVEL_SCRIPT(Level_77)
