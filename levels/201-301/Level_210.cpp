// Level 210 (nine-routine grid): the centre and two rings of Level 173 (the scheme of Level 74) on a
// longer beat.
#include "levels/001-100/Level_74.h"

class Level_210 : public LevelScript {
 public:
  Level_210() { scheme_of_Level_74(define(210, {"mover1", "mover2", "mover3", "mover4", "mover5", "mover6",
                                                "mover7", "mover8", "mover9"}), {.a = a, .b = b}); }

 private:
  steps::Seconds a = 0.9, b = 1.45;
};

LEVEL_SCRIPT(Level_210)
