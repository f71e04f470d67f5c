// Level 38 (rotor): one object rocks by 120 with longer turns of 246 between; each cycle leaves it
// -1.05 x dir further on.
#include "levels/001-100/Level_38.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_38(LevelDefinition& head, const Level_38_Scheme& s) {
  head.draw_dir(s.dir_low, s.dir_high);
  const Names& o = s.objects;
  const Seconds a = s.time;
  const float k = s.k;
  head.routine("rotateRutine").cycle(20, {
      {"C1", {turn(o, -dir, a, 0, easeInOutSine)}, a},
      {"C2", {turn(o, dir, a, 0, easeInOutSine)}, a},
      {"C3", {turn(o, -dir, a, 0, easeInOutSine)}, a},
      {"C4", {turn(o, dir * k, a, 0, easeInOutSine)}, a},
      {"C5", {turn(o, -dir, a, 0, easeInOutSine)}, a},
      {"C6", {turn(o, dir, a, 0, easeInOutSine)}, a},
      {"C7", {turn(o, -dir, a, 0, easeInOutSine)}, a},
      {"C8", {turn(o, dir * k, a, 0, easeInOutSine)}, a},
      {"C9", {turn(o, -dir, a, 0, easeInOutSine)}, a},
      {"C10", {turn(o, dir, a, 0, easeInOutSine)}, a},
      {"C11", {turn(o, dir * -k, a, 0, easeInOutSine)}, a},
      {"C12", {turn(o, dir, a, 0, easeInOutSine)}, a},
      {"C13", {turn(o, -dir, a, 0, easeInOutSine)}, a},
      {"C14", {turn(o, dir, a, 0, easeInOutSine)}, a},
      {"C15", {turn(o, dir * -k, a, 0, easeInOutSine)}, a},
      {"C16", {turn(o, dir, a, 0, easeInOutSine)}, a},
      {"C17", {turn(o, -dir, a, 0, easeInOutSine)}, a},
      {"C18", {turn(o, dir, a, 0, easeInOutSine)}, a},
      {"C19", {turn(o, dir * -k, a, 0, easeInOutSine)}, a},
      {"C20", {turn(o, dir, a, 0, easeInOutSine)}, a},
  });
}

class Level_38 : public LevelScript {
 public:
  Level_38() { scheme_of_Level_38(define(38, {"mover"}), {.objects = "mover", .time = a, .dir_low = -120, .dir_high = 120, .k = 2.05}); }

 private:
  Seconds a = 0.95;
};

LEVEL_SCRIPT(Level_38)
