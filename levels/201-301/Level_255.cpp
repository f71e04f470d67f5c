// Level 255 (rotor): the rocking of Level 168 on a shorter step.
#include "levels/101-200/Level_168.h"

class Level_255 : public LevelScript {
 public:
  Level_255() { scheme_of_Level_168(define(255, references_of_Level_168), {.a = a}); }

 private:
  steps::Seconds a = 0.98;
};

LEVEL_SCRIPT(Level_255)
