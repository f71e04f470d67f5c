// Level 173 (corner walkers, nine-routine grid): the scheme of Level 74 on a longer wait: a centre
// turns half turns while two rings of walkers circle their squares against each other; each cycle
// the centre turns three whole turns and each ring makes one trip.
#include "levels/families/corner_walkers.h"

using steps::Seconds;

class Level_173 : public LevelScript {
 public:
  Level_173() {
    using namespace corner_walkers;
    nine_routine_grid(define(173, nine_routine_grid_references), {.a = 0.95, .b = 1.3});
  }
};

LEVEL_SCRIPT(Level_173)
