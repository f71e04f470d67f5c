// Level 143 (corner walkers): four walkers swing between three layouts on the corners of a square,
// turning as they go; every cycle they turn seven whole turns and end in layout B.
#include "levels/101-200/Level_143.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_143(LevelDefinition& head, const Level_143_Scheme& k) {
  const Point TL{-1.4, 3}, TR{1.4, 3}, BR{1.4, 0.2}, BL{-1.4, 0.2};
  const Layout A = {BL, TL, BR, TR}, B = {TL, TR, BL, BR}, C = {TR, BR, TL, BL};
  const Names walkers = {"mover1", "mover2", "mover3", "mover4"};
  auto to = [&](const Layout& l) { return move_to(walkers, l, k.a, 0, easeOutSine); };
  head.routine("moverRutine").cycle(12, {
      {"C1", {to(A)}, k.b},  {"C2", {to(B)}, k.b},  {"C3", {to(A)}, k.b},   {"C4", {to(B)}, k.b},
      {"C5", {to(C)}, k.b},  {"C6", {to(B)}, k.b},  {"C7", {to(A)}, k.b},   {"C8", {to(B)}, k.b},
      {"C9", {to(C)}, k.b},  {"C10", {to(B)}, k.b}, {"C11", {to(C)}, k.b},  {"C12", {to(B)}, k.b},
  });
  // Between A and B mover1 and mover4 travel vertical sides (240), between B and C mover2 and mover3.
  auto spin = [&](const char* walker, float angle) { return turn(walker, angle, k.a, 0, k.turn_ease); };
  const Row m1_240 = spin("mover1", 240), m2_180 = spin("mover2", 180), m3_180 = spin("mover3", 180),
            m4_240 = spin("mover4", 240);
  const Row m1_180 = spin("mover1", 180), m2_240 = spin("mover2", 240), m3_240 = spin("mover3", 240),
            m4_180 = spin("mover4", 180);
  head.routine("rotateRutine").cycle(12, {
      {"C1 x4", {m1_240, m2_180, m3_180, m4_240}, k.b},
      {"C5 x2", {m1_180, m2_240, m3_240, m4_180}, k.b},
      {"C7 x2", {m1_240, m2_180, m3_180, m4_240}, k.b},
      {"C9 x4", {m1_180, m2_240, m3_240, m4_180}, k.b},
  });
}

class Level_143 : public LevelScript {
 public:
  Level_143() { scheme_of_Level_143(define(143, references_of_Level_143), {.a = a, .b = b, .turn_ease = spring}); }

 private:
  Seconds a = 1.15, b = 2.1;
};

LEVEL_SCRIPT(Level_143)
