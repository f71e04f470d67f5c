// Level 195 (counter-rotors, a shape of its own): quarter turns of a third object alone, or of a
// pair in opposite senses.
#include "levels/families/counter_rotors.h"

using namespace steps;
using enum EaseType;

// Runs a single sixteen-step routine in which mover3 turns alone on eight steps and mover1 and
// mover2 turn against each other on the other eight. Every quarter turn is undone later in the
// cycle, so all three objects net 0.
class Level_195 : public LevelScript {
 public:
  // The fourteen rows make up the 16 steps because the two x2 rows count twice.
  Level_195() {
    LevelDefinition& head = define(195, counter_rotors::three_movers);
    // The draw only sets the sign, since the rows carry the degrees: with dir = 1, C1 x2 takes
    // mover3 to -180 and C5 x2 brings it back to 0.
    head.draw_dir(-1, 1);
    // clang-format off
    head.routine("rotateRutine").cycle(16, {
        {"C1 x2", {turn("mover3", dir * -90, a, 0, easeInExpo)}, b},
        {"C3",    {turn("mover1", dir * -90, a, 0, easeInExpo),
                   turn("mover2", dir * 90, a, 0, easeInExpo)}, b},
        {"C4",    {turn("mover1", dir * 90, a, 0, easeInExpo),
                   turn("mover2", dir * -90, a, 0, easeInExpo)}, b},
        {"C5 x2", {turn("mover3", dir * 90, a, 0, easeInExpo)}, b},
        {"C7",    {turn("mover1", dir * 90, a, 0, easeInExpo),
                   turn("mover2", dir * -90, a, 0, easeInExpo)}, b},
        {"C8",    {turn("mover1", dir * -90, a, 0, easeInExpo),
                   turn("mover2", dir * 90, a, 0, easeInExpo)}, b},
        {"C9",    {turn("mover3", dir * -90, a, 0, easeInExpo)}, b},
        {"C10",   {turn("mover1", dir * -90, a, 0, easeInExpo),
                   turn("mover2", dir * 90, a, 0, easeInExpo)}, b},
        {"C11",   {turn("mover3", dir * 90, a, 0, easeInExpo)}, b},
        {"C12",   {turn("mover1", dir * 90, a, 0, easeInExpo),
                   turn("mover2", dir * -90, a, 0, easeInExpo)}, b},
        {"C13",   {turn("mover3", dir * -90, a, 0, easeInExpo)}, b},
        {"C14",   {turn("mover3", dir * 90, a, 0, easeInExpo)}, b},
        {"C15",   {turn("mover1", dir * -90, a, 0, easeInExpo),
                   turn("mover2", dir * 90, a, 0, easeInExpo)}, b},
        {"C16",   {turn("mover1", dir * 90, a, 0, easeInExpo),
                   turn("mover2", dir * -90, a, 0, easeInExpo)}, b},
    });
    // clang-format on
  }

 private:
  // Turn time and step wait; the wait includes the turn, leaving 0.15 s of rest, and a cycle lasts
  // 16 x 0.9 = 14.4 s.
  Seconds a = 0.75, b = 0.9;
};

LEVEL_SCRIPT(Level_195)
