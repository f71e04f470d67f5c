// Level 104 (rotor): three objects turn together by a whole dir and kick back by dir / 2.4 in a
// fixed order of senses; the cycle's turns add up to 2 x dir - 2 x (dir / 2.4). Each short turn
// starts while the long turn before it still runs and cuts it short.
#include "levels/101-200/Level_104.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_104(LevelDefinition& head, const Level_104_Scheme& k) {
  head.draw_dir(k.low, k.high);
  const Row back = turn(k.objects, -dir, k.long_time, 0, easeInCubic);
  const Row on = turn(k.objects, dir, k.long_time, 0, easeInCubic);
  const Row kick_on = turn(k.objects, dir / 2.4, k.short_time, 0, easeOutCubic);
  const Row kick_back = turn(k.objects, dir / -2.4, k.short_time, 0, easeOutCubic);
  const Seconds lw = k.long_wait, sw = k.short_wait;
  head.routine("rotateRutine").cycle(28, {
      {"C1", {back}, lw},       {"C2", {kick_on}, sw},
      {"C3", {on}, lw},         {"C4", {kick_back}, sw},
      {"C5", {back}, lw},       {"C6", {kick_on}, sw},
      {"C7", {back}, lw},       {"C8", {kick_on}, sw},
      {"C9", {on}, lw},         {"C10", {kick_back}, sw},
      {"C11", {back}, lw},      {"C12", {kick_on}, sw},
      {"C13", {on}, lw},        {"C14", {kick_back}, sw},
      {"C15", {back}, lw},      {"C16", {kick_on}, sw},
      {"C17", {on}, lw},        {"C18", {kick_back}, sw},
      {"C19", {on}, lw},        {"C20", {kick_back}, sw},
      {"C21", {back}, lw},      {"C22", {kick_on}, sw},
      {"C23", {on}, lw},        {"C24", {kick_back}, sw},
      {"C25", {on}, lw},        {"C26", {kick_back}, sw},
      {"C27", {on}, lw},        {"C28", {kick_back}, sw},
  });
}

class Level_104 : public LevelScript {
 public:
  Level_104() {
    scheme_of_Level_104(define(104, {"mover1", "mover2", "mover3"}), {.objects = {"mover1", "mover2", "mover3"}, .low = -180, .high = 180,
                                      .long_time = a, .long_wait = 0.85,
                                      .short_time = 0.375, .short_wait = 0.375});
  }

 private:
  Seconds a = 0.9;
};

LEVEL_SCRIPT(Level_104)
