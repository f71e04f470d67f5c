// Level 301 (rotor): behaves exactly as Level 139.
#include "levels/101-200/Level_139.h"

class Level_301 : public LevelScript {
 public:
  Level_301() { scheme_of_Level_139(define(301, references_of_Level_139), Level_139_constants); }
};

LEVEL_SCRIPT(Level_301)
