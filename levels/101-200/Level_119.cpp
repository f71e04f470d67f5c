// Level 119 (counter-rotors, a shape of its own): two objects turn together and a bomb holder
// always by the opposite angle; short turns alternate with turns of a whole dir.
#include "levels/families/counter_rotors.h"

using namespace steps;
using enum EaseType;

// Builds the whole level in its constructor: one draw of dir, then a single routine of eighteen
// steps that repeats as a cycle. Every step moves the pair and the bomb holder with the same time
// and ease, so their angles stay mirrored throughout.
class Level_119 : public LevelScript {
 public:
  // The order of senses is irregular, so edit steps with the sums in mind. For the pair the short
  // turns add up to -0.47 x dir and the long ones to 7 x dir, together 6.53 x dir: with dir = 135
  // that is 881.55 degrees, so a cycle does not end at its starting angle.
  Level_119() {
    const Names& pair = counter_rotors::two_movers;
    // Bound by reference, so that the draw and the routine land in the definition itself and not
    // in a copy.
    LevelDefinition& head = define(119, pair + "moverBomb");
    // The draw picks the sign only: a short turn is 63.45 degrees either way, and the other sign
    // mirrors the whole cycle.
    head.draw_dir(135, -135);
    // clang-format off
    head.routine("rotateRutine").cycle(18, {
        {"C1",  {turn(pair, dir * 0.47, a, 0, easeInSine),
                 turn("moverBomb", dir * -0.47, a, 0, easeInSine)}, b},
        {"C2",  {turn(pair, -dir, c, 0, easeOutSine),
                 turn("moverBomb", dir, c, 0, easeOutSine)}, d},
        {"C3",  {turn(pair, dir * -0.47, a, 0, easeInSine),
                 turn("moverBomb", dir * 0.47, a, 0, easeInSine)}, b},
        {"C4",  {turn(pair, dir, c, 0, easeOutSine),
                 turn("moverBomb", -dir, c, 0, easeOutSine)}, d},
        {"C5",  {turn(pair, dir * -0.47, a, 0, easeInSine),
                 turn("moverBomb", dir * 0.47, a, 0, easeInSine)}, b},
        {"C6",  {turn(pair, dir, c, 0, easeOutSine),
                 turn("moverBomb", -dir, c, 0, easeOutSine)}, d},
        {"C7",  {turn(pair, dir * 0.47, a, 0, easeInSine),
                 turn("moverBomb", dir * -0.47, a, 0, easeInSine)}, b},
        {"C8",  {turn(pair, dir, c, 0, easeOutSine),
                 turn("moverBomb", -dir, c, 0, easeOutSine)}, d},
        {"C9",  {turn(pair, dir * -0.47, a, 0, easeInSine),
                 turn("moverBomb", dir * 0.47, a, 0, easeInSine)}, b},
        {"C10", {turn(pair, dir, c, 0, easeOutSine),
                 turn("moverBomb", -dir, c, 0, easeOutSine)}, d},
        {"C11", {turn(pair, dir * -0.47, a, 0, easeInSine),
                 turn("moverBomb", dir * 0.47, a, 0, easeInSine)}, b},
        {"C12", {turn(pair, dir, c, 0, easeOutSine),
                 turn("moverBomb", -dir, c, 0, easeOutSine)}, d},
        {"C13", {turn(pair, dir * 0.47, a, 0, easeInSine),
                 turn("moverBomb", dir * -0.47, a, 0, easeInSine)}, b},
        {"C14", {turn(pair, dir, c, 0, easeOutSine),
                 turn("moverBomb", -dir, c, 0, easeOutSine)}, d},
        {"C15", {turn(pair, dir * 0.47, a, 0, easeInSine),
                 turn("moverBomb", dir * -0.47, a, 0, easeInSine)}, b},
        {"C16", {turn(pair, dir, c, 0, easeOutSine),
                 turn("moverBomb", -dir, c, 0, easeOutSine)}, d},
        {"C17", {turn(pair, dir * -0.47, a, 0, easeInSine),
                 turn("moverBomb", dir * 0.47, a, 0, easeInSine)}, b},
        {"C18", {turn(pair, dir, c, 0, easeOutSine),
                 turn("moverBomb", -dir, c, 0, easeOutSine)}, d},
    });
    // clang-format on
  }

 private:
  // Waits count from the start of a step, so b must stay above a and d above c for each turn to
  // finish; here that leaves rests of 0.25 and 0.5 s.
  Seconds a = 0.3, b = 0.55, c = 0.7, d = 1.2;
};

LEVEL_SCRIPT(Level_119)
