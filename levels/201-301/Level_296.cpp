// Level 296 (rotor): behaves exactly as Level 226.
#include "levels/201-301/Level_226.h"

class Level_296 : public LevelScript {
 public:
  Level_296() { scheme_of_Level_226(define(296, references_of_Level_226), Level_226_fields); }
};

LEVEL_SCRIPT(Level_296)
