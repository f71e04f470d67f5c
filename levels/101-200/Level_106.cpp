// Level 106 (counter-rotors, a shape of its own): two fruit holders turn together against a bomb
// holder, by other angles; each half of the cycle ends with a pause.
#include "levels/level_script.h"

using namespace steps;
using enum EaseType;

// Fills one level definition from its constructor: the object names, a drawn sign, and a single
// routine of twenty steps. In a turning step both turns start together with the same time and
// ease, so the holders stay in phase although their angles differ. Long swings take their time and
// wait from a and b, the short spring swings from c and d. Over a cycle the fruit holders turn by
// -480 x dir and the bomb holder by 620 x dir, so the next cycle starts from other angles.
class Level_106 : public LevelScript {
 public:
  // C18 x2 stands for two steps, so the nineteen rows make up the 20 passed to cycle. The halves
  // differ in order, yet each adds up to -240 x dir for the fruit holders and 310 x dir for the
  // bomb holder.
  Level_106() {
    LevelDefinition& head = define(106, {"moverLime", "moverPlum", "moverBomb"});
    // dir is a bare sign here and the steps hold the degrees: with 1, C1 turns the fruit holders
    // by -240 and the bomb holder by 310; with -1 the whole cycle is mirrored.
    head.draw_dir(-1, 1);
    // clang-format off
    head.routine("rotateRutine").cycle(20, {
        {"C1",     {turn({"moverLime", "moverPlum"}, dir * -240, a, 0, easeInOutSine),
                    turn("moverBomb", dir * 310, a, 0, easeInOutSine)}, b},
        {"C2",     {turn({"moverLime", "moverPlum"}, dir * 100, c, 0, spring),
                    turn("moverBomb", dir * -145, c, 0, spring)}, d},
        {"C3",     {turn({"moverLime", "moverPlum"}, dir * 240, a, 0, easeInOutSine),
                    turn("moverBomb", dir * -310, a, 0, easeInOutSine)}, b},
        {"C4",     {turn({"moverLime", "moverPlum"}, dir * -100, c, 0, spring),
                    turn("moverBomb", dir * 145, c, 0, spring)}, d},
        {"C5",     {turn({"moverLime", "moverPlum"}, dir * -240, a, 0, easeInOutSine),
                    turn("moverBomb", dir * 310, a, 0, easeInOutSine)}, b},
        {"C6",     {turn({"moverLime", "moverPlum"}, dir * 100, c, 0, spring),
                    turn("moverBomb", dir * -145, c, 0, spring)}, d},
        {"C7",     {turn({"moverLime", "moverPlum"}, dir * -100, c, 0, spring),
                    turn("moverBomb", dir * 145, c, 0, spring)}, d},
        {"C8",     {turn({"moverLime", "moverPlum"}, dir * 100, c, 0, spring),
                    turn("moverBomb", dir * -145, c, 0, spring)}, d},
        {"C9",     {turn({"moverLime", "moverPlum"}, dir * -100, c, 0, spring),
                    turn("moverBomb", dir * 145, c, 0, spring)}, d},
        {"C10",    {}, 0.4},
        {"C11",    {turn({"moverLime", "moverPlum"}, dir * -240, a, 0, easeInOutSine),
                    turn("moverBomb", dir * 310, a, 0, easeInOutSine)}, b},
        {"C12",    {turn({"moverLime", "moverPlum"}, dir * 100, c, 0, spring),
                    turn("moverBomb", dir * -145, c, 0, spring)}, d},
        {"C13",    {turn({"moverLime", "moverPlum"}, dir * -240, a, 0, easeInOutSine),
                    turn("moverBomb", dir * 310, a, 0, easeInOutSine)}, b},
        {"C14",    {turn({"moverLime", "moverPlum"}, dir * 100, c, 0, spring),
                    turn("moverBomb", dir * -145, c, 0, spring)}, d},
        {"C15",    {turn({"moverLime", "moverPlum"}, dir * 240, a, 0, easeInOutSine),
                    turn("moverBomb", dir * -310, a, 0, easeInOutSine)}, b},
        {"C16",    {turn({"moverLime", "moverPlum"}, dir * -100, c, 0, spring),
                    turn("moverBomb", dir * 145, c, 0, spring)}, d},
        {"C17",    {turn({"moverLime", "moverPlum"}, dir * 100, c, 0, spring),
                    turn("moverBomb", dir * -145, c, 0, spring)}, d},
        {"C18 x2", {turn({"moverLime", "moverPlum"}, dir * -100, c, 0, spring),
                    turn("moverBomb", dir * 145, c, 0, spring)}, d},
        {"C20",    {}, 0.4},
    });
    // clang-format on
  }

 private:
  // A wait counts from the start of its step, so the holders rest 0.15 s after a long swing and
  // 0.3 s after a short one; a wait below its turn time would cut the turn short.
  Seconds a = 1.35, b = 1.5, c = 0.95, d = 1.25;
};

LEVEL_SCRIPT(Level_106)
