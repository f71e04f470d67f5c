// Level 139 (rotor): one object makes long turns with short kicks back; each cycle leaves it half
// a turn further on.
#include "levels/101-200/Level_139.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_139(LevelDefinition& head, const Level_139_Scheme& k) {
  head.draw_dir(1, -1);
  const Row long_on = turn("mover", dir * 300, k.long_time, 0, easeInOutSine);
  const Row long_back = turn("mover", dir * -240, k.back_time, 0, easeInOutSine);
  const Row kick_back = turn("mover", dir * -120, k.kick_time, 0, easeOutSine);
  const Row kick_on = turn("mover", dir * 120, k.kick_time, 0, easeOutSine);
  head.routine("rotateRutine").cycle(12, {
      {"C1", {long_on}, k.long_wait},    {"C2", {kick_back}, k.kick_wait},
      {"C3", {long_back}, k.back_wait},  {"C4", {kick_on}, k.kick_wait},
      {"C5", {long_on}, k.long_wait},    {"C6", {kick_back}, k.kick_wait},
      {"C7", {long_on}, k.long_wait},    {"C8", {kick_back}, k.kick_wait},
      {"C9", {long_back}, k.back_wait},  {"C10", {kick_on}, k.kick_wait},
      {"C11", {long_back}, k.back_wait}, {"C12", {kick_on}, k.kick_wait},
  });
}

class Level_139 : public LevelScript {
 public:
  Level_139() { scheme_of_Level_139(define(139, references_of_Level_139), Level_139_constants); }
};

LEVEL_SCRIPT(Level_139)
