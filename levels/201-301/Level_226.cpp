// Level 226 (rotor): a pair turns a quarter turn, then swings by half turns on a spring.
#include "levels/201-301/Level_226.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_226(LevelDefinition& head, const Level_226_Fields& f) {
  head.draw_dir(1, -1);
  const Names both = {"mover1", "mover2"};
  head.routine("rotateRutine")
      .opening(1, {
          {"O1", {turn(both, dir * -90, f.a / 1.45, 0, spring)}, f.b / 1.45},
      })
      .cycle(2, {
          {"C1", {turn(both, dir * 180, f.a, 0, spring)}, f.b},
          {"C2", {turn(both, dir * -180, f.a, 0, spring)}, f.b},
      });
}

class Level_226 : public LevelScript {
 public:
  Level_226() { scheme_of_Level_226(define(226, references_of_Level_226), Level_226_fields); }
};

LEVEL_SCRIPT(Level_226)
