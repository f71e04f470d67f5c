// Level 34 (counter-rotors, a shape of its own): three objects on springs; moverBl always against
// moverGr, moverIn with moverGr by one, two or 7/3 times its angle. The cycle leaves them turned,
// so they drift.
#include "levels/families/counter_rotors.h"

using namespace steps;
using enum EaseType;

class Level_34 : public LevelScript {
 public:
  // Every row is built once and reused by label; "C17 x2" counts as two steps, so the 19 table
  // lines fill the 20 that cycle() is given.
  Level_34() {
    // Without a draw_dir call or any use of dir, the literal signs below alone decide which way
    // each step turns.
    LevelDefinition& head = define(34, counter_rotors::green_blue_inner);
    // Paired only for the half turns, where both take one angle; the other rows need separate
    // entries for moverIn.
    const Names gr_in = {"moverGr", "moverIn"};
    const Row minus_half = form({turn(gr_in, -180, a, 0, spring), turn("moverBl", 180, a, 0, spring)});
    const Row plus_half = form({turn(gr_in, 180, a, 0, spring), turn("moverBl", -180, a, 0, spring)});
    // This row has no opposite, so its four uses add -480 to moverGr and -960 to moverIn.
    const Row third = form({turn("moverGr", -120, 1.35, 0, spring), turn("moverBl", 120, 1.35, 0, spring),
                            turn("moverIn", -240, 1.35, 0, spring)});
    const Row spin_minus =
        form({turn("moverGr", -540, 3.25, 0, easeOutSine), turn("moverBl", 540, 3.25, 0, easeOutSine),
              turn("moverIn", -1260, 3.25, 0, easeOutSine)});
    // Used once against three of spin_minus. Per cycle moverGr gets 4 * 180 - 4 * 120 - 2 * 540 =
    // -840, moverBl 840 and moverIn -2760.
    const Row spin_plus =
        form({turn("moverGr", 540, 3.25, 0, easeOutSine), turn("moverBl", -540, 3.25, 0, easeOutSine),
              turn("moverIn", 1260, 3.25, 0, easeOutSine)});
    // clang-format off
    head.routine("rotateRutine").cycle(20, {
        {"C1",     {minus_half}, b},
        {"C2",     {plus_half}, b},
        {"C3",     {third}, 1.75},
        {"C4",     {plus_half}, b},
        {"C5",     {spin_minus}, 3.75},
        {"C6",     {plus_half}, b},
        {"C7",     {third}, 1.75},
        {"C8",     {plus_half}, b},
        {"C9",     {minus_half}, b},
        {"C10",    {spin_plus}, 3.75},
        {"C11",    {plus_half}, b},
        {"C12",    {minus_half}, b},
        {"C13",    {third}, 1.75},
        {"C14",    {plus_half}, b},
        {"C15",    {spin_minus}, 3.75},
        {"C16",    {minus_half}, b},
        {"C17 x2", {plus_half}, b},
        {"C19",    {third}, 1.75},
        {"C20",    {spin_minus}, 3.75},
    });
    // clang-format on
  }

 private:
  // Initialised before the constructor body, which reads them. Keep b above a, as the other waits
  // exceed their turn times.
  Seconds a = 1.65, b = 2.15;
};

LEVEL_SCRIPT(Level_34)
