// Level 301 (rotors, turns and kicks): behaves exactly as Level 139.
#include "levels/families/rotors.h"

class Level_301 : public LevelScript {
 public:
  Level_301() {
    using namespace rotors;
    turns_and_kicks(define(301, turns_and_kicks_references), Level_139_constants);
  }
};

LEVEL_SCRIPT(Level_301)
