// Level 201 (layout morph): the scheme of Level 40 with its own beat: the cross grows as the
// rectangle shrinks and back, with a full turn of both hubs between the jumps; every cycle ends as
// it began.
#include "levels/001-100/Level_40.h"

class Level_201 : public LevelScript {
 public:
  Level_201() { scheme_of_Level_40(define(201, references_of_Level_40), Level_201_fields); }
};

LEVEL_SCRIPT(Level_201)
