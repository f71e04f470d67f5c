// Level 173 (corner walkers): the scheme of Level 74 on a longer wait: a centre turns half turns
// while two rings of walkers circle their squares against each other; each cycle the centre turns
// three whole turns and each ring makes one trip.
#include "levels/001-100/Level_74.h"

using steps::Seconds;

class Level_173 : public LevelScript {
 public:
  Level_173() { scheme_of_Level_74(define(173, {"mover1", "mover2", "mover3", "mover4", "mover5", "mover6",
                                                "mover7", "mover8", "mover9"}), {.a = a, .b = b}); }

 private:
  Seconds a = 0.95, b = 1.3;
};

LEVEL_SCRIPT(Level_173)
