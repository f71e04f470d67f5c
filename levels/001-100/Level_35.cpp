// Level 35 (rotor): one object rocks with long turns between; the cycle's turns add up to 0.
#include "levels/001-100/Level_35.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_35(LevelDefinition& head, const Level_35_Scheme& k) {
  head.draw_dir(-1, 1);
  head.routine("rotate1Rutine")
      .opening(1, {
          {"O1", {turn("mover", dir * -215, k.aa, 0, easeInOutSine)}, k.aa},
      })
      .cycle(22, {
          {"C1", {turn("mover", dir * 70, k.a, 0, easeInOutSine)}, k.a},
          {"C2", {turn("mover", dir * -70, k.a, 0, easeInOutSine)}, k.a},
          {"C3", {turn("mover", dir * 70, k.a, 0, easeInOutSine)}, k.a},
          {"C4", {turn("mover", dir * -70, k.a, 0, easeInOutSine)}, k.a},
          {"C5", {turn("mover", dir * 70, k.a, 0, easeInOutSine)}, k.a},
          {"C6", {turn("mover", dir * -250, k.b, 0, k.long_ease)}, k.b},
          {"C7", {turn("mover", dir * 70, k.a, 0, easeInOutSine)}, k.a},
          {"C8", {turn("mover", dir * -70, k.a, 0, easeInOutSine)}, k.a},
          {"C9", {turn("mover", dir * 70, k.a, 0, easeInOutSine)}, k.a},
          {"C10", {turn("mover", dir * -70, k.a, 0, easeInOutSine)}, k.a},
          {"C11", {turn("mover", dir * 250, k.b, 0, k.long_ease)}, k.b},
          {"C12", {turn("mover", dir * -70, k.a, 0, easeInOutSine)}, k.a},
          {"C13", {turn("mover", dir * 70, k.a, 0, easeInOutSine)}, k.a},
          {"C14", {turn("mover", dir * -70, k.a, 0, easeInOutSine)}, k.a},
          {"C15", {turn("mover", dir * 70, k.a, 0, easeInOutSine)}, k.a},
          {"C16", {turn("mover", dir * -70, k.a, 0, easeInOutSine)}, k.a},
          {"C17", {turn("mover", dir * 250, k.b, 0, k.long_ease)}, k.b},
          {"C18", {turn("mover", dir * -70, k.a, 0, easeInOutSine)}, k.a},
          {"C19", {turn("mover", dir * 70, k.a, 0, easeInOutSine)}, k.a},
          {"C20", {turn("mover", dir * -70, k.a, 0, easeInOutSine)}, k.a},
          {"C21", {turn("mover", dir * 70, k.a, 0, easeInOutSine)}, k.a},
          {"C22", {turn("mover", dir * -250, k.b, 0, k.long_ease)}, k.b},
      });
}

class Level_35 : public LevelScript {
 public:
  Level_35() { scheme_of_Level_35(define(35, references_of_Level_35), {.a = a, .aa = aa, .b = b, .long_ease = easeInOutSine}); }

 private:
  Seconds a = 0.775, aa = 0.95, b = 0.9;
};

LEVEL_SCRIPT(Level_35)
