// Level 16 (rotor): three objects turn together through fourteen pairs of a long turn and a short kick back.
#include "levels/001-100/Level_16.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_16(LevelDefinition& head, const Level_16_Scheme& k) {
  head.draw_dir(-115, 115);
  const Names movers = {"mover1", "mover2", "mover3"};
  head.routine("rotateRutine").cycle(28, {
      {"C1", {turn(movers, (dir / -115) * 220, k.a, 0, easeInCubic)}, k.a},
      {"C2", {turn(movers, dir, k.b, 0, easeOutCubic)}, k.c},
      {"C3", {turn(movers, (dir / 115) * 220, k.a, 0, easeInCubic)}, k.a},
      {"C4", {turn(movers, -dir, k.b, 0, easeOutCubic)}, k.c},
      {"C5", {turn(movers, (dir / -115) * 220, k.a, 0, easeInCubic)}, k.a},
      {"C6", {turn(movers, dir, k.b, 0, easeOutCubic)}, k.c},
      {"C7", {turn(movers, (dir / 115) * 220, k.a, 0, easeInCubic)}, k.a},
      {"C8", {turn(movers, -dir, k.b, 0, easeOutCubic)}, k.c},
      {"C9", {turn(movers, (dir / 115) * 220, k.a, 0, easeInCubic)}, k.a},
      {"C10", {turn(movers, -dir, k.b, 0, easeOutCubic)}, k.c},
      {"C11", {turn(movers, (dir / -115) * 220, k.a, 0, easeInCubic)}, k.a},
      {"C12", {turn(movers, dir, k.b, 0, easeOutCubic)}, k.c},
      {"C13", {turn(movers, (dir / -115) * 220, k.a, 0, easeInCubic)}, k.a},
      {"C14", {turn(movers, dir, k.b, 0, easeOutCubic)}, k.c},
      {"C15", {turn(movers, (dir / 115) * 220, k.a, 0, easeInCubic)}, k.a},
      {"C16", {turn(movers, -dir, k.b, 0, easeOutCubic)}, k.c},
      {"C17", {turn(movers, (dir / -115) * 220, k.a, 0, easeInCubic)}, k.a},
      {"C18", {turn(movers, dir, k.b, 0, easeOutCubic)}, k.c},
      {"C19", {turn(movers, (dir / 115) * 220, k.a, 0, easeInCubic)}, k.a},
      {"C20", {turn(movers, -dir, k.b, 0, easeOutCubic)}, k.c},
      {"C21", {turn(movers, (dir / -115) * 220, k.a, 0, easeInCubic)}, k.a},
      {"C22", {turn(movers, dir, k.b, 0, easeOutCubic)}, k.c},
      {"C23", {turn(movers, (dir / -115) * 220, k.a, 0, easeInCubic)}, k.a},
      {"C24", {turn(movers, dir, k.b, 0, easeOutCubic)}, k.c},
      {"C25", {turn(movers, (dir / 115) * 220, k.a, 0, easeInCubic)}, k.a},
      {"C26", {turn(movers, -dir, k.b, 0, easeOutCubic)}, k.c},
      {"C27", {turn(movers, (dir / 115) * 220, k.a, 0, easeInCubic)}, k.a},
      {"C28", {turn(movers, -dir, k.b, 0, easeOutCubic)}, k.c},
  });
}

class Level_16 : public LevelScript {
 public:
  Reference mover1{this, "mover1"}, mover2{this, "mover2"}, mover3{this, "mover3"};

  Level_16() { scheme_of_Level_16(define(16), {.a = a, .b = b, .c = c}); }

 private:
  Seconds a = 1.35, b = 0.5, c = 0.85;
};

LEVEL_SCRIPT(Level_16)
